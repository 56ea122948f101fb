#include "windows/settings/settings_dialog.h"

#include "core/settings_store.h"
#include "core/stored_settings.h"
#include "platform/paths.h"
#include "platform/zone_probe.h"
#include "settings/coordinate_keys.h"
#include "windows/settings/group_frame.h"
#include "windows/settings/zone_icon.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeWidget>

#include <initializer_list>

namespace tesmira {
namespace {

constexpr const char* DefaultCoordinatesPage = "https://www.openstreetmap.org/";
constexpr const char* NoSound = "Нет";

struct SoundGroup {
    const char* heading;
    int firstSlot;
    std::initializer_list<const char*> leaves;
};

const SoundGroup SoundGroups[] = {
    {"Наступление часа",
     FirstHourSlot,
     {"Крысы", "Быка", "Тигра", "Кролика", "Дракона", "Змеи", "Лошади", "Барана", "Обезьяны",
      "Петуха", "Собаки", "Свиньи"}},
    {"Наступление меридиана",
     FirstMeridianSlot,
     {"Желчного пузыря", "Печени", "Легких", "Толстого кишечника", "Желудка",
      "Поджелудочной железы", "Сердца", "Тонкого кишечника", "Мочевого пузыря", "Почек",
      "Перикарда", "Тройного обогревателя"}},
    {"События дня", SunriseSlot, {"Восход солнца", "Заход солнца", "Полдень", "Полночь"}},
    {"Наступление дош Аюрведы",
     FirstDoshaSlot,
     {"Период Питта-ночь", "Период Вата-ночь", "Период Капха-утро", "Период Питта-день",
      "Период Вата-день", "Период Капха-вечер"}},
};

// Light text on the dark window, light boxes with dark text for what the user fills in.
QPalette windowPalette() {
    QPalette p;
    const QColor light(0xF2, 0xF4, 0xF8);
    const QColor dark(0x1E, 0x22, 0x2B);
    p.setColor(QPalette::Window, QColor(0x4C, 0x54, 0x65));
    p.setColor(QPalette::WindowText, light);
    p.setColor(QPalette::Base, QColor(0xF7, 0xF8, 0xFA));
    p.setColor(QPalette::AlternateBase, QColor(0xEC, 0xEE, 0xF2));
    p.setColor(QPalette::Text, dark);
    p.setColor(QPalette::Button, QColor(0x61, 0x6A, 0x7E));
    p.setColor(QPalette::ButtonText, light);
    p.setColor(QPalette::Highlight, QColor(0xE2, 0xB0, 0x52));
    p.setColor(QPalette::HighlightedText, dark);
    p.setColor(QPalette::ToolTipBase, QColor(0xF7, 0xF8, 0xFA));
    p.setColor(QPalette::ToolTipText, dark);
    p.setColor(QPalette::Link, QColor(0xF6, 0xD4, 0x8A));
    p.setColor(QPalette::Light, QColor(0x9A, 0xA2, 0xB3));
    p.setColor(QPalette::Midlight, QColor(0x76, 0x7F, 0x92));
    p.setColor(QPalette::Mid, QColor(0x45, 0x4C, 0x5B));
    p.setColor(QPalette::Dark, QColor(0x30, 0x36, 0x42));
    p.setColor(QPalette::Shadow, QColor(0x1E, 0x22, 0x2B));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0xA4, 0xAB, 0xB9));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x9A, 0xA2, 0xB3));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x8E, 0x96, 0xA8));
    p.setColor(QPalette::Disabled, QPalette::Base, QColor(0xC9, 0xCE, 0xD7));
    return p;
}

// Thin scroll bars for the sound tree.
constexpr const char* ThinScrollBar = R"(
QScrollBar { background: #E3E6EC; margin: 0; }
QScrollBar:vertical { width: 10px; }
QScrollBar:horizontal { height: 10px; }
QScrollBar::handle { background: #9AA2B3; border-radius: 3px; margin: 2px; }
QScrollBar::handle:vertical { min-height: 20px; }
QScrollBar::handle:horizontal { min-width: 20px; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }
)";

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
void checkOnly(std::initializer_list<QRadioButton*> group, int index) {
    int i = 0;
    for (QRadioButton* button : group) {
        button->setAutoExclusive(false);
        button->setChecked(i++ == index);
        button->setAutoExclusive(true);
    }
}

// The index of the checked button, if one is.
std::optional<int> checkedIndex(std::initializer_list<QRadioButton*> group) {
    int i = 0;
    for (const QRadioButton* button : group) {
        if (button->isChecked()) {
            return i;
        }
        ++i;
    }
    return std::nullopt;
}

int keyCodeOf(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Left:
        return KeyLeft;
    case Qt::Key_Right:
        return KeyRight;
    case Qt::Key_Backspace:
        return KeyBackspace;
    case Qt::Key_Delete:
        return KeyDelete;
    default:
        return 0;
    }
}

char32_t firstCharacter(const QString& text) {
    const QList<uint> ucs4 = text.toUcs4();
    return ucs4.isEmpty() ? 0 : static_cast<char32_t>(ucs4.first());
}

CoordinateBoxState stateOf(const QLineEdit* box, const std::string& text) {
    CoordinateBoxState state;
    state.text = text;
    state.selectionStart = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    state.selectionLength = box->hasSelectedText() ? box->selectionLength() : 0;
    state.caret = box->cursorPosition();
    return state;
}

} // namespace

std::string CoordinatesPageAddress(const SettingsStore* store) {
    if (store) {
        if (const auto stored = store->Read("CoordinatesPage");
            stored && stored->kind == StoredValue::Kind::Text && !stored->text.empty()) {
            return stored->text;
        }
    }
    return DefaultCoordinatesPage;
}

TfrmSettings::TfrmSettings(const Services& services, const QString& programFolder, QWidget* parent)
    : QDialog(parent), FServices(services), FProgramFolder(programFolder) {
    buildWindow();
    buildTree();

    connect(tv, &QTreeWidget::itemSelectionChanged, this, &TfrmSettings::tvClick);
    connect(cbWaves, &QComboBox::activated, this, [this] {
        FWavesTyped = false;
        cbWavesChange();
    });
    connect(cbWaves->lineEdit(), &QLineEdit::textEdited, this, [this] { FWavesTyped = true; });
    connect(cbWaves->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (FWavesTyped) {
            FWavesTyped = false;
            cbWavesChange();
        }
    });
    connect(cbWaves, &QComboBox::editTextChanged, this, [this] { UpdateSoundButtons(); });
    connect(btPlay, &QPushButton::clicked, this, &TfrmSettings::btPlayClick);
    connect(btOpen, &QPushButton::clicked, this, &TfrmSettings::btOpenClick);
    connect(btZone, &QToolButton::clicked, this, &TfrmSettings::btZoneClick);
    connect(btOk, &QPushButton::clicked, this, &TfrmSettings::btOkClick);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
    edDolgota->installEventFilter(this);
    edShirota->installEventFilter(this);
    Label1->installEventFilter(this);
    UpdateSoundButtons();
}

void TfrmSettings::buildWindow() {
    setObjectName(QStringLiteral("frmSettings"));
    setWindowTitle(QStringLiteral("Настройки"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(324, 527);
    setPalette(windowPalette());
    setAutoFillBackground(true);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(12);
    setFont(f);

    GroupBox6 = place(new GroupFrame(QStringLiteral("Отображение времени"), this), "GroupBox6", 5,
                      5, 314, 41);
    rbTime0 = radio(GroupBox6, "rbTime0", "ЧЧ:ММ", 12, 16, 65, 19);
    rbTime1 = radio(GroupBox6, "rbTime1", "ЧЧ:ММ:СС", 179, 16, 83, 19);

    GroupBox1 = place(new GroupFrame(QString(), this), "GroupBox1", 5, 52, 161, 84);
    Label2 = place(new QLabel(QStringLiteral("Долгота"), GroupBox1), "Label2", 16, 28, 51, 15);
    edDolgota = place(new QLineEdit(GroupBox1), "edDolgota", 71, 25, 62, 21);
    Label3 = place(new QLabel(QStringLiteral("Широта"), GroupBox1), "Label3", 16, 55, 51, 15);
    edShirota = place(new QLineEdit(GroupBox1), "edShirota", 71, 52, 62, 21);
    Label2->setBuddy(edDolgota);
    Label3->setBuddy(edShirota);
    // Beside both boxes, since it fills both; the layout leaves no room for a captioned button.
    btZone = place(new QToolButton(GroupBox1), "btZone", 137, 25, 19, 48);
    btZone->setText(QStringLiteral("По часовому поясу"));
    btZone->setToolTip(QStringLiteral("По часовому поясу"));
    btZone->setAccessibleName(QStringLiteral("По часовому поясу"));
    btZone->setToolButtonStyle(Qt::ToolButtonIconOnly);
    btZone->setIcon(ZoneButtonIcon(palette().color(QPalette::ButtonText)));
    btZone->setIconSize(QSize(14, 14));

    GroupBox2 = place(new GroupFrame(QStringLiteral("Длительность часов"), this), "GroupBox2", 172,
                      53, 147, 84);
    rbL1 = radio(GroupBox2, "rbL1", "Постоянная", 12, 20, 95, 19);
    rbL2 = radio(GroupBox2, "rbL2", "Переменная", 12, 38, 95, 19);
    rbL3 = radio(GroupBox2, "rbL3", "Интегральная", 12, 56, 100, 19);

    GroupBox3 =
        place(new GroupFrame(QStringLiteral("Интерпретации"), this), "GroupBox3", 5, 143, 161, 81);
    rbInt2 = radio(GroupBox3, "rbInt2", "По меридианам", 12, 19, 117, 19);
    rbInt1 = radio(GroupBox3, "rbInt1", "По знакам животных", 12, 38, 141, 19);
    rbInt3 = radio(GroupBox3, "rbInt3", "По дошам Аюрведы", 12, 56, 133, 19);

    GroupBox4 = place(new GroupFrame(QStringLiteral("Восход солнца"), this), "GroupBox4", 172, 143,
                      147, 81);
    rbTop = radio(GroupBox4, "rbTop", "По верхнему краю", 12, 23, 127, 19);
    rbCenter = radio(GroupBox4, "rbCenter", "По центру диска", 12, 48, 119, 19);

    GroupBox5 = place(new GroupFrame(QStringLiteral("Звуковое сопровождение событий"), this),
                      "GroupBox5", 5, 229, 315, 224);
    tv = place(new QTreeWidget(GroupBox5), "tv", 18, 27, 288, 154);
    Label4 = place(new QLabel(QStringLiteral("Звук"), GroupBox5), "Label4", 16, 193, 31, 15);
    cbWaves = place(new QComboBox(GroupBox5), "cbWaves", 45, 190, 215, 22);
    cbWaves->setEditable(true);
    cbWaves->setInsertPolicy(QComboBox::NoInsert);
    Label4->setBuddy(cbWaves);
    btPlay = place(new QPushButton(QStringLiteral("▶"), GroupBox5), "btPlay", 261, 190, 22, 22);
    btOpen = place(new QPushButton(QStringLiteral("..."), GroupBox5), "btOpen", 284, 190, 22, 22);
    for (QPushButton* small : {btPlay, btOpen}) {
        small->setAutoDefault(false);
    }

    cbRunWindows = place(new QCheckBox(QStringLiteral("Запускать с Windows"), this), "cbRunWindows",
                         91, 460, 143, 16);
    btOk = place(new QPushButton(QStringLiteral("OK"), this), "btOk", 74, 485, 80, 22);
    btCancel = place(new QPushButton(QStringLiteral("Отмена"), this), "btCancel", 170, 485, 80, 22);
    btOk->setDefault(true);
    btCancel->setAutoDefault(false);

    // The place group's caption, drawn over the group's top edge; a click opens the map.
    Label1 =
        place(new QLabel(QStringLiteral("Положение программы"), this), "Label1", 22, 52, 127, 15);
    QFont underlined = Label1->font();
    underlined.setUnderline(true);
    Label1->setFont(underlined);
    Label1->setCursor(Qt::PointingHandCursor);
    Label1->setToolTip(QStringLiteral("Найти координаты на карте"));
    QPalette link = Label1->palette();
    link.setColor(QPalette::WindowText, link.color(QPalette::Link));
    Label1->setPalette(link);
    Label1->setAutoFillBackground(true);
    Label1->setContentsMargins(3, 0, 3, 0);
    Label1->resize(Label1->sizeHint().width(), 15);
    Label1->raise();

    od = new QFileDialog(this);
    od->setObjectName(QStringLiteral("od"));
    od->setFileMode(QFileDialog::ExistingFile);
    od->setAcceptMode(QFileDialog::AcceptOpen);
    od->setNameFilter(QStringLiteral("Звуковые файлы (*.wav)"));
    od->setSizeGripEnabled(true);
}

void TfrmSettings::buildTree() {
    tv->setHeaderHidden(true);
    // The branch arrows are drawn in the window's text colour: dark, on the light tree.
    QPalette treePalette = tv->palette();
    treePalette.setColor(QPalette::WindowText, treePalette.color(QPalette::Text));
    tv->setPalette(treePalette);
    tv->setColumnCount(1);
    tv->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tv->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    tv->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tv->header()->setStretchLastSection(false);
    tv->verticalScrollBar()->setStyleSheet(QString::fromUtf8(ThinScrollBar));
    tv->horizontalScrollBar()->setStyleSheet(QString::fromUtf8(ThinScrollBar));
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
    int g = 0;
    for (const SoundGroup& group : SoundGroups) {
        auto* groupItem = new QTreeWidgetItem(tv, {QString::fromUtf8(group.heading)});
        groupItem->setFlags(flags);
        groupItem->setCheckState(0, Qt::Unchecked);
        FGroupItems[g++] = groupItem;
        int slot = group.firstSlot;
        for (const char* leaf : group.leaves) {
            auto* leafItem = new QTreeWidgetItem(groupItem, {QString::fromUtf8(leaf)});
            leafItem->setFlags(flags);
            leafItem->setCheckState(0, Qt::Unchecked);
            FSlotItems[slot++] = leafItem;
        }
    }
    tv->expandAll();
    tv->setCurrentItem(FGroupItems[0]);
}

bool TfrmSettings::EditSettings(ClockSettings& settings) {
    if (isVisible()) {
        raise();
        activateWindow();
        return false;
    }
    emit opening();

    edDolgota->setText(
        QString::fromStdString(ShowCoordinate(CoordinateBox::Longitude, settings.Dolgota)));
    edShirota->setText(
        QString::fromStdString(ShowCoordinate(CoordinateBox::Latitude, settings.Shirota)));
    FOpeningDolgota = settings.Dolgota;
    FOpeningShirota = settings.Shirota;

    checkOnly({rbL1, rbL2, rbL3}, settings.HCalcNo);
    checkOnly({rbInt2, rbInt1, rbInt3}, settings.IntNo);
    checkOnly({rbTop, rbCenter}, settings.VosxodCalcNo);
    checkOnly({rbTime0, rbTime1}, settings.TimeView);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.left() + (area.width() - width()) / 2,
             area.top() + (area.height() - height()) / 2);
    }

    cbRunWindows->setChecked(FServices.autostart && FServices.autostart->IsOn());
    FillSoundPage(settings);
    FZonePlace = SystemZonePlace();
    btZone->setVisible(FZonePlace.has_value());
    edDolgota->setFocus();

    if (exec() != QDialog::Accepted) {
        return false;
    }

    settings.HourEvents = FGroupItems[0]->checkState(0) == Qt::Checked;
    settings.MeridEvents = FGroupItems[1]->checkState(0) == Qt::Checked;
    settings.DayEvents = FGroupItems[2]->checkState(0) == Qt::Checked;
    settings.AuverdEvents = FGroupItems[3]->checkState(0) == Qt::Checked;
    for (int i = 0; i < EventSlotCount; ++i) {
        settings.Events[i].WavFile = FEvents[i].WavFile;
        settings.Events[i].Check = FSlotItems[i]->checkState(0) == Qt::Checked;
    }

    settings.Dolgota = ReadCoordinate(edDolgota->text().toStdString(), FOpeningDolgota);
    settings.Shirota = ReadCoordinate(edShirota->text().toStdString(), FOpeningShirota);
    if (const auto h = checkedIndex({rbL1, rbL2, rbL3})) {
        settings.HCalcNo = *h;
    }
    if (const auto v = checkedIndex({rbInt2, rbInt1, rbInt3})) {
        settings.IntNo = *v;
    }
    if (const auto s = checkedIndex({rbTop, rbCenter})) {
        settings.VosxodCalcNo = *s;
    }
    if (const auto t = checkedIndex({rbTime0, rbTime1})) {
        settings.TimeView = *t;
    }

    EnsureDataFolder();
    if (FServices.settings && FServices.autostart) {
        SaveSettings(*FServices.settings, settings, *FServices.autostart,
                     cbRunWindows->isChecked());
    }
    return true;
}

void TfrmSettings::FillSoundPage(const ClockSettings& settings) {
    for (int i = 0; i < EventSlotCount; ++i) {
        FEvents[i] = settings.Events[i];
        FSlotItems[i]->setCheckState(0, settings.Events[i].Check ? Qt::Checked : Qt::Unchecked);
    }
    const bool groups[] = {settings.HourEvents, settings.MeridEvents, settings.DayEvents,
                           settings.AuverdEvents};
    for (int g = 0; g < 4; ++g) {
        FGroupItems[g]->setCheckState(0, groups[g] ? Qt::Checked : Qt::Unchecked);
    }

    cbWaves->clear();
    cbWaves->addItem(QString::fromUtf8(NoSound));
    const QDir folder(FProgramFolder);
    cbWaves->addItems(folder.entryList({QStringLiteral("*.wav")},
                                       QDir::Files | QDir::Hidden | QDir::System,
                                       QDir::Name | QDir::IgnoreCase));
    // The box shows the sound of the selected leaf as this opening has it.
    tvClick();
}

void TfrmSettings::UpdateSoundButtons() {
    const bool leaf = anyLeafSelected();
    btOpen->setEnabled(leaf);
    cbWaves->setEnabled(leaf);
    btPlay->setEnabled(!chosenSound().isEmpty());
}

void TfrmSettings::tvClick() {
    QString text;
    for (int i = 0; i < EventSlotCount; ++i) {
        if (FSlotItems[i]->isSelected()) {
            text = QString::fromStdString(FEvents[i].WavFile);
        }
    }
    setWavesText(text);
    UpdateSoundButtons();
}

void TfrmSettings::cbWavesChange() {
    const QString sound = chosenSound();
    for (int i = 0; i < EventSlotCount; ++i) {
        if (FSlotItems[i]->isSelected()) {
            FSlotItems[i]->setCheckState(0, sound.isEmpty() ? Qt::Unchecked : Qt::Checked);
            FEvents[i].WavFile = sound.toStdString();
        }
    }
    UpdateSoundButtons();
}

void TfrmSettings::btPlayClick() {
    const QString sound = chosenSound();
    if (FServices.sound && !sound.isEmpty()) {
        FServices.sound->Play(sound.toStdString());
    }
}

void TfrmSettings::btOpenClick() {
    const QFileInfo current(ResolveProgramFile(cbWaves->currentText(), FProgramFolder));
    od->setDirectory(current.exists() ? current.absolutePath() : FProgramFolder);
    if (od->exec() != QDialog::Accepted || od->selectedFiles().isEmpty()) {
        return;
    }
    setWavesText(QDir::toNativeSeparators(od->selectedFiles().first()));
    cbWavesChange();
}

void TfrmSettings::Label1Click() {
    if (FServices.opener) {
        FServices.opener->Open(CoordinatesPageAddress(FServices.settings));
    }
}

void TfrmSettings::btOkClick() {
    if (!checkBox(edDolgota) || !checkBox(edShirota)) {
        return;
    }
    accept();
}

void TfrmSettings::btZoneClick() {
    if (!FZonePlace) {
        return;
    }
    edDolgota->setText(
        QString::fromStdString(ShowCoordinate(CoordinateBox::Longitude, FZonePlace->dolgota)));
    edShirota->setText(
        QString::fromStdString(ShowCoordinate(CoordinateBox::Latitude, FZonePlace->shirota)));
}

bool TfrmSettings::checkBox(QLineEdit* box) {
    const CoordinateFault fault = CheckCoordinate(boxOf(box), box->text().toStdString());
    if (fault == CoordinateFault::None) {
        return true;
    }
    box->setFocus();
    if (FServices.messages) {
        FServices.messages->ShowInformation(CoordinateMessage(fault));
    }
    return false;
}

CoordinateBox TfrmSettings::boxOf(const QLineEdit* box) const {
    return box == edShirota ? CoordinateBox::Latitude : CoordinateBox::Longitude;
}

QString TfrmSettings::chosenSound() const {
    const QString text = cbWaves->currentText();
    return text == QString::fromUtf8(NoSound) ? QString() : text;
}

bool TfrmSettings::anyLeafSelected() const {
    for (const QTreeWidgetItem* leaf : FSlotItems) {
        if (leaf->isSelected()) {
            return true;
        }
    }
    return false;
}

// Setting the text from the program is not a choice of the user.
void TfrmSettings::setWavesText(const QString& text) {
    cbWaves->setEditText(text);
    FWavesTyped = false;
}

bool TfrmSettings::edDolgotaKeyDown(QLineEdit* box, QKeyEvent* key) {
    const std::string text = box->text().toStdString();
    const QString typed = key->text();
    const KeyVerdict verdict = tesmira::edDolgotaKeyDown(
        boxOf(box), stateOf(box, text), keyCodeOf(key->key()), firstCharacter(typed));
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

bool TfrmSettings::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edDolgota || watched == edShirota) {
        auto* box = static_cast<QLineEdit*>(watched);
        if (event->type() == QEvent::KeyPress) {
            return edDolgotaKeyDown(box, static_cast<QKeyEvent*>(event));
        }
        // Text committed by an input method goes through the same filter, one character at a time.
        if (event->type() == QEvent::InputMethod) {
            const QString commit = static_cast<QInputMethodEvent*>(event)->commitString();
            const std::string text = box->text().toStdString();
            for (const uint c : commit.toUcs4()) {
                if (tesmira::edDolgotaKeyDown(boxOf(box), stateOf(box, text), 0, c) !=
                    KeyVerdict::Pass) {
                    return true;
                }
            }
        }
    } else if (watched == Label1 && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && Label1->rect().contains(mouse->pos())) {
            Label1Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tesmira
