// The settings window: the place, how the double-hours are measured, the interpretation, the
// sunrise definition, the time display, the sounds of the 34 event slots and starting with the
// session. Created once, hidden, and filled anew on every opening; nothing it shows is applied
// until OK.
#pragma once

#include "core/services.h"
#include "core/settings.h"
#include "settings/coordinate.h"
#include "settings/zone_place.h"

#include <QDialog>
#include <QString>
#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QFileDialog;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace tesmira {

class SettingsStore;

// The page where a user looks up a place's coordinates: the stored value "CoordinatesPage" when
// it holds an address, else a public map.
std::string CoordinatesPageAddress(const SettingsStore* store);

class TfrmSettings : public QDialog {
    Q_OBJECT
public:
    // `programFolder`: where the bundled sounds are listed from.
    TfrmSettings(const Services& services, const QString& programFolder, QWidget* parent = nullptr);

    // Fills the window from `settings`, shows it modally and, on OK, copies its values into
    // `settings` and saves them with the autostart switch. True when OK applied them; false on
    // cancel, and when the window was already open (it is brought to the front instead).
    bool EditSettings(ClockSettings& settings);

    void FillSoundPage(const ClockSettings& settings);
    void UpdateSoundButtons();

    void tvClick();
    void cbWavesChange();
    void btPlayClick();
    void btOpenClick();
    void Label1Click();
    void btOkClick();
    // Fills both coordinate boxes with the place of the system's time zone.
    void btZoneClick();

    // Controls, named as in the design.
    QGroupBox* GroupBox6;
    QRadioButton* rbTime0;
    QRadioButton* rbTime1;
    QGroupBox* GroupBox1;
    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* edDolgota;
    QLabel* Label3;
    QLineEdit* edShirota;
    QToolButton* btZone;
    QGroupBox* GroupBox2;
    QRadioButton* rbL1;
    QRadioButton* rbL2;
    QRadioButton* rbL3;
    QGroupBox* GroupBox3;
    QRadioButton* rbInt2;
    QRadioButton* rbInt1;
    QRadioButton* rbInt3;
    QGroupBox* GroupBox4;
    QRadioButton* rbTop;
    QRadioButton* rbCenter;
    QGroupBox* GroupBox5;
    QTreeWidget* tv;
    QLabel* Label4;
    QComboBox* cbWaves;
    QPushButton* btPlay;
    QPushButton* btOpen;
    QCheckBox* cbRunWindows;
    QPushButton* btOk;
    QPushButton* btCancel;
    QFileDialog* od;

    // The four group items in tree order, and the leaf of each event slot.
    std::array<QTreeWidgetItem*, 4> FGroupItems{};
    std::array<QTreeWidgetItem*, EventSlotCount> FSlotItems{};
    // The working copy of the slots' sounds; ClockSettings changes only on OK.
    std::array<EVENTDATA, EventSlotCount> FEvents{};

signals:
    // The window is about to open: the description window closes.
    void opening();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void buildTree();
    // The key filter of the coordinate boxes; true when the key is swallowed.
    bool edDolgotaKeyDown(QLineEdit* box, QKeyEvent* key);
    // Checks one box; on a fault the box takes the focus and the message is shown.
    bool checkBox(QLineEdit* box);
    CoordinateBox boxOf(const QLineEdit* box) const;
    QString chosenSound() const;
    bool anyLeafSelected() const;
    void setWavesText(const QString& text);

    Services FServices;
    QString FProgramFolder;
    // The coordinates shown when the window opened: a box left with only its marks keeps them.
    int FOpeningDolgota = 0;
    int FOpeningShirota = 0;
    std::optional<ZonePlace> FZonePlace;
    // The user typed in the sound box since its text was last set or applied.
    bool FWavesTyped = false;
};

} // namespace tesmira
