// The design of the sounding window's editor page: every control at its place for the window's
// designed size, following its locked edges when the window is resized.

#include "core/kielet.h"
#include "core/soiltypenames.h"
#include "graph/graphpage.h"
#include "sounding/datawindow.h"
#include "widgets/anchors.h"
#include "widgets/busywheel.h"
#include "widgets/cmetrobutton.h"
#include "widgets/focuswheelcombobox.h"
#include "widgets/iconset.h"
#include "widgets/typedtextvalidator.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>

#include <limits>

namespace {

// The edge sets given to Anchors::place. leftBottom keeps a control by the bottom left,
// rightBottom by the bottom right, and allEdges follows all four edges so the control grows with
// the window.
constexpr Anchors::Locks leftTop = Anchors::Left | Anchors::Top;
constexpr Anchors::Locks leftBottom = Anchors::Left | Anchors::Bottom;
constexpr Anchors::Locks rightBottom = Anchors::Right | Anchors::Bottom;
constexpr Anchors::Locks allEdges = Anchors::Left | Anchors::Top | Anchors::Right | Anchors::Bottom;

// A header row: its caption and, for the number fields, the most digits the field takes.
struct HeaderRow {
    // Called when the label is made, so the caption is taken from Kielet at creation.
    QString (*caption)();
    int digits; // 0: any text
};

// Entry i is header row i: its order is the on-screen order from top to bottom and the index
// passed to TextField1_TextChange. The job, point, machine and protocol numbers take at most 16
// digits, and the start depth 4.
const std::array<HeaderRow, dataWindow::headerRows> headerRowDesign{{
    {Kielet::loc_projectname, 0},
    {Kielet::loc_jobnumber, 16},
    {Kielet::loc_pointnumber, 16},
    {Kielet::loc_user, 0},
    {Kielet::loc_xcoord, 0},
    {Kielet::loc_ycoord, 0},
    {Kielet::loc_zcoord, 0},
    {Kielet::loc_alkusyvyys, 4},
    {Kielet::loc_date, 0},
    {Kielet::loc_machinenumber, 16},
    {Kielet::loc_poytakirja, 16},
    {Kielet::loc_tarkastaja, 0},
    {Kielet::loc_kasittelija, 0},
}};

// A toolbar button of the editor page.
struct ToolbarButton {
    // As in the header table, the caption and picture are functions, called when the button is
    // made.
    QString (*caption)();
    QPixmap (*picture)();
    // The button's x at design size; all buttons share toolbarTop and toolbarButtonSide.
    int left;
    Anchors::Locks locks;
};

// Entry i becomes toolbar[i], which connectHandlers wires to cMetroButton(i+1)_Action, so
// reordering entries changes which handler a button runs. The left positions step by 106 (14, 120,
// 226, …), a 100-pixel button plus a 6-pixel gap. Only the graph button is locked to the right
// edge.
const std::array<ToolbarButton, 6> toolbarDesign{{
    {Kielet::loc_refresh, icons::refresh, 14, leftBottom},
    {Kielet::loc_close, icons::close, 120, leftBottom},
    {Kielet::loc_print, icons::print, 226, leftBottom},
    {Kielet::loc_config, icons::settings, 332, leftBottom},
    {Kielet::loc_save, icons::save, 438, leftBottom},
    {Kielet::loc_graph, icons::open, 889, rightBottom},
}};

// 520 + 100 = 620 leaves 10 pixels below the toolbar in the 630-pixel design height.
constexpr int toolbarTop = 520;
constexpr int toolbarButtonSide = 100;

// A field that keeps whatever text the program sets, however long: the text of a sounding's
// header line is shown as it stands. What the user types or pastes loses its line ends and, in a
// number field (`digits` above 0), takes digits only.
QLineEdit* headerLikeField(QWidget* parent, int digits) {
    auto* field = new QLineEdit(parent);
    // QLineEdit cuts text to 32767 characters by default; lifting the limit keeps a long header
    // line whole.
    field->setMaxLength(std::numeric_limits<int>::max());
    // The field is the validator's parent, so the validator is deleted with the field.
    field->setValidator(new TypedTextValidator(digits, field));
    QPalette colours = field->palette();
    colours.setColor(QPalette::Base, Qt::white);
    field->setPalette(colours);
    return field;
}

// The heading sits at index 0 and starts selected, matching popupIndexFor's rule that index 0 is
// the heading. Code entries are appended behind it later.
QComboBox* popupWithHeading(QWidget* parent, const QString& heading) {
    auto* popup = new FocusWheelComboBox(parent);
    popup->addItem(heading);
    popup->setCurrentIndex(0);
    return popup;
}

QFrame* separator(QWidget* parent, QRect designRect) {
    auto* line = new QFrame(parent);
    // Orientation comes from the design rectangle: {105,331,176,4} gives a horizontal line,
    // {273,333,15,115} a vertical one.
    line->setFrameShape(designRect.width() > designRect.height() ? QFrame::HLine : QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

void dataWindow::CreateControls() {
    auto* anchors = new Anchors(this, designSize);
    // Page 0 is the editor and page 1 the graph; addWidget makes the stack the parent of both
    // pages.
    pagePanel1 = new QStackedWidget(this);
    page0 = new QWidget;
    page1 = new QWidget;
    pagePanel1->addWidget(page0);
    pagePanel1->addWidget(page1);
    pagePanel1->setCurrentIndex(0);
    // The stack covers the whole design area on all edges, so both pages grow with the window.
    anchors->place(pagePanel1, QRect(QPoint(0, 0), designSize), allEdges);

    // The creators run before the tab order and connectHandlers, which use the controls that these
    // calls and GraphPage make.
    createHeaderRows(*anchors);
    createRowEditor(*anchors);
    createPreview(*anchors);
    createToolbar(*anchors);
    mGraph = new GraphPage(page1);

    // Continues the chain that createHeaderRows began, from the last header field through the code
    // pop-ups, the preview and the row editor.
    QWidget::setTabOrder(textField1.back(), mAloitusPopup);
    QWidget::setTabOrder(mAloitusPopup, mLopetusPopup);
    QWidget::setTabOrder(mLopetusPopup, textArea1);
    QWidget::setTabOrder(textArea1, mSyvyysPopup);
    QWidget::setTabOrder(mSyvyysPopup, mMaalajiPopup);
    QWidget::setTabOrder(mMaalajiPopup, mKommenttiPopup);
    QWidget::setTabOrder(mKommenttiPopup, mSyvyysText);

    // Each keystroke restarts the single-shot timer, so the free text is stored once typing
    // pauses.
    freeTextTimer.setSingleShot(true);
    connectHandlers();
}

void dataWindow::createHeaderRows(Anchors& anchors) {
    // Number fields take digits only; a validator, unlike an input mask, leaves the text the
    // program shows exactly as it is.
    for (int i = 0; i < headerRows; ++i) {
        const HeaderRow& design = headerRowDesign[i];
        auto* label = new QLabel(design.caption(), page0);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Rows are 24 pixels apart: row 2's label stands at y 60 and its 22-high field at 59. Row
        // 12's field ends at 321, above the depth pop-up at 332.
        anchors.place(label, {20, 12 + 24 * i, 102, 20}, leftTop);
        label1[i] = label;

        QLineEdit* field = headerLikeField(page0, design.digits);
        anchors.place(field, {134, 11 + 24 * i, 147, 22}, leftTop);
        textField1[i] = field;
        if (i > 0)
            QWidget::setTabOrder(textField1[i - 1], field);
    }
}

void dataWindow::createRowEditor(Anchors& anchors) {
    // The row editor is locked to the bottom left, so it moves down with the window's bottom edge.
    mSyvyysPopup = popupWithHeading(page0, Kielet::loc_syvyys());
    QFont bold = mSyvyysPopup->font();
    bold.setBold(true);
    mSyvyysPopup->setFont(bold);
    anchors.place(mSyvyysPopup, {13, 332, 80, 20}, leftBottom);

    mMaalajiPopup = popupWithHeading(page0, Kielet::loc_maalaji());
    anchors.place(mMaalajiPopup, {25, 359, 244, 20}, leftBottom);
    mKommenttiPopup = popupWithHeading(page0, Kielet::loc_kommentti());
    anchors.place(mKommenttiPopup, {25, 385, 244, 20}, leftBottom);

    // Digits 0 lets the free-text field take any text.
    mSyvyysText = headerLikeField(page0, 0);
    mSyvyysText->setPlaceholderText(QStringLiteral("Vapaa teksti"));
    anchors.place(mSyvyysText, {25, 412, 244, 22}, leftBottom);

    const std::array<QRect, 4> separatorRects{QRect(105, 331, 176, 4), QRect(13, 446, 268, 4),
                                              QRect(273, 333, 15, 115), QRect(11, 360, 4, 88)};
    // Each separator keeps its design rectangle and moves with the bottom-left corner like the row
    // editor.
    for (std::size_t i = 0; i < separators.size(); ++i) {
        separators[i] = separator(page0, separatorRects[i]);
        anchors.place(separators[i], separatorRects[i], leftBottom);
    }

    mAloitusPopup = popupWithHeading(page0, Kielet::loc_aloitustieto());
    anchors.place(mAloitusPopup, {13, 461, 268, 22}, leftBottom);
    mLopetusPopup = popupWithHeading(page0, Kielet::loc_lopetustieto());
    anchors.place(mLopetusPopup, {13, 487, 268, 22}, leftBottom);
}

void dataWindow::createPreview(Anchors& anchors) {
    rectangle1 = new QFrame(page0);
    // The object name is what the style sheet's "#Rectangle1" selector matches, so the colours
    // apply to the frame and not to the controls placed over it.
    rectangle1->setObjectName(QStringLiteral("Rectangle1"));
    rectangle1->setStyleSheet(
        QStringLiteral("#Rectangle1 { background: #FFFCD5; border: 2px solid #0072E5; }"));
    anchors.place(rectangle1, {293, 11, 697, 498}, allEdges);

    // Inset 30 pixels left and 27 from the top, and 20 from the frame's right and bottom (323 +
    // 647 = 970 against 990), with the frame's yellow as its base so it blends into the frame.
    textArea1 = new QPlainTextEdit(page0);
    textArea1->setReadOnly(true);
    textArea1->setFrameShape(QFrame::NoFrame);
    // Without wrapping, and with a fixed-pitch font, the columns of the export lines stay aligned.
    textArea1->setLineWrapMode(QPlainTextEdit::NoWrap);
    textArea1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textArea1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont courier(QStringLiteral("Courier"));
    // The TypeWriter hint lets Qt fall back to another fixed-pitch font when Courier is absent.
    courier.setStyleHint(QFont::TypeWriter);
    courier.setPixelSize(14);
    textArea1->setFont(courier);
    QPalette colours = textArea1->palette();
    colours.setColor(QPalette::Base, QColor(0xFF, 0xFC, 0xD5));
    colours.setColor(QPalette::Text, QColor(0x42, 0x42, 0x42));
    textArea1->setPalette(colours);
    anchors.place(textArea1, {323, 38, 647, 451}, allEdges);

    // Starts hidden.
    progressWheel1 = new BusyWheel(page0);
    progressWheel1->hide();
    anchors.place(progressWheel1, {861, 601, 16, 18}, rightBottom);
}

void dataWindow::createToolbar(Anchors& anchors) {
    for (std::size_t i = 0; i < toolbar.size(); ++i) {
        const ToolbarButton& design = toolbarDesign[i];
        cMetroButton* button = squareToolbarButton(page0, design.caption(), design.picture());
        anchors.place(button, {design.left, toolbarTop, toolbarButtonSide, toolbarButtonSide},
                      design.locks);
        toolbar[i] = button;
    }
}

void dataWindow::connectHandlers() {
    for (int i = 0; i < headerRows; ++i)
        connect(textField1[i], &QLineEdit::textChanged, this,
                [this, i] { TextField1_TextChange(i); });
    // currentIndexChanged fires for selections set by the program as well as by the user.
    // activated fires only for a user's choice, even of the entry already shown, so both are
    // connected.
    connect(mAloitusPopup, &QComboBox::currentIndexChanged, this, &dataWindow::aloitusPopup_Change);
    connect(mLopetusPopup, &QComboBox::currentIndexChanged, this, &dataWindow::lopetusPopup_Change);
    connect(mSyvyysPopup, &QComboBox::currentIndexChanged, this, &dataWindow::syvyysPopup_Change);
    connect(mMaalajiPopup, &QComboBox::currentIndexChanged, this, &dataWindow::maalajiPopup_Change);
    connect(mKommenttiPopup, &QComboBox::currentIndexChanged, this,
            &dataWindow::kommenttiPopup_Change);
    connect(mAloitusPopup, &QComboBox::activated, this, &dataWindow::aloitusPopup_Chosen);
    connect(mLopetusPopup, &QComboBox::activated, this, &dataWindow::lopetusPopup_Chosen);
    connect(mMaalajiPopup, &QComboBox::activated, this, &dataWindow::maalajiPopup_Chosen);
    connect(mKommenttiPopup, &QComboBox::activated, this, &dataWindow::kommenttiPopup_Chosen);
    connect(mSyvyysText, &QLineEdit::textChanged, this, &dataWindow::syvyysText_TextChange);
    connect(&freeTextTimer, &QTimer::timeout, this, &dataWindow::syvyysText_Timer_Action);

    connect(toolbar[0], &cMetroButton::Action, this, &dataWindow::cMetroButton1_Action);
    connect(toolbar[1], &cMetroButton::Action, this, &dataWindow::cMetroButton2_Action);
    connect(toolbar[2], &cMetroButton::Action, this, &dataWindow::cMetroButton3_Action);
    connect(toolbar[3], &cMetroButton::Action, this, &dataWindow::cMetroButton4_Action);
    connect(toolbar[4], &cMetroButton::Action, this, &dataWindow::cMetroButton5_Action);
    connect(toolbar[5], &cMetroButton::Action, this, &dataWindow::cMetroButton6_Action);
    // Buttons 7, 8 and 12 live on the graph page, which exists only after GraphPage is made in
    // CreateControls.
    connect(mGraph->cMetroButton7(), &cMetroButton::Action, this, &dataWindow::cMetroButton7_Action);
    connect(mGraph->cMetroButton8(), &cMetroButton::Action, this, &dataWindow::cMetroButton8_Action);
    connect(mGraph->cMetroButton12(), &cMetroButton::Action, this,
            &dataWindow::cMetroButton12_Action);
}
