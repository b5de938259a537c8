/*
 * Builds the graph page's controls at places given in the 1000×630 design, which Anchors scales
 * and pins to the page's edges, and keeps the shown chart in step with them. Each change of
 * sounding view ends in drawGraph: purheGraph builds a shared chart::Recipe from the sounding and
 * the current controls, then the scroll range is fitted and the canvas repainted. ChartViewport
 * holds the zoom and the drag state; the scroll bar's value is the scroll position that both
 * panning and the bar itself set. While showScrollBar resizes the canvas, zoomResizing stops the
 * resize handler from drawing a second time.
 */
#include "graph/graphpage.h"

#include "core/easyprefs.h"
#include "core/kielet.h"
#include "core/seams.h"
#include "graph/chartbuilder.h"
#include "graph/graphcanvas.h"
#include "widgets/anchors.h"
#include "widgets/busywheel.h"
#include "widgets/cmetrobutton.h"
#include "widgets/iconset.h"
#include "widgets/scalefactor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace {

using A = Anchors;

// In design coordinates: the canvas takes the top 515 points, and the toolbar row begins at 520.
constexpr QRect canvasDesign{0, 0, 1000, 515};
constexpr int scrollBarHeight = 15;
// The preference under this key holds the index of the chosen x axis.
const QString xAxisKey = QStringLiteral("xaxis");

} // namespace

GraphPage::GraphPage(QWidget* page)
    : QObject(page),
      anchors(new Anchors(page, designSize)) {
    createToolbar();
    createChoices();

    canvas = new GraphCanvas(page);
    anchors->place(canvas, canvasDesign, A::Left | A::Top | A::Right | A::Bottom);
    canvas->mouseDown = [this](int x) { return graphMBS_MouseDown(x); };
    canvas->mouseDrag = [this](int x) { graphMBS_MouseDrag(x); };
    canvas->mouseUp = [this](int x) { graphMBS_MouseUp(x); };
    connect(canvas, &GraphCanvas::resized, this, [this] {
        // Without a sounding there is nothing to draw; while a zoom changes the height, the zoom
        // command draws once afterwards instead.
        if (sounding && !zoomResizing)
            drawGraph();
    });

    // The scroll bar takes the band along the canvas's bottom that the canvas gives up while the
    // chart is zoomed.
    scrollBar = new QScrollBar(Qt::Horizontal, page);
    // The band starts at 515 − 15 = 500, the canvas's last 15 points, which showScrollBar takes
    // from the canvas.
    anchors->place(scrollBar,
                   {0, canvasDesign.bottom() + 1 - scrollBarHeight, canvasDesign.width(),
                    scrollBarHeight},
                   A::Left | A::Right | A::Bottom);
    // An empty range until the first drawing sets the maximum.
    scrollBar->setRange(0, 0);
    scrollBar->setSingleStep(1);
    scrollBar->setPageStep(20);
    scrollBar->setTracking(true);
    scrollBar->hide();
    connect(scrollBar, &QScrollBar::valueChanged, this, &GraphPage::HScrollBar_ValueChanged);

    // Tab order: the scroll bar, the x-axis choice, the series switches (the canvas, the wheel
    // and the toolbar buttons take no focus).
    QWidget* previous = scrollBar;
    for (QWidget* next : {static_cast<QWidget*>(xButtons[0]), static_cast<QWidget*>(xButtons[1])}) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    }
    for (QCheckBox* next : checkLayers) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

void GraphPage::createToolbar() {
    QWidget* page = qobject_cast<QWidget*>(parent());
    struct Design {
        QString caption;
        QPixmap icon;
        int left;
        Anchors::Locks locks;
    };
    // The order fixes the toolbar indices that the accessors use: 0 refresh to 5 info. Only info
    // is pinned to the right edge.
    const std::array<Design, 6> designs{{
        {Kielet::loc_refresh(), icons::refresh(), 14, A::Left | A::Bottom},
        {Kielet::loc_close(), icons::close(), 120, A::Left | A::Bottom},
        {Kielet::loc_zoomin(), icons::zoomin(), 226, A::Left | A::Bottom},
        {Kielet::loc_zoomout(), icons::zoomout(), 332, A::Left | A::Bottom},
        {Kielet::loc_zoom(), icons::zoom1(), 438, A::Left | A::Bottom},
        {Kielet::loc_info(), icons::info(), 889, A::Right | A::Bottom},
    }};
    for (std::size_t i = 0; i < designs.size(); ++i) {
        cMetroButton* button = squareToolbarButton(page, designs[i].caption, designs[i].icon);
        anchors->place(button, {designs[i].left, 520, 100, 100}, designs[i].locks);
        toolbar[i] = button;
    }
    // Refresh, close and info are left for the window to connect.
    connect(toolbar[2], &cMetroButton::Action, this, &GraphPage::zoomIn);
    connect(toolbar[3], &cMetroButton::Action, this, &GraphPage::zoomOut);
    connect(toolbar[4], &cMetroButton::Action, this, &GraphPage::zoomFit);

    mGraphWheel = new BusyWheel(page);
    anchors->place(mGraphWheel, {861, 602, 16, 18}, A::Right | A::Bottom);
    mGraphWheel->hide();
}

void GraphPage::createChoices() {
    QWidget* page = qobject_cast<QWidget*>(parent());
    mXAxisBox = new QGroupBox(Kielet::loc_xaxel(), page);
    anchors->place(mXAxisBox, {546, 520, 108, 100}, A::Left | A::Bottom);
    auto* group = new QButtonGroup(this);
    const std::array<QString, 2> captions{QStringLiteral("(m)"), QStringLiteral("(s)")};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QRadioButton(captions[std::size_t(i)], mXAxisBox);
        // Places inside the group box, given in page coordinates by the design.
        anchors->place(button, {566 - 546, 548 + 35 * i - 520, 48, 20}, {});
        group->addButton(button, i);
        xButtons[std::size_t(i)] = button;
    }
    // The depth axis is chosen until selectXAxis or selectStoredXAxis says otherwise.
    xButtons[0]->setChecked(true);
    connect(group, &QButtonGroup::idClicked, this, &GraphPage::xButton_Action);

    // Switches stack 20 points apart from 520; each stays hidden until a chart shows its series.
    for (int i = 0; i < seriesSwitches; ++i) {
        auto* box = new QCheckBox(page);
        anchors->place(box, {666, 520 + 20 * i, 190, 20}, A::Left | A::Right | A::Bottom);
        box->setChecked(true);
        box->hide();
        // clicked comes from the user, not from setChecked, so drawing sets no redraw loop going.
        connect(box, &QCheckBox::clicked, this, &GraphPage::CheckLayer_Action);
        checkLayers[std::size_t(i)] = box;
    }
}

QRadioButton* GraphPage::xButton(int index) const {
    // Any index outside 0 or 1 gives null rather than reading past the array.
    return index >= 0 && index < int(xButtons.size()) ? xButtons[std::size_t(index)] : nullptr;
}

QCheckBox* GraphPage::CheckLayer(int index) const {
    return index >= 0 && index < seriesSwitches ? checkLayers[std::size_t(index)] : nullptr;
}

// Nothing is drawn until drawGraph.
void GraphPage::setSounding(KairausPtr record) {
    sounding = std::move(record);
}

void GraphPage::selectXAxis(int index) {
    if (QRadioButton* button = xButton(index))
        button->setChecked(true);
}

void GraphPage::selectStoredXAxis() {
    // Only a stored 1 chooses the time axis; the stored text is left as it is.
    selectXAxis(EasyPrefs::GetPrefNumber(xAxisKey, 0) == 1 ? 1 : 0);
}

void GraphPage::drawGraph() {
    purheGraph();
    // With no chart yet there is no width to fit the scroll bar to.
    if (!pic)
        return;
    updateScrollRange();
    canvas->update();
}

// Builds the chart of the sounding for the canvas, the zoom, the scale factor, the x-axis choice
// and the switches, and shows the switches of its series. Without a sounding nothing is built.
void GraphPage::purheGraph() {
    if (!sounding)
        return;
    chart::BuildInputs inputs;
    inputs.canvas = canvas->size();
    inputs.zoom = viewport.zoom();
    inputs.scaleFactor = seams::get<ScaleFactor>().of(*canvas);
    // The depth button decides between a depth and a time chart.
    inputs.depthChart = xButtons[0]->isChecked();
    for (std::size_t i = 0; i < checkLayers.size(); ++i)
        inputs.switchOn[i] = checkLayers[i]->isChecked();
    auto recipe = std::make_shared<chart::Recipe>(chart::build(*sounding, inputs));
    // Captions and visibility come from the built chart, so switches follow the series it has.
    for (std::size_t i = 0; i < checkLayers.size(); ++i) {
        checkLayers[i]->setVisible(recipe->switches[i].visible);
        checkLayers[i]->setText(recipe->switches[i].caption);
    }
    // The page and the canvas share the same recipe.
    pic = std::move(recipe);
    canvas->setChart(pic);
}

void GraphPage::updateScrollRange() {
    const int chartWidth = pic->size.width();
    scrollBar->setMaximum(ChartViewport::scrollMaximum(chartWidth, canvas->width()));
    // A chart no wider than the canvas has nothing to pan, so the bar is disabled.
    scrollBar->setEnabled(chartWidth > canvas->width());
    // Setting the maximum may move the bar's value, so the canvas takes the value now held.
    canvas->setScrollValue(scrollBar->value());
}

// Shows the scroll bar in the band along the canvas's bottom, or gives the band back.
void GraphPage::showScrollBar(bool shown) {
    // Asking the bar, not the canvas, keeps a repeated call from changing the height twice.
    if (scrollBar->isVisibleTo(scrollBar->parentWidget()) == shown)
        return;
    QRect rect = anchors->geometry(canvas);
    // The canvas loses the 15-point band when the bar shows and gets it back when it hides.
    rect.setHeight(rect.height() + (shown ? -scrollBarHeight : scrollBarHeight));
    {
        // The zoom command draws the chart for the new height itself, once.
        const QScopedValueRollback<bool> resizing(zoomResizing, true);
        // The flag is reset when the block ends, even if this call throws.
        anchors->setGeometry(canvas, rect);
    }
    scrollBar->setVisible(shown);
}

void GraphPage::zoomIn() {
    viewport.zoomIn();
    showScrollBar(true);
    drawGraph();
}

void GraphPage::zoomOut() {
    viewport.zoomOut();
    // The bar goes only when zooming out reaches the smallest zoom.
    if (viewport.zoom() == ChartViewport::smallestZoom)
        showScrollBar(false);
    drawGraph();
}

void GraphPage::zoomFit() {
    viewport.zoomOneToOne();
    showScrollBar(false);
    drawGraph();
}

void GraphPage::xButton_Action(int index) {
    // The choice is stored before drawing, so a new window starts with it.
    EasyPrefs::SetPrefNumber(xAxisKey, index);
    drawGraph();
}

void GraphPage::CheckLayer_Action() {
    drawGraph();
}

bool GraphPage::graphMBS_MouseDown(int x) {
    // The viewport notes where the drag started and at which scroll value, and answers whether it
    // starts.
    return viewport.press(x, scrollBar->value());
}

void GraphPage::graphMBS_MouseDrag(int x) {
    // Setting the bar's value moves the canvas through HScrollBar_ValueChanged.
    scrollBar->setValue(viewport.dragTo(x, scrollBar->maximum()));
}

void GraphPage::graphMBS_MouseUp(int x) {
    // The release pans to its own position as a last drag step.
    scrollBar->setValue(viewport.dragTo(x, scrollBar->maximum()));
}

void GraphPage::HScrollBar_ValueChanged(int value) {
    canvas->setScrollValue(value);
}
