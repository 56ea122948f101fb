/*
 * Runs the settings window as one modal session for each edit() that finds it closed: the stored
 * settings are written into the controls, exec() waits, and on OK the controls are read back into
 * a copy of the settings. The controls are built once, by the constructor, and reused. File names
 * of sounds live beside the controls, in sounds_: the box shows the name of a selected leaf, and a
 * choice is written to each selected leaf. Coordinates pass a key filter while they are typed and
 * a check when OK is pressed. The services for sound, messages and the map page may each be
 * absent.
 */
#include "windows/settings/settings_dialog.h"

#include "platform/paths.h"
#include "platform/zone_probe.h"
#include "settings/coordinate_keys.h"
#include "windows/settings/coordinate_edit.h"
#include "windows/settings/group_frame.h"
#include "windows/settings/zone_icon.h"
#include "windows/widgets/dark_palette.h"
#include "windows/widgets/screen_place.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeWidget>

#include <initializer_list>
#include <iterator>
#include <span>

namespace tesmira {
namespace {

// The box's wording for no sound; chosenSound() turns it into an empty string, and that is what a
// choice of it stores.
constexpr const char* kNoSound = "Нет";

// Each system's own words for the start of a session.
#ifdef Q_OS_WIN
constexpr const char* kAutostartCaption = "Запускать с Windows";
#else
constexpr const char* kAutostartCaption = "Запускать при входе в систему";
#endif

// The tree's groups: a group switch of the settings each, over the leaves of its sound slots.
struct SoundGroupRow {
    const char* heading;
    // A pointer to a member of Settings, which lets one loop fill or read the switches of all the
    // groups.
    bool Settings::*groupSwitch;
    // The leaves take consecutive slots from here, so their order in the list has to be the order
    // of the slots.
    int firstSlot;
    std::initializer_list<const char*> leaves;
};

// Between them the rows have to cover each slot from 0 to kSoundSlotCount - 1: makeTree() fills
// slotItems from them, and the loops over the slots use its pointers without a null check.
const SoundGroupRow kSoundGroups[] = {
    {"Наступление часа",
     &Settings::hourSounds,
     kFirstHourSlot,
     {"Крысы", "Быка", "Тигра", "Кролика", "Дракона", "Змеи", "Лошади", "Барана", "Обезьяны",
      "Петуха", "Собаки", "Свиньи"}},
    {"Наступление меридиана",
     &Settings::meridianSounds,
     kFirstMeridianSlot,
     {"Желчного пузыря", "Печени", "Лёгких", "Толстого кишечника", "Желудка",
      "Поджелудочной железы", "Сердца", "Тонкого кишечника", "Мочевого пузыря", "Почек",
      "Перикарда", "Тройного обогревателя"}},
    {"События дня",
     &Settings::daySounds,
     kSunriseSlot,
     {"Восход Солнца", "Заход Солнца", "Полдень", "Полночь"}},
    {"Наступление дош аюрведы",
     &Settings::doshaSounds,
     kFirstDoshaSlot,
     {"Период «Питта» (ночь)", "Период «Вата» (ночь)", "Период «Капха» (утро)",
      "Период «Питта» (день)", "Период «Вата» (день)", "Период «Капха» (вечер)"}},
};

// Thin scroll bars for the sound tree.
constexpr const char* kThinScrollBar = R"(
QScrollBar { background: #E3E6EC; margin: 0; }
QScrollBar:vertical { width: 10px; }
QScrollBar:horizontal { height: 10px; }
QScrollBar::handle { background: #9AA2B3; border-radius: 3px; margin: 2px; }
QScrollBar::handle:vertical { min-height: 20px; }
QScrollBar::handle:horizontal { min-width: 20px; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }
)";

// Hands the widget back in its own type, so that making, naming and placing it fit in one
// expression. The position is relative to the parent.
template <class W> W* place(W* widget, const char* name, int x, int y, int width, int height) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(x, y, width, height);
    return widget;
}

QRadioButton* radio(QWidget* parent, const char* name, const char* text, int x, int y, int width,
                    int height) {
    return place(new QRadioButton(QString::fromUtf8(text), parent), name, x, y, width, height);
}

// Checks the button at `index` and clears the others; an index outside the group clears all.
void checkOnly(std::span<QRadioButton* const> group, int index) {
    int i = 0;
    for (QRadioButton* button : group) {
        // An auto-exclusive group refuses to uncheck its checked button. With that off for a
        // moment, an index outside the group can leave all of them clear.
        button->setAutoExclusive(false);
        button->setChecked(i++ == index);
        button->setAutoExclusive(true);
    }
}

// The index of the checked button, if one is.
std::optional<int> checkedIndex(std::span<QRadioButton* const> group) {
    int i = 0;
    for (const QRadioButton* button : group) {
        if (button->isChecked()) {
            return i;
        }
        ++i;
    }
    return std::nullopt;
}

// Translates the editing keys that the coordinate filter is told by code; another key gives 0, the
// code also passed for text from an input method.
int keyCodeOf(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Left:
        return kKeyLeft;
    case Qt::Key_Right:
        return kKeyRight;
    case Qt::Key_Backspace:
        return kKeyBackspace;
    case Qt::Key_Delete:
        return kKeyDelete;
    default:
        return 0;
    }
}

// Goes through UCS-4 so that a character stored as two QChars comes out as one code point. A key
// without text gives 0.
char32_t firstCharacter(const QString& text) {
    const QList<uint> ucs4 = text.toUcs4();
    return ucs4.isEmpty() ? 0 : static_cast<char32_t>(ucs4.first());
}

CoordinateBoxState stateOf(const QLineEdit* box, const std::string& text) {
    CoordinateBoxState state;
    state.text = text;
    // Without a selection QLineEdit reports a start of -1, so the caret's place with a length of 0
    // stands in for it.
    state.selectionStart = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    state.selectionLength = box->hasSelectedText() ? box->selectionLength() : 0;
    state.caret = box->cursorPosition();
    return state;
}

} // namespace

// Builds the controls first and wires them after: the connections and event filters need the
// widgets' pointers, and the tree's first check marks are set before itemChanged leads anywhere.
SettingsDialog::SettingsDialog(const Services& services, const QString& programFolder,
                               const std::string& coordinatesPage, QWidget* parent)
    : QDialog(parent), services_(services), programFolder_(programFolder),
      coordinatesPage_(coordinatesPage) {
    makeWindow();
    makeTree();

    connect(soundTree, &QTreeWidget::itemSelectionChanged, this,
            &SettingsDialog::showSelectedSound);
    // activated comes only from a pick by the user, so filling the box from the program stores
    // nothing. The pick replaces whatever was typed; with the flag cleared, a later
    // editingFinished has nothing left to apply.
    connect(soundBox, &QComboBox::activated, this, [this] {
        soundTyped_ = false;
        applySoundChoice();
    });
    // textEdited comes from typing and not from setEditText(), so the flag means a typed name that
    // has not been applied yet.
    connect(soundBox->lineEdit(), &QLineEdit::textEdited, this, [this] { soundTyped_ = true; });
    // Leaving the box can send this without anything having been typed. If two leaves with
    // different sounds are selected, the box shows one of them, and applying it on a mere visit
    // would overwrite the other.
    connect(soundBox->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (soundTyped_) {
            soundTyped_ = false;
            applySoundChoice();
        }
    });
    // Typing, picking and text set by the program all end here, so the play button follows the
    // name in the box.
    connect(soundBox, &QComboBox::editTextChanged, this, [this] { updateSoundButtons(); });
    connect(soundTree, &QTreeWidget::itemChanged, this, &SettingsDialog::switchGroupOnFor);
    connect(playButton, &QPushButton::clicked, this, &SettingsDialog::playChosen);
    connect(browseButton, &QPushButton::clicked, this, &SettingsDialog::browseSound);
    connect(zoneButton, &QToolButton::clicked, this, &SettingsDialog::fillFromZone);
    connect(okButton, &QPushButton::clicked, this, &SettingsDialog::confirm);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // eventFilter() sees the events of these widgets before they do. The caption needs it because
    // a plain label has no signal for a click.
    longitudeBox->installEventFilter(this);
    latitudeBox->installEventFilter(this);
    placeCaption->installEventFilter(this);
    soundBox->lineEdit()->installEventFilter(this);
    updateSoundButtons();
}

// Places the controls by fixed coordinates in a window of fixed size, without layouts. The palette
// and font come first because the children inherit them and later steps read them back, for the
// zone button's icon and the width of captions. setFocusOrder() comes after all the controls it
// lists.
void SettingsDialog::makeWindow() {
    setObjectName(QStringLiteral("settingsDialog"));
    setWindowTitle(QStringLiteral("Настройки"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(324, 527);
    setPalette(DarkWindowPalette());
    setAutoFillBackground(true);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(12);
    setFont(f);

    auto* timeGroup = place(new GroupFrame(QStringLiteral("Отображение времени"), this),
                            "timeGroup", 5, 5, 314, 41);
    timeWithoutSeconds = radio(timeGroup, "timeWithoutSeconds", "ЧЧ:ММ", 12, 16, 65, 19);
    timeWithSeconds = radio(timeGroup, "timeWithSeconds", "ЧЧ:ММ:СС", 179, 16, 83, 19);
    makePlaceGroup();

    auto* hourGroup = place(new GroupFrame(QStringLiteral("Длительность часов"), this),
                            "hourLengthGroup", 172, 53, 147, 84);
    hourLengthButtons = {radio(hourGroup, "constantHours", "Постоянная", 12, 20, 95, 19),
                         radio(hourGroup, "variableHours", "Переменная", 12, 38, 95, 19),
                         radio(hourGroup, "integralHours", "Интегральная", 12, 56, 100, 19)};

    auto* modeGroup =
        place(new GroupFrame(QStringLiteral("Интерпретации"), this), "modeGroup", 5, 143, 161, 81);
    modeButtons = {radio(modeGroup, "meridianMode", "По меридианам", 12, 19, 117, 19),
                   radio(modeGroup, "animalMode", "По знакам животных", 12, 38, 141, 19),
                   radio(modeGroup, "doshaMode", "По дошам аюрведы", 12, 56, 133, 19)};

    auto* sunriseGroup = place(new GroupFrame(QStringLiteral("Восход Солнца"), this),
                               "sunriseGroup", 172, 143, 147, 81);
    sunriseButtons = {radio(sunriseGroup, "upperLimb", "По верхнему краю", 12, 23, 127, 19),
                      radio(sunriseGroup, "discCentre", "По центру диска", 12, 48, 119, 19)};

    makeSoundGroup();

    autostartBox = place(new QCheckBox(QString::fromUtf8(kAutostartCaption), this), "autostartBox",
                         0, 460, 0, 16);
    // The caption differs between systems, so its width is measured and the box centred: a hint of
    // 200 gives x = (324 - 200) / 2 = 62.
    autostartBox->resize(autostartBox->sizeHint().width(), 16);
    autostartBox->move((width() - autostartBox->width()) / 2, 460);
    okButton = place(new QPushButton(QStringLiteral("OK"), this), "okButton", 74, 485, 80, 22);
    cancelButton =
        place(new QPushButton(QStringLiteral("Отмена"), this), "cancelButton", 170, 485, 80, 22);
    okButton->setDefault(true);
    // Buttons of a dialog are auto-default, and with the focus on Cancel, Enter would press it.
    // With this off, Enter still goes to OK.
    cancelButton->setAutoDefault(false);

    makePlaceCaption();
    setFocusOrder();

    // One file dialog serves the window for its whole life; browseSound() sets its folder before
    // each use.
    fileDialog = new QFileDialog(this);
    fileDialog->setObjectName(QStringLiteral("fileDialog"));
    fileDialog->setWindowTitle(QStringLiteral("Выберите звук"));
    fileDialog->setFileMode(QFileDialog::ExistingFile);
    fileDialog->setAcceptMode(QFileDialog::AcceptOpen);
    fileDialog->setNameFilter(QStringLiteral("Звуковые файлы (*.wav)"));
    fileDialog->setSizeGripEnabled(true);
}

// The coordinate boxes and the button that fills them from the time zone.
void SettingsDialog::makePlaceGroup() {
    auto* placeGroup = place(new GroupFrame(QString(), this), "placeGroup", 5, 52, 161, 84);
    auto* longitudeLabel =
        place(new QLabel(QStringLiteral("Долгота"), placeGroup), "longitudeLabel", 16, 28, 51, 15);
    longitudeBox = place(new CoordinateEdit(placeGroup), "longitudeBox", 71, 25, 62, 21);
    auto* latitudeLabel =
        place(new QLabel(QStringLiteral("Широта"), placeGroup), "latitudeLabel", 16, 55, 51, 15);
    latitudeBox = place(new CoordinateEdit(placeGroup), "latitudeBox", 71, 52, 62, 21);
    longitudeLabel->setBuddy(longitudeBox);
    latitudeLabel->setBuddy(latitudeBox);
    // Beside both boxes, since it fills both; the layout leaves no room for a captioned button.
    zoneButton = place(new QToolButton(placeGroup), "zoneButton", 137, 25, 19, 48);
    zoneButton->setText(QStringLiteral("По часовому поясу"));
    zoneButton->setToolTip(QStringLiteral("По часовому поясу"));
    zoneButton->setAccessibleName(QStringLiteral("По часовому поясу"));
    // The button draws its icon alone, so the words reach the user through the tool tip and the
    // accessible name.
    zoneButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    zoneButton->setIcon(ZoneButtonIcon(palette().color(QPalette::ButtonText)));
    zoneButton->setIconSize(QSize(14, 14));
}

// The tree of sound slots, the sound box and its buttons.
void SettingsDialog::makeSoundGroup() {
    auto* soundGroup = place(new GroupFrame(QStringLiteral("Звуковое сопровождение событий"), this),
                             "soundGroup", 5, 229, 315, 224);
    soundTree = place(new QTreeWidget(soundGroup), "soundTree", 18, 27, 288, 154);
    auto* soundLabel =
        place(new QLabel(QStringLiteral("Звук"), soundGroup), "soundLabel", 16, 193, 31, 15);
    soundBox = place(new QComboBox(soundGroup), "soundBox", 45, 190, 215, 22);
    soundBox->setEditable(true);
    // Keeps Enter from adding the typed text to the list.
    soundBox->setInsertPolicy(QComboBox::NoInsert);
    soundLabel->setBuddy(soundBox);
    playButton =
        place(new QPushButton(QStringLiteral("▶"), soundGroup), "playButton", 261, 190, 22, 22);
    browseButton =
        place(new QPushButton(QStringLiteral("..."), soundGroup), "browseButton", 284, 190, 22, 22);
    // With the focus on one of these, Enter goes to the window's default button instead of
    // pressing it.
    for (QPushButton* small : {playButton, browseButton}) {
        small->setAutoDefault(false);
    }
}

// The place group's caption, drawn over the group's top edge; a click opens the map.
void SettingsDialog::makePlaceCaption() {
    // placeGroup has an empty title and so draws an unbroken frame. This label is a child of the
    // window, not of the group, and lies where a title would be.
    placeCaption =
        place(new QLabel(QStringLiteral("Местоположение"), this), "placeCaption", 22, 52, 127, 15);
    QFont underlined = placeCaption->font();
    underlined.setUnderline(true);
    placeCaption->setFont(underlined);
    placeCaption->setCursor(Qt::PointingHandCursor);
    placeCaption->setToolTip(QStringLiteral("Найти координаты на карте"));
    QPalette link = placeCaption->palette();
    // A label writes in the WindowText colour, so the link colour has to be put there.
    link.setColor(QPalette::WindowText, link.color(QPalette::Link));
    placeCaption->setPalette(link);
    // The filled background hides the piece of frame behind the text, and the side margins below
    // match the padding GroupFrame gives its own captions.
    placeCaption->setAutoFillBackground(true);
    placeCaption->setContentsMargins(3, 0, 3, 0);
    placeCaption->resize(placeCaption->sizeHint().width(), 15);
    placeCaption->raise();
}

// Top to bottom, left to right, as the window shows its controls. Of a group of round buttons
// only the checked one takes the focus from Tab; the arrow keys move within the group.
void SettingsDialog::setFocusOrder() {
    const std::initializer_list<QWidget*> order = {timeWithoutSeconds,
                                                   timeWithSeconds,
                                                   longitudeBox,
                                                   latitudeBox,
                                                   zoneButton,
                                                   hourLengthButtons[0],
                                                   hourLengthButtons[1],
                                                   hourLengthButtons[2],
                                                   modeButtons[0],
                                                   modeButtons[1],
                                                   modeButtons[2],
                                                   sunriseButtons[0],
                                                   sunriseButtons[1],
                                                   soundTree,
                                                   soundBox,
                                                   playButton,
                                                   browseButton,
                                                   autostartBox,
                                                   okButton,
                                                   cancelButton};
    QWidget* previous = nullptr;
    for (QWidget* w : order) {
        if (auto* button = qobject_cast<QRadioButton*>(w)) {
            // Tab stops only at widgets whose policy includes it: StrongFocus does, ClickFocus
            // leaves a button to the mouse. Following toggled keeps this right when the program
            // moves the check as well.
            connect(button, &QRadioButton::toggled, button, [button](bool checked) {
                button->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
            });
            // Nothing is checked yet, so each button starts outside the Tab chain; edit() checks
            // one and the connection above lets it in. A group with no checked button is passed
            // over.
            button->setFocusPolicy(Qt::ClickFocus);
        }
        if (previous) {
            // setTabOrder() links two widgets at a time, so the chain grows by tying each control
            // to the one before it.
            setTabOrder(previous, w);
        }
        previous = w;
    }
}

// Fills groupItems in the order of kSoundGroups and slotItems by slot number. The other methods
// find items through these two arrays, never by their text.
void SettingsDialog::makeTree() {
    soundTree->setHeaderHidden(true);
    // The branch arrows are drawn in the window's text colour: dark, on the light tree.
    QPalette treePalette = soundTree->palette();
    treePalette.setColor(QPalette::WindowText, treePalette.color(QPalette::Text));
    soundTree->setPalette(treePalette);
    soundTree->setColumnCount(1);
    // Several leaves can be selected together, and a sound chosen then goes to all of them.
    soundTree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    soundTree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The column is as wide as its longest visible text, so the horizontal bar appears when that
    // does not fit.
    soundTree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    soundTree->header()->setStretchLastSection(false);
    soundTree->verticalScrollBar()->setStyleSheet(QString::fromUtf8(kThinScrollBar));
    soundTree->horizontalScrollBar()->setStyleSheet(QString::fromUtf8(kThinScrollBar));
    // Auto-tristate is left out, so a group's mark is a setting of its own and not a summary of
    // its leaves.
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
    int g = 0;
    for (const SoundGroupRow& group : kSoundGroups) {
        auto* groupItem = new QTreeWidgetItem(soundTree, {QString::fromUtf8(group.heading)});
        groupItem->setFlags(flags);
        groupItem->setCheckState(0, Qt::Unchecked);
        groupItems[g++] = groupItem;
        int slot = group.firstSlot;
        for (const char* leaf : group.leaves) {
            auto* leafItem = new QTreeWidgetItem(groupItem, {QString::fromUtf8(leaf)});
            leafItem->setFlags(flags);
            leafItem->setCheckState(0, Qt::Unchecked);
            slotItems[slot++] = leafItem;
        }
    }
    soundTree->expandAll();
    // With a heading selected and no leaf, the sound box and the browse button start disabled.
    soundTree->setCurrentItem(groupItems[0]);
}

// Gives the edited settings, or nothing when the window was cancelled or already open. exec() runs
// an event loop of its own, so a second call can come while the first still waits: it only brings
// the window forward, and the result goes to the first caller.
std::optional<SettingsEdit> SettingsDialog::edit(const Settings& settings, bool autostart) {
    if (isVisible()) {
        raise();
        activateWindow();
        return std::nullopt;
    }
    emit opening();

    longitudeBox->setText(
        QString::fromStdString(ShowCoordinate(CoordinateBox::Longitude, settings.longitudeArcmin)));
    latitudeBox->setText(
        QString::fromStdString(ShowCoordinate(CoordinateBox::Latitude, settings.latitudeArcmin)));
    // Kept until OK, when editedSettings() hands them to ReadCoordinate() together with the text
    // of the boxes.
    openingLongitude_ = settings.longitudeArcmin;
    openingLatitude_ = settings.latitudeArcmin;

    checkOnly(hourLengthButtons, settings.hourLength);
    checkOnly(modeButtons, settings.interpretationMode);
    checkOnly(sunriseButtons, settings.sunriseHorizon);
    checkOnly(timeButtons(), settings.timeView);

    CentreOnScreen(*this);

    autostartBox->setChecked(autostart);
    fillSoundPage(settings);
    // Asked again at each opening, so the button appears or goes with the answer of the moment.
    zonePlace_ = SystemZonePlace();
    zoneButton->setVisible(zonePlace_.has_value());
    // setText() leaves the caret at the end of the text; both boxes are to start at the front.
    longitudeBox->setCursorPosition(0);
    latitudeBox->setCursorPosition(0);
    longitudeBox->setFocus();

    if (exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return SettingsEdit{editedSettings(settings), autostartBox->isChecked()};
}

// A group left without a checked button (a stored value out of its range) keeps its value.
Settings SettingsDialog::editedSettings(Settings settings) const {
    // The settings came in by value, so fields without a control leave as they entered. One index
    // serves both arrays because makeTree() added the groups in this order.
    for (std::size_t g = 0; g < std::size(kSoundGroups); ++g) {
        settings.*kSoundGroups[g].groupSwitch = groupItems[g]->checkState(0) == Qt::Checked;
    }
    for (int i = 0; i < kSoundSlotCount; ++i) {
        // The name comes from sounds_ and the switch from the tree, since a mark clicked by the
        // user changes only the tree.
        settings.sounds[i].file = sounds_[i].file;
        settings.sounds[i].on = slotItems[i]->checkState(0) == Qt::Checked;
    }
    settings.longitudeArcmin =
        ReadCoordinate(longitudeBox->text().toStdString(), openingLongitude_);
    settings.latitudeArcmin = ReadCoordinate(latitudeBox->text().toStdString(), openingLatitude_);
    // With a stored value of 7 no button was checked, checkedIndex() gives nothing and 7 stays;
    // with the second button checked it gives 1.
    settings.hourLength = checkedIndex(hourLengthButtons).value_or(settings.hourLength);
    settings.interpretationMode = checkedIndex(modeButtons).value_or(settings.interpretationMode);
    settings.sunriseHorizon = checkedIndex(sunriseButtons).value_or(settings.sunriseHorizon);
    settings.timeView = checkedIndex(timeButtons()).value_or(settings.timeView);
    return settings;
}

// The place in the array is the stored timeView: 0 without seconds, 1 with them.
std::array<QRadioButton*, 2> SettingsDialog::timeButtons() const {
    return {timeWithoutSeconds, timeWithSeconds};
}

void SettingsDialog::fillSoundPage(const Settings& settings) {
    // Silences itemChanged, whose handler would take each leaf checked here for a choice of the
    // user and check its group.
    const QSignalBlocker quiet(soundTree);
    for (int i = 0; i < kSoundSlotCount; ++i) {
        sounds_[i] = settings.sounds[i];
        slotItems[i]->setCheckState(0, settings.sounds[i].on ? Qt::Checked : Qt::Unchecked);
    }
    // Groups are set from their own switches, so one can be off while leaves in it stay checked.
    for (std::size_t g = 0; g < std::size(kSoundGroups); ++g) {
        groupItems[g]->setCheckState(0, settings.*kSoundGroups[g].groupSwitch ? Qt::Checked
                                                                              : Qt::Unchecked);
    }

    // The list is made anew at each opening, so files added to the folder since the last one turn
    // up. The first item added also becomes the box's text, which the last step here replaces.
    soundBox->clear();
    soundBox->addItem(QString::fromUtf8(kNoSound));
    const QDir folder(programFolder_);
    // These are bare file names, whereas browseSound() puts a full path in the box. QDir ignores
    // case in name filters, so names ending in .WAV are listed too.
    soundBox->addItems(folder.entryList({QStringLiteral("*.wav")},
                                        QDir::Files | QDir::Hidden | QDir::System,
                                        QDir::Name | QDir::IgnoreCase));
    // The box shows the sound of the selected leaf as this opening has it.
    showSelectedSound();
}

// Choosing a sound needs a leaf to give it to; playing needs only a name in the box.
void SettingsDialog::updateSoundButtons() {
    const bool leaf = anyLeafSelected();
    browseButton->setEnabled(leaf);
    soundBox->setEnabled(leaf);
    playButton->setEnabled(!chosenSound().isEmpty());
}

// Of several selected leaves the last one's file is shown; with none the text is empty. A name
// typed just before a click in the tree is not lost: the box gives up the focus first and applies
// the name to the old selection.
void SettingsDialog::showSelectedSound() {
    QString text;
    for (int i = 0; i < kSoundSlotCount; ++i) {
        if (slotItems[i]->isSelected()) {
            text = QString::fromStdString(sounds_[i].file);
        }
    }
    setSoundText(text);
    updateSoundButtons();
}

// Writes the box's sound to each selected leaf and sets the mark to match: a name checks the leaf,
// no sound unchecks it.
void SettingsDialog::applySoundChoice() {
    const QString sound = chosenSound();
    for (int i = 0; i < kSoundSlotCount; ++i) {
        if (slotItems[i]->isSelected()) {
            // A leaf that becomes checked sends itemChanged, so switchGroupOnFor() checks its
            // group as well.
            slotItems[i]->setCheckState(0, sound.isEmpty() ? Qt::Unchecked : Qt::Checked);
            sounds_[i].file = sound.toStdString();
        }
    }
    updateSoundButtons();
}

// Works one way only: unchecking a leaf leaves the group as it is. Checking the group sends
// itemChanged again, but a group has no parent, so the second call does nothing.
void SettingsDialog::switchGroupOnFor(QTreeWidgetItem* item) {
    QTreeWidgetItem* group = item->parent();
    if (group && item->checkState(0) == Qt::Checked) {
        group->setCheckState(0, Qt::Checked);
    }
}

// Plays the name shown in the box, even one typed and not yet applied to a leaf.
void SettingsDialog::playChosen() {
    const QString sound = chosenSound();
    if (services_.sound && !sound.isEmpty()) {
        services_.sound->play(sound.toStdString());
    }
}

void SettingsDialog::browseSound() {
    const QFileInfo current(ResolveProgramFile(soundBox->currentText(), programFolder_));
    // Opens where the file named in the box lies, or in the program folder when there is no such
    // file.
    fileDialog->setDirectory(current.exists() ? current.absolutePath() : programFolder_);
    if (fileDialog->exec() != QDialog::Accepted || fileDialog->selectedFiles().isEmpty()) {
        return;
    }
    setSoundText(QDir::toNativeSeparators(fileDialog->selectedFiles().first()));
    // Text set by the program sends neither activated nor textEdited, so the choice has to be
    // applied here.
    applySoundChoice();
}

void SettingsDialog::openCoordinatesPage() {
    if (services_.opener) {
        services_.opener->open(coordinatesPage_);
    }
}

void SettingsDialog::confirm() {
    // The longitude is checked first, and || stops at the first fault, so one press of OK shows at
    // most one message.
    if (!checkCoordinate(longitudeBox) || !checkCoordinate(latitudeBox)) {
        return;
    }
    accept();
}

void SettingsDialog::fillFromZone() {
    // The button is hidden while there is no place; this guards the dereferences below however the
    // method is reached.
    if (!zonePlace_) {
        return;
    }
    // Only the texts change. The settings take the new place when OK is pressed, like typed
    // coordinates.
    longitudeBox->setText(QString::fromStdString(
        ShowCoordinate(CoordinateBox::Longitude, zonePlace_->longitudeArcmin)));
    latitudeBox->setText(QString::fromStdString(
        ShowCoordinate(CoordinateBox::Latitude, zonePlace_->latitudeArcmin)));
}

bool SettingsDialog::checkCoordinate(QLineEdit* box) {
    const CoordinateFault fault = CheckCoordinate(boxOf(box), box->text().toStdString());
    if (fault == CoordinateFault::None) {
        return true;
    }
    // The focus moves before the message, and moves even without a message service, so a refused
    // OK still points to the box at fault.
    box->setFocus();
    if (services_.messages) {
        services_.messages->showInformation(CoordinateMessage(fault));
    }
    return false;
}

// Whatever is not the latitude box counts as longitude, so callers may pass only one of the two
// coordinate boxes.
CoordinateBox SettingsDialog::boxOf(const QLineEdit* box) const {
    return box == latitudeBox ? CoordinateBox::Latitude : CoordinateBox::Longitude;
}

QString SettingsDialog::chosenSound() const {
    const QString text = soundBox->currentText();
    return text == QString::fromUtf8(kNoSound) ? QString() : text;
}

bool SettingsDialog::anyLeafSelected() const {
    // slotItems holds leaves alone, so a selected heading does not count.
    for (const QTreeWidgetItem* leaf : slotItems) {
        if (leaf->isSelected()) {
            return true;
        }
    }
    return false;
}

// Setting the text from the program is not a choice of the user.
void SettingsDialog::setSoundText(const QString& text) {
    soundBox->setEditText(text);
    soundTyped_ = false;
}

// The result is meant for eventFilter(): true stops the key before the box sees it, false leaves
// it to the box.
bool SettingsDialog::filterKey(QLineEdit* box, QKeyEvent* key) {
    const std::string text = box->text().toStdString();
    const QString typed = key->text();
    const KeyVerdict verdict = FilterCoordinateKey(boxOf(box), stateOf(box, text),
                                                   keyCodeOf(key->key()), firstCharacter(typed));
    switch (verdict) {
    case KeyVerdict::Pass:
        return false;
    case KeyVerdict::SwallowKey:
        return true;
    case KeyVerdict::ClearCharacter:
        // The box inserts only printable text: a key whose character is not printable (Enter,
        // Tab, Ctrl+V) already types nothing and keeps its other meaning.
        return !typed.isEmpty() && typed.at(0).isPrint();
    }
    return false;
}

// True ends an event here, before the watched widget gets it. Events that no branch claims go on
// to QDialog's own filter.
bool SettingsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == longitudeBox || watched == latitudeBox) {
        auto* box = static_cast<QLineEdit*>(watched);
        if (event->type() == QEvent::KeyPress) {
            return filterKey(box, static_cast<QKeyEvent*>(event));
        }
        // Text committed by an input method goes through the same filter, one character at a time.
        if (event->type() == QEvent::InputMethod) {
            const QString commit = static_cast<QInputMethodEvent*>(event)->commitString();
            const std::string text = box->text().toStdString();
            for (const uint c : commit.toUcs4()) {
                // The code is 0 because these characters come without a key. Each is judged
                // against the text as it stood before the commit, and a single refusal drops the
                // whole commit.
                if (FilterCoordinateKey(boxOf(box), stateOf(box, text), 0, c) != KeyVerdict::Pass) {
                    return true;
                }
            }
        }
    } else if (watched == soundBox->lineEdit() && event->type() == QEvent::KeyPress) {
        // Enter confirms the typed name, as leaving the box does, and leaves the window open.
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Swallowed even when nothing was typed: passed on, Enter would reach the dialog and press
        // OK.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (soundTyped_) {
                soundTyped_ = false;
                applySoundChoice();
            }
            return true;
        }
    } else if (watched == placeCaption && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The release has to fall inside the caption, so a press dragged off it opens nothing.
        if (mouse->button() == Qt::LeftButton && placeCaption->rect().contains(mouse->pos())) {
            openCoordinatesPage();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tesmira
