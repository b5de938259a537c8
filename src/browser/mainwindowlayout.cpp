/*
 * Builds the main window's widgets at fixed positions in a 664 by 522 design layout and hands each
 * to the anchors object, which keeps the chosen edges fixed as the window is resized. The anchors
 * object is created first, because every later placement goes through it. Labels come from one
 * helper that sets their font, colour and alignment. The header panel is built as pairs of caption
 * and value labels, and the toolbar is built from a table of designs.
 */
#include "browser/joblistbox.h"
#include "browser/mainwindow.h"
#include "core/kielet.h"
#include "widgets/anchors.h"
#include "widgets/busywheel.h"
#include "widgets/cmetrobutton.h"
#include "widgets/iconset.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The reference size for every design rectangle below, and also the window's starting size.
const QSize designSize(664, 522);
const QSize smallestSize(600, 480);
constexpr int maximumSide = 32000;

const QColor labelBlue(0x00, 0x72, 0xE5);

constexpr int toolbarCaptionSize = 20;

// One toolbar button: its caption, its icon, its rectangle in the design layout, and the window
// edges it keeps its distance to.
struct ToolbarDesign {
    QString caption;
    QPixmap icon;
    QRect rect;
    Anchors::Locks locks;
};

enum class LabelStyle { Caption, Value, Title };

// Every label is blue and cannot be selected or clicked into; only titles are centred
// horizontally.
QLabel* newLabel(QWidget* window, LabelStyle style, const QString& text) {
    auto* label = new QLabel(text, window);
    QFont font = label->font();
    switch (style) {
    case LabelStyle::Caption:
        font.setPixelSize(14);
        font.setItalic(true);
        break;
    case LabelStyle::Value:
        font.setPixelSize(16);
        font.setBold(true);
        break;
    case LabelStyle::Title:
        font.setPixelSize(20);
        font.setBold(true);
        break;
    }
    label->setFont(font);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, labelBlue);
    label->setPalette(colours);
    label->setAlignment((style == LabelStyle::Title ? Qt::AlignHCenter : Qt::AlignLeft) |
                        Qt::AlignVCenter);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

} // namespace

void MainWindow::CreateControls() {
    setWindowTitle(QStringLiteral("VornU-Viewer"));
    resize(designSize);
    setMinimumSize(smallestSize);
    setMaximumSize(maximumSide, maximumSide);
    // Must exist before the first place() call; rectangles are read against the design size.
    anchors = new Anchors(this, designSize);
    using A = Anchors;

    mBusyWheel = new BusyWheel(this);
    // Locked right and bottom, so the wheel keeps its distance to the window's bottom-right corner
    // as the window grows.
    anchors->place(mBusyWheel, {476, 494, 16, 16}, A::Right | A::Bottom);
    mBusyWheel->hide();

    // The lambda reads `online` each time it is called, so the list always sees the current value.
    mJobList = new JobListBox(
        rows, [this] { return online; }, this);
    // Locked on all four edges, so the list stretches both ways with the window.
    anchors->place(mJobList, {212, 32, 240, 484}, A::Left | A::Top | A::Right | A::Bottom);
    setUpJobList();

    const std::array<QString, headerLines> captions{
        Kielet::loc_projectname(), Kielet::loc_jobnumber(),     Kielet::loc_pointnumber(),
        Kielet::loc_user(),        Kielet::loc_machinenumber(), Kielet::loc_date()};
    // Each pair sits 40 pixels below the last, with the value 20 lower and 20 further right than
    // its caption; row 2, for example, has its caption at y 322 and its value at y 342.
    for (int i = 0; i < headerLines; ++i) {
        mHeaderCaptions[i] = newLabel(this, LabelStyle::Caption, captions[i]);
        anchors->place(mHeaderCaptions[i], {474, 242 + 40 * i, 180, 20}, A::Right | A::Bottom);
        infoLabels[i] = newLabel(this, LabelStyle::Value, QString());
        anchors->place(infoLabels[i], {494, 262 + 40 * i, 160, 20}, A::Right | A::Bottom);
    }

    mTitleLabel = newLabel(this, LabelStyle::Title, Kielet::loc_jobpoint());
    anchors->place(mTitleLabel, {212, 0, 240, 32}, A::Left | A::Top | A::Right);

    // The first six buttons stack down the left, 86 pixels apart (80 tall plus a 6 gap). The last
    // two sit at the top right.
    const std::array<ToolbarDesign, toolbarButtons> toolbarDesign{{
        {Kielet::loc_refresh(), icons::refresh(), {6, 6, 200, 80}, A::Left | A::Top},
        {Kielet::loc_open(), icons::open(), {6, 92, 200, 80}, A::Left | A::Top},
        {Kielet::loc_read(), icons::read(), {6, 178, 200, 80}, A::Left | A::Top},
        {Kielet::loc_export(), icons::export_(), {6, 264, 200, 80}, A::Left | A::Top},
        {Kielet::loc_delete(), icons::delete_(), {6, 350, 200, 80}, A::Left | A::Top},
        {Kielet::loc_print(), icons::print(), {6, 436, 200, 80}, A::Left | A::Top},
        {Kielet::loc_config(), icons::settings(), {458, 6, 200, 80}, A::Top | A::Right},
        {Kielet::loc_browse(), icons::browse(), {458, 92, 200, 80}, A::Top | A::Right},
    }};
    for (int i = 0; i < toolbarButtons; ++i) {
        const ToolbarDesign& design = toolbarDesign[i];
        auto* button = new cMetroButton(this);
        button->setCaption(design.caption);
        // The same pixmap is used for both states.
        button->disabledIcon = design.icon;
        button->enabledIcon = design.icon;
        button->captionSize = toolbarCaptionSize;
        button->typeSquare = false;
        anchors->place(button, design.rect, design.locks);
        toolbar[i] = button;
    }

    // Starts hidden. Not auto-default, so it does not become the default button when it takes
    // focus.
    mPastedTextButton = new QPushButton(QStringLiteral("Tuo raaka-data"), this);
    anchors->place(mPastedTextButton, {458, 184, 200, 20}, A::Top | A::Right);
    mPastedTextButton->setAutoDefault(false);
    mPastedTextButton->hide();
}
