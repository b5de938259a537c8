/*
 * Builds the preferences window's three tabs and places every control at fixed design coordinates
 * through Anchors; only the tab panel follows the window's size. Each preference control is
 * created empty and registered under its table key with carry, while plain labels, separators and
 * boxes go to members for the accessors. The helpers below fix the shared look: aligned text
 * fields, four-digit fields, inert labels, sunken lines and editable system lists. Rectangles
 * inside a group box are written in window design coordinates and shifted into the box by inBox.
 */
#include "core/kielet.h"
#include "prefs/folderbutton.h"
#include "prefs/prefwindow.h"
#include "prefs/tabsheet.h"
#include "widgets/anchors.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>

namespace {

// The smallest and largest window sides; the window opens at the design size, between them.
constexpr int smallestSide = 64;
constexpr int largestSide = 32000;

// Shared by the HM check boxes of the Tekla and Infra tabs.
const QString commentOrderTip = QStringLiteral(
    "Valitse jos haluat huomautuksen ennen syvyyttä, oletuksena huomautus tulee syvyyden jälkeen.");

// These are only offered choices: the combo accepts any typed text, and fillSetting stores the
// text shown.
const QStringList coordinateSystems{"HKI",   "KKJ2",  "KKJ3",      "VANTAA",
                                    "ESPOO", "WGS84", "EUREF-FIN", "ETRS-GK25"};
const QStringList heightSystems{"NN", "N43", "N60", "LN", "N2000"};

QLineEdit* newTextField(QWidget* parent, Qt::Alignment alignment) {
    auto* field = new QLineEdit(parent);
    // Vertical centring is always added to the horizontal alignment given.
    field->setAlignment(alignment | Qt::AlignVCenter);
    return field;
}

// A field for a short whole number: up to four digits.
QLineEdit* newDigitsField(QWidget* parent) {
    QLineEdit* field = newTextField(parent, Qt::AlignRight);
    // The validator is parented to the field so it is deleted with it. The pattern accepts an
    // empty text, so "" and "1234" pass while a fifth digit or a letter is refused as it is typed.
    field->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), field));
    return field;
}

QLabel* newLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    // Labels take no text selection or link clicks.
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

QFrame* newSeparator(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// An editable list that only shows what the user types: no completion, nothing added to the list.
QComboBox* newSystemCombo(const QStringList& items, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setEditable(true);
    // NoInsert keeps a typed name out of the list, and with no completer typing is never filled in
    // automatically.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    combo->addItems(items);
    // With no current item and an empty edit text, the combo shows nothing until the opening loads
    // a value.
    combo->setCurrentIndex(-1);
    combo->clearEditText();
    return combo;
}

QRadioButton* newMember(QButtonGroup* group, int index, const QString& caption, QWidget* parent) {
    auto* button = new QRadioButton(caption, parent);
    // The id given to addButton is the member index that checkedId, button() and the stored number
    // all use.
    group->addButton(button, index);
    return button;
}

// A rectangle of the window's design, given in a group box at `box` of the design.
QRect inBox(QRect rect, QRect box) {
    // Example: a member at design (24, 217) in the device box at (11, 189) lands at (13, 28)
    // inside the box.
    return rect.translated(-box.topLeft());
}

} // namespace

void PrefWindow::Layout() {
    // The window title uses the same text as the Config tab.
    setWindowTitle(Kielet::loc_config());
    resize(designWidth, designHeight);
    setMinimumSize(smallestSide, smallestSide);
    setMaximumSize(largestSide, largestSide);
}

// A control that carries a preference is bound to the preference's key (carry) and made empty or
// off: the window's opening then loads its value, or its default when none is stored.
void PrefWindow::CreateControls() {
    // Anchors is given the design size, 228 by 362, and every place below is written in that
    // size's coordinates.
    anchors = new Anchors(this, QSize(designWidth, designHeight));
    tabs = new QTabWidget(this);
    // Only the tab panel is locked to all four sides; every other control is placed with Left and
    // Top only.
    anchors->place(tabs, {0, 0, designWidth, designHeight},
                   Anchors::Left | Anchors::Top | Anchors::Right | Anchors::Bottom);
    const auto addSheet = [this](const QString& title) {
        // addTab makes the tab panel the page's owner.
        auto* page = new QWidget;
        tabs->addTab(page, title);
        return new TabSheet(page, tabs);
    };
    // This order fixes the tab indices: 0 Config, 1 Tekla, 2 Infra.
    createConfigTab(addSheet(Kielet::loc_config()));
    createTeklaTab(addSheet(Kielet::loc_tekla()));
    createInfraTab(addSheet(Kielet::loc_infra()));
    tabs->setCurrentIndex(0);
}

void PrefWindow::createConfigTab(QWidget* sheet) {
    const Anchors::Locks fixed = Anchors::Left | Anchors::Top;

    probeSeparator = newSeparator(sheet);
    anchors->place(probeSeparator, {11, 92, 200, 4}, fixed);
    rodWeightLabel = newLabel(Kielet::loc_tangonpaino(), sheet);
    anchors->place(rodWeightLabel, {11, 109, 108, 20}, fixed);
    anchors->place(carry("textTanko", newDigitsField(sheet)), {123, 108, 45, 22}, fixed);
    rodWeightUnit = newLabel(Kielet::loc_tangonpaino1(), sheet);
    anchors->place(rodWeightUnit, {172, 109, 50, 20}, fixed);
    coneAreaLabel = newLabel(Kielet::loc_karjenpintaala(), sheet);
    anchors->place(coneAreaLabel, {11, 141, 108, 20}, fixed);
    anchors->place(carry("textKarki", newDigitsField(sheet)), {123, 140, 45, 22}, fixed);
    coneAreaUnit = newLabel(Kielet::loc_karjenpintaala1(), sheet);
    anchors->place(coneAreaUnit, {172, 141, 50, 20}, fixed);
    deviceSeparator = newSeparator(sheet);
    anchors->place(deviceSeparator, {11, 173, 200, 4}, fixed);

    const QRect deviceRect(11, 189, 200, 91);
    deviceBox = new QGroupBox(Kielet::loc_device(), sheet);
    anchors->place(deviceBox, deviceRect, fixed);
    // A button group is not a widget, so it is parented to the window, while its members are
    // children of the box.
    auto* loggerGeneration = carry("vornuver", new QButtonGroup(this));
    // Member 0 takes the loc_vornu2 caption and member 1 loc_vornu1; the index, not the caption,
    // is what gets stored.
    anchors->place(newMember(loggerGeneration, 0, Kielet::loc_vornu2(), deviceBox),
                   inBox({24, 217, 167, 20}, deviceRect), fixed);
    anchors->place(newMember(loggerGeneration, 1, Kielet::loc_vornu1(), deviceBox),
                   inBox({24, 249, 167, 20}, deviceRect), fixed);

    const QRect fileFormatRect(11, 292, 197, 61);
    // This box caption is fixed text, not taken from Kielet.
    fileFormatBox = new QGroupBox(QStringLiteral("Tiedostomuoto"), sheet);
    anchors->place(fileFormatBox, fileFormatRect, fixed);
    auto* textLayout = carry("tekinf", new QButtonGroup(this));
    anchors->place(newMember(textLayout, 0, Kielet::loc_tekla(), fileFormatBox),
                   inBox({21, 320, 72, 20}, fileFormatRect), fixed);
    anchors->place(newMember(textLayout, 1, Kielet::loc_infra(), fileFormatBox),
                   inBox({107, 320, 72, 20}, fileFormatRect), fixed);

    // A save-folder choice that the window keeps but does not show.
    QCheckBox* checkSaveTo =
        carry("saveTo", new QCheckBox(Kielet::loc_teklatofolder(), fileFormatBox));
    anchors->place(checkSaveTo, inBox({21, 352, 132, 20}, fileFormatRect), fixed);
    // Hidden but still carried, so it is loaded, stored and read like any other preference, and
    // toggling it still runs CheckSaveTo_Action.
    checkSaveTo->hide();
    canvasFolderButton = new FolderButton(fileFormatBox);
    anchors->place(canvasFolderButton, inBox({174, 350, 24, 24}, fileFormatRect), fixed);
    // Hidden, yet its mouseUp is connected when the window wires its handlers.
    canvasFolderButton->hide();
    QLabel* savePathLabel = carry("savePath", newLabel(QString(), fileFormatBox));
    anchors->place(savePathLabel, inBox({21, 371, 177, 20}, fileFormatRect), fixed);
    // Smallest readable system font, greyed through the WindowText role that QLabel paints its
    // text with.
    savePathLabel->setFont(QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont));
    QPalette grey = savePathLabel->palette();
    grey.setColor(QPalette::WindowText, QColor(127, 127, 127));
    savePathLabel->setPalette(grey);
    savePathLabel->hide();
}

void PrefWindow::createTeklaTab(QWidget* sheet) {
    const Anchors::Locks fixed = Anchors::Left | Anchors::Top;

    anchors->place(carry("tekTP", new QCheckBox(QStringLiteral("TP"), sheet)), {20, 38, 100, 20},
                   fixed);
    anchors->place(carry("tekPK", new QCheckBox(QStringLiteral("PK"), sheet)), {20, 60, 100, 20},
                   fixed);
    anchors->place(carry("tekLA", new QCheckBox(QStringLiteral("LA"), sheet)), {20, 82, 100, 20},
                   fixed);
    anchors->place(carry("tekNN", new QCheckBox(QStringLiteral("NN ="), sheet)), {20, 104, 100, 20},
                   fixed);
    // The NN and KN value fields accept any text, unlike the digit fields of the Config tab.
    anchors->place(carry("textNN", newTextField(sheet, Qt::AlignRight)), {139, 103, 49, 22}, fixed);
    anchors->place(carry("tekKN", new QCheckBox(Kielet::loc_joskn(), sheet)), {20, 125, 100, 20},
                   fixed);
    anchors->place(carry("textKN", newTextField(sheet, Qt::AlignRight)), {139, 124, 49, 22}, fixed);
    halfTurnLabel = newLabel(Kielet::loc_painokairaniskut(), sheet);
    anchors->place(halfTurnLabel, {20, 146, 114, 20}, fixed);
    anchors->place(carry("textKN2", newTextField(sheet, Qt::AlignRight)), {139, 145, 49, 22},
                   fixed);
    QCheckBox* checkHM = carry("tekHM", new QCheckBox(Kielet::loc_hmennensyvyytta(), sheet));
    checkHM->setToolTip(commentOrderTip);
    anchors->place(checkHM, {20, 172, 188, 20}, fixed);
    anchors->place(carry("tekTarkka", new QCheckBox(Kielet::loc_tarkkapainokaira(), sheet)),
                   {20, 194, 188, 20}, fixed);
}

void PrefWindow::createInfraTab(QWidget* sheet) {
    const Anchors::Locks fixed = Anchors::Left | Anchors::Top;

    anchors->place(carry("infFO", new QCheckBox(QStringLiteral("FO"), sheet)), {20, 38, 100, 20},
                   fixed);
    // The OM and OR check boxes are 49 wide, so their left-aligned text fields fit from x 81.
    anchors->place(carry("infOM", new QCheckBox(QStringLiteral("OM"), sheet)), {20, 60, 49, 20},
                   fixed);
    anchors->place(carry("textOM", newTextField(sheet, Qt::AlignLeft)), {81, 59, 127, 22}, fixed);
    anchors->place(carry("infOR", new QCheckBox(QStringLiteral("OR"), sheet)), {20, 82, 49, 20},
                   fixed);
    anchors->place(carry("textOR", newTextField(sheet, Qt::AlignLeft)), {81, 81, 127, 22}, fixed);
    anchors->place(carry("infPK", new QCheckBox(QStringLiteral("PK"), sheet)), {20, 104, 49, 20},
                   fixed);
    anchors->place(carry("infLA", new QCheckBox(QStringLiteral("LA"), sheet)), {20, 126, 49, 20},
                   fixed);
    anchors->place(carry("infGR", new QCheckBox(QStringLiteral("GR"), sheet)), {20, 148, 49, 20},
                   fixed);
    QCheckBox* checkiHM = carry("infHM", new QCheckBox(Kielet::loc_hmennensyvyytta(), sheet));
    checkiHM->setToolTip(commentOrderTip);
    anchors->place(checkiHM, {20, 170, 188, 20}, fixed);

    forceUnitLabel = newLabel(QStringLiteral("PA voima:"), sheet);
    anchors->place(forceUnitLabel, {20, 192, 67, 20}, fixed);
    // As a switch preference, the force unit counts as on only when member 1, kg, is checked.
    auto* forceUnit = carry("infKGKN", new QButtonGroup(this));
    anchors->place(newMember(forceUnit, 0, QStringLiteral("kN"), sheet), {97, 192, 49, 20}, fixed);
    anchors->place(newMember(forceUnit, 1, QStringLiteral("kg"), sheet), {158, 192, 39, 20}, fixed);

    coordinateSystemLabel = newLabel(Kielet::loc_koordinaattijarjestelma(), sheet);
    anchors->place(coordinateSystemLabel, {20, 231, 188, 20}, fixed);
    // Both combos start empty, and opening fills in the stored text or the default.
    anchors->place(carry("textKJ1", newSystemCombo(coordinateSystems, sheet)), {20, 253, 188, 20},
                   fixed);
    heightSystemLabel = newLabel(Kielet::loc_korkeusjarjestelma(), sheet);
    anchors->place(heightSystemLabel, {20, 280, 188, 20}, fixed);
    anchors->place(carry("textKJ2", newSystemCombo(heightSystems, sheet)), {20, 302, 188, 20},
                   fixed);
}
