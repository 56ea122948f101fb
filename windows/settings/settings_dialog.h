// The settings window: the place, how the double-hours are measured, the interpretation, the
// sunrise definition, the time display, the sounds of the 34 event slots and starting with the
// session. Created once, hidden, and filled anew on every opening from a copy of the settings;
// the edited copy goes back to the caller on OK, which stores it.
#pragma once

#include "core/services.h"
#include "core/settings.h"
#include "settings/coordinate.h"
#include "settings/zone_place.h"

#include <QDialog>
#include <QString>
#include <array>
#include <optional>
#include <string>

class QCheckBox;
class QComboBox;
class QFileDialog;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace tesmira {

// What the user confirmed: the settings and whether the clock starts with the session.
struct SettingsEdit {
    Settings settings;
    bool autostart = false;
};

class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    // `programFolder`: where the bundled sounds are listed from; `coordinatesPage`: the page the
    // place's caption opens, where a user looks up a place's coordinates.
    SettingsDialog(const Services& services, const QString& programFolder,
                   const std::string& coordinatesPage, QWidget* parent = nullptr);

    // Fills the window from `settings` and `autostart`, shows it modally and, on OK, gives back
    // the edited copy. Nothing on cancel, and when the window was already open (it is brought to
    // the front instead).
    std::optional<SettingsEdit> edit(const Settings& settings, bool autostart);

    // The controls, for tests that use the window as a user does.
    QRadioButton* timeWithoutSeconds;
    QRadioButton* timeWithSeconds;
    QLabel* placeCaption; // a click opens the coordinates page
    QLineEdit* longitudeBox;
    QLineEdit* latitudeBox;
    QToolButton* zoneButton;
    std::array<QRadioButton*, 3> hourLengthButtons; // constant, variable, integral
    std::array<QRadioButton*, 3> modeButtons;       // meridians, animals, doshas
    std::array<QRadioButton*, 2> sunriseButtons;    // upper limb, centre of the disc
    QTreeWidget* soundTree;
    QComboBox* soundBox;
    QPushButton* playButton;
    QPushButton* browseButton;
    QCheckBox* autostartBox;
    QPushButton* okButton;
    QPushButton* cancelButton;
    QFileDialog* fileDialog;
    // The four group items in tree order, and the leaf of each sound slot.
    std::array<QTreeWidgetItem*, 4> groupItems{};
    std::array<QTreeWidgetItem*, kSoundSlotCount> slotItems{};

signals:
    // The window is about to open: the description window closes.
    void opening();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeWindow();
    void makePlaceGroup();
    void makeSoundGroup();
    void makePlaceCaption();
    void makeTree();
    void setFocusOrder();
    void fillSoundPage(const Settings& settings);
    // The edited copy of `settings`, as the window shows it.
    Settings editedSettings(Settings settings) const;
    void updateSoundButtons();
    // The box shows the sound of the selected leaf.
    void showSelectedSound();
    // The box's sound becomes the sound of every selected leaf, and checks or clears them.
    void applySoundChoice();
    // A leaf checked by the user or by a chosen sound switches its group on.
    void switchGroupOnFor(QTreeWidgetItem* item);
    void playChosen();
    void browseSound();
    void openCoordinatesPage();
    void confirm();
    // Fills both coordinate boxes with the place of the system's time zone.
    void fillFromZone();
    // The key filter of the coordinate boxes; true when the key is swallowed.
    bool filterKey(QLineEdit* box, QKeyEvent* key);
    // Checks one box; on a fault the box takes the focus and the message is shown.
    bool checkCoordinate(QLineEdit* box);
    CoordinateBox boxOf(const QLineEdit* box) const;
    std::array<QRadioButton*, 2> timeButtons() const;
    QString chosenSound() const;
    bool anyLeafSelected() const;
    void setSoundText(const QString& text);

    Services services_;
    QString programFolder_;
    std::string coordinatesPage_;
    // The working copy of the slots' sounds; the settings change only on OK.
    std::array<SoundChoice, kSoundSlotCount> sounds_{};
    // The coordinates shown when the window opened: a box left with only its marks keeps them.
    int openingLongitude_ = 0;
    int openingLatitude_ = 0;
    std::optional<ZonePlace> zonePlace_;
    // The user typed in the sound box since its text was last set or applied.
    bool soundTyped_ = false;
};

} // namespace tesmira
