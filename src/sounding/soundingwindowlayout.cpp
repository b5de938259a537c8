// The design of the sounding window's editor page: every control at its place for the window's
// designed size, following its locked edges when the window is resized.

#include "core/kielet.h"
#include "core/soiltypenames.h"
#include "graph/graphpage.h"
#include "sounding/soundingwindow.h"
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

// These lock sets are used as follows: the header rows use leftTop. The row editor, its rules, the
// start and stop pop-ups and the first five toolbar buttons use leftBottom. The Graph button and
// the busy wheel use rightBottom. The page panel, the preview frame and the preview use allEdges,
// so they follow every edge of the window.
constexpr Anchors::Locks leftTop = Anchors::Left | Anchors::Top;
constexpr Anchors::Locks leftBottom = Anchors::Left | Anchors::Bottom;
constexpr Anchors::Locks rightBottom = Anchors::Right | Anchors::Bottom;
constexpr Anchors::Locks allEdges = Anchors::Left | Anchors::Top | Anchors::Right | Anchors::Bottom;

// A header row: its caption and, for the number fields, the most digits the field takes.
struct HeaderRow {
    // A function rather than a string, so each caption is looked up in Kielet when its label is
    // made.
    QString (*caption)();
    int digits; // 0: any text
};

// Entry i becomes mHeaderCaptions[i] and mHeaderFields[i], and that field's edits reach
// headerFieldChanged(i). The order here is the top-to-bottom order on screen and the index each
// field reports.
const std::array<HeaderRow, SoundingWindow::headerRows> headerRowDesign{{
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
    QString (*caption)();
    QPixmap (*picture)();
    int left;
    Anchors::Locks locks;
};

// Entry i becomes toolbar[i], which the accessors and connectHandlers read as Refresh, Close,
// Print, Config, Save and Graph. Reordering entries changes which command a button runs. The first
// five buttons are 106 apart (100 wide plus a gap of 6). Graph at 889 ends at 989, 11 short of the
// 1000-wide design, and follows the right edge.
const std::array<ToolbarButton, 6> toolbarDesign{{
    {Kielet::loc_refresh, icons::refresh, 14, leftBottom},
    {Kielet::loc_close, icons::close, 120, leftBottom},
    {Kielet::loc_print, icons::print, 226, leftBottom},
    {Kielet::loc_config, icons::settings, 332, leftBottom},
    {Kielet::loc_save, icons::save, 438, leftBottom},
    {Kielet::loc_graph, icons::open, 889, rightBottom},
}};

// 520 + 100 = 620, which leaves 10 pixels below the buttons in the 630-high design.
constexpr int toolbarTop = 520;
constexpr int toolbarButtonSide = 100;

// A field that keeps whatever text the program sets, however long: the text of a sounding's
// header line is shown as it stands. What the user types or pastes loses its line ends and, in a
// number field (`digits` above 0), takes digits only.
QLineEdit* headerLikeField(QWidget* parent, int digits) {
    auto* field = new QLineEdit(parent);
    // QLineEdit cuts any set text to its maximum length, which is 32767 by default. Raising it to
    // the largest int keeps a long header line whole.
    field->setMaxLength(std::numeric_limits<int>::max());
    // The field owns its validator. Digits 0 lets any text through.
    field->setValidator(new TypedTextValidator(digits, field));
    QPalette colours = field->palette();
    colours.setColor(QPalette::Base, Qt::white);
    field->setPalette(colours);
    return field;
}

// Entry 0 is the heading. A pop-up showing it means no code chosen, or, for the depth list, no row
// (selectedRow gives -1).
QComboBox* popupWithHeading(QWidget* parent, const QString& heading) {
    auto* popup = new FocusWheelComboBox(parent);
    popup->addItem(heading);
    popup->setCurrentIndex(0);
    return popup;
}

QFrame* separator(QWidget* parent, QRect designRect) {
    auto* line = new QFrame(parent);
    // The shape follows the design rectangle. For example, 176 by 4 is wider than tall, so it gets
    // a horizontal line; 15 by 115 gets a vertical one.
    line->setFrameShape(designRect.width() > designRect.height() ? QFrame::HLine : QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

void SoundingWindow::CreateControls() {
    // Every rectangle given to place below is in design coordinates of the 1000 by 630 window.
    auto* anchors = new Anchors(this, designSize);
    mPages = new QStackedWidget(this);
    // Made without a parent; addWidget reparents each sheet into the page panel, which then owns
    // it.
    mEditorSheet = new QWidget;
    mGraphSheet = new QWidget;
    mPages->addWidget(mEditorSheet);
    mPages->addWidget(mGraphSheet);
    mPages->setCurrentIndex(0);
    anchors->place(mPages, QRect(QPoint(0, 0), designSize), allEdges);

    // The pop-ups and fields must exist before the tab order below is set. The graph page must
    // exist before connectHandlers, which connects its buttons.
    createHeaderRows(*anchors);
    createRowEditor(*anchors);
    createPreview(*anchors);
    createToolbar(*anchors);
    mGraph = new GraphPage(mGraphSheet);

    // Continues the chain createHeaderRows began: the last header field, start, stop, the
    // read-only preview, then depth, soil, comment and free text.
    QWidget::setTabOrder(mHeaderFields.back(), mAloitusPopup);
    QWidget::setTabOrder(mAloitusPopup, mLopetusPopup);
    QWidget::setTabOrder(mLopetusPopup, mPreview);
    QWidget::setTabOrder(mPreview, mSyvyysPopup);
    QWidget::setTabOrder(mSyvyysPopup, mMaalajiPopup);
    QWidget::setTabOrder(mMaalajiPopup, mKommenttiPopup);
    QWidget::setTabOrder(mKommenttiPopup, mSyvyysText);

    // The timer fires once per start instead of repeating. Its timeout reaches
    // syvyysText_Timer_Action through connectHandlers.
    freeTextTimer.setSingleShot(true);
    connectHandlers();
}

void SoundingWindow::createHeaderRows(Anchors& anchors) {
    // Number fields take digits only; a validator, unlike an input mask, leaves the text the
    // program shows exactly as it is.
    for (int i = 0; i < headerRows; ++i) {
        const HeaderRow& design = headerRowDesign[i];
        auto* label = new QLabel(design.caption(), mEditorSheet);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Rows are 24 pixels apart. The thirteenth row (i = 12) has its label at y 300 and its
        // field from 299 to 321, just above the depth pop-up at 332.
        anchors.place(label, {20, 12 + 24 * i, 102, 20}, leftTop);
        mHeaderCaptions[i] = label;

        QLineEdit* field = headerLikeField(mEditorSheet, design.digits);
        anchors.place(field, {134, 11 + 24 * i, 147, 22}, leftTop);
        mHeaderFields[i] = field;
        // Each field is chained after the one above it, so Tab walks the header fields top to
        // bottom.
        if (i > 0)
            QWidget::setTabOrder(mHeaderFields[i - 1], field);
    }
}

void SoundingWindow::createRowEditor(Anchors& anchors) {
    mSyvyysPopup = popupWithHeading(mEditorSheet, Kielet::loc_syvyys());
    QFont bold = mSyvyysPopup->font();
    bold.setBold(true);
    mSyvyysPopup->setFont(bold);
    anchors.place(mSyvyysPopup, {13, 332, 80, 20}, leftBottom);

    mMaalajiPopup = popupWithHeading(mEditorSheet, Kielet::loc_maalaji());
    anchors.place(mMaalajiPopup, {25, 359, 244, 20}, leftBottom);
    mKommenttiPopup = popupWithHeading(mEditorSheet, Kielet::loc_kommentti());
    anchors.place(mKommenttiPopup, {25, 385, 244, 20}, leftBottom);

    mSyvyysText = headerLikeField(mEditorSheet, 0);
    mSyvyysText->setPlaceholderText(QStringLiteral("Vapaa teksti"));
    anchors.place(mSyvyysText, {25, 412, 244, 22}, leftBottom);

    // The order sets the accessors: 0 is the top rule, 1 the bottom, 2 the right and 3 the left of
    // the row editor.
    const std::array<QRect, 4> separatorRects{QRect(105, 331, 176, 4), QRect(13, 446, 268, 4),
                                              QRect(273, 333, 15, 115), QRect(11, 360, 4, 88)};
    for (std::size_t i = 0; i < separators.size(); ++i) {
        separators[i] = separator(mEditorSheet, separatorRects[i]);
        anchors.place(separators[i], separatorRects[i], leftBottom);
    }

    // The start and stop pop-ups sit under the bottom rule (y 446), 26 pixels apart.
    mAloitusPopup = popupWithHeading(mEditorSheet, Kielet::loc_aloitustieto());
    anchors.place(mAloitusPopup, {13, 461, 268, 22}, leftBottom);
    mLopetusPopup = popupWithHeading(mEditorSheet, Kielet::loc_lopetustieto());
    anchors.place(mLopetusPopup, {13, 487, 268, 22}, leftBottom);
}

void SoundingWindow::createPreview(Anchors& anchors) {
    mPreviewFrame = new QFrame(mEditorSheet);
    mPreviewFrame->setObjectName(QStringLiteral("previewFrame"));
    // The ID selector applies the background and border only to the widget with this object name,
    // not to widgets inside it.
    mPreviewFrame->setStyleSheet(
        QStringLiteral("#previewFrame { background: #FFFCD5; border: 2px solid #0072E5; }"));
    // The preview (323, 38, 647 by 451) sits inside this frame with margins of 30 on the left, 27
    // at the top and 20 on the right and bottom.
    anchors.place(mPreviewFrame, {293, 11, 697, 498}, allEdges);

    mPreview = new QPlainTextEdit(mEditorSheet);
    mPreview->setReadOnly(true);
    mPreview->setFrameShape(QFrame::NoFrame);
    mPreview->setLineWrapMode(QPlainTextEdit::NoWrap);
    mPreview->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mPreview->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A fixed-width face, with the TypeWriter hint for when Courier is missing, keeps the columns
    // of the export text aligned. NoWrap keeps each line on one line.
    QFont courier(QStringLiteral("Courier"));
    courier.setStyleHint(QFont::TypeWriter);
    courier.setPixelSize(14);
    mPreview->setFont(courier);
    QPalette colours = mPreview->palette();
    // The same colour as the frame's background, so the preview blends into the frame.
    colours.setColor(QPalette::Base, QColor(0xFF, 0xFC, 0xD5));
    colours.setColor(QPalette::Text, QColor(0x42, 0x42, 0x42));
    mPreview->setPalette(colours);
    anchors.place(mPreview, {323, 38, 647, 451}, allEdges);

    mBusyWheel = new BusyWheel(mEditorSheet);
    // Starts hidden; reload and save pass it to BusyWhile while they work.
    mBusyWheel->hide();
    anchors.place(mBusyWheel, {861, 601, 16, 18}, rightBottom);
}

void SoundingWindow::createToolbar(Anchors& anchors) {
    for (std::size_t i = 0; i < toolbar.size(); ++i) {
        const ToolbarButton& design = toolbarDesign[i];
        cMetroButton* button =
            squareToolbarButton(mEditorSheet, design.caption(), design.picture());
        anchors.place(button, {design.left, toolbarTop, toolbarButtonSide, toolbarButtonSide},
                      design.locks);
        toolbar[i] = button;
    }
}

void SoundingWindow::connectHandlers() {
    for (int i = 0; i < headerRows; ++i)
        connect(mHeaderFields[i], &QLineEdit::textChanged, this,
                [this, i] { headerFieldChanged(i); });
    connect(mAloitusPopup, &QComboBox::currentIndexChanged, this,
            &SoundingWindow::aloitusPopup_Change);
    connect(mLopetusPopup, &QComboBox::currentIndexChanged, this,
            &SoundingWindow::lopetusPopup_Change);
    connect(mSyvyysPopup, &QComboBox::currentIndexChanged, this,
            &SoundingWindow::syvyysPopup_Change);
    connect(mMaalajiPopup, &QComboBox::currentIndexChanged, this,
            &SoundingWindow::maalajiPopup_Change);
    connect(mKommenttiPopup, &QComboBox::currentIndexChanged, this,
            &SoundingWindow::kommenttiPopup_Change);
    // currentIndexChanged, connected above, also fires when a refresh sets the selection.
    // activated fires only when the user chooses an entry, even the one already shown, which is
    // what the Chosen handlers need.
    connect(mAloitusPopup, &QComboBox::activated, this, &SoundingWindow::aloitusPopup_Chosen);
    connect(mLopetusPopup, &QComboBox::activated, this, &SoundingWindow::lopetusPopup_Chosen);
    connect(mMaalajiPopup, &QComboBox::activated, this, &SoundingWindow::maalajiPopup_Chosen);
    connect(mKommenttiPopup, &QComboBox::activated, this, &SoundingWindow::kommenttiPopup_Chosen);
    connect(mSyvyysText, &QLineEdit::textChanged, this, &SoundingWindow::syvyysText_TextChange);
    connect(&freeTextTimer, &QTimer::timeout, this, &SoundingWindow::syvyysText_Timer_Action);

    connect(toolbar[0], &cMetroButton::Action, this, &SoundingWindow::refresh);
    connect(toolbar[1], &cMetroButton::Action, this, &SoundingWindow::closeWindow);
    connect(toolbar[2], &cMetroButton::Action, this, &SoundingWindow::printPreview);
    connect(toolbar[3], &cMetroButton::Action, this, &SoundingWindow::showPreferences);
    connect(toolbar[4], &cMetroButton::Action, this, &SoundingWindow::save);
    connect(toolbar[5], &cMetroButton::Action, this, &SoundingWindow::showGraph);
    // The graph page has its own buttons: Refresh rereads with the graph page's wheel, Close
    // closes the window, and Info goes back to the editor page.
    connect(mGraph->refreshButton(), &cMetroButton::Action, this, &SoundingWindow::refreshGraph);
    connect(mGraph->closeButton(), &cMetroButton::Action, this, &SoundingWindow::closeFromGraph);
    connect(mGraph->infoButton(), &cMetroButton::Action, this, &SoundingWindow::showEditor);
}
