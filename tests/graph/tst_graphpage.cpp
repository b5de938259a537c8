/*
 * Drives a graph page laid out at its design size through its public slots and controls, and
 * checks layout, zoom, scrolling, panning, the x-axis choice and the series switches. PageFixture
 * installs the test seams and a fixed scale factor before it builds the page, then gives it a
 * 300-row sounding and draws once, so a test starts at zoom 1 with a chart. The page keeps zoom
 * between 1 and 10. Above 1 a horizontal scroll bar appears, the canvas loses 15 rows of height,
 * and the chart is 1000 times the zoom wide at the design width. CountingScale replaces the scale
 * factor to count chart builds.
 */
#include "chartsoundings.h"
#include "core/easyprefs.h"
#include "core/seams.h"
#include "fixedscale.h"
#include "graph/chartpainter.h"
#include "graph/graphcanvas.h"
#include "graph/graphpage.h"
#include "testseams.h"
#include "widgets/anchors.h"
#include "widgets/cmetrobutton.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

namespace {

// A graph page at the window's designed size, showing a press-hammer sounding.
struct PageFixture {
    // scale sets the fixed scale factor and laji the method of the 300-row chart sounding that
    // drawGraph draws once at the end.
    explicit PageFixture(double scale = 1, qint64 laji = 1)
        : fixed(scale),
          scaleOverride(fixed) {
        EasyPrefs::InitPrefFile();
        page.resize(GraphPage::designSize);
        // The page owns graph as its Qt child, so the raw pointer needs no delete.
        graph = new GraphPage(&page);
        page.show();
        graph->setSounding(std::make_shared<Kairaus>(chartSounding(laji, 300)));
        graph->drawGraph();
    }

    // zoomFit returns to 1 first, so zoomTo(4) makes three zoomIn steps from 1 whatever the zoom
    // was before.
    void zoomTo(int zoom) {
        graph->zoomFit();
        for (int i = 1; i < zoom; ++i)
            graph->zoomIn();
    }

    // Members are constructed in this order and destroyed in reverse, so the seams and the scale
    // override exist before the page and outlive it, and fixed is built before scaleOverride takes
    // it.
    TestSeams seams;
    FixedScale fixed;
    seams::Override<ScaleFactor> scaleOverride;
    QWidget page;
    GraphPage* graph;
};

// The tests' fixed scale factor, counting the chart builds that ask for it (one each).
class CountingScale final : public ScaleFactor {
public:
    // Counts each call and always answers 1; asked is mutable because of() is const.
    double of(const QWidget&) const override {
        ++asked;
        return 1;
    }
    mutable int asked = 0;
};

// Captions of all switches in index order, with - for a switch hidden within its parent;
// isVisibleTo the parent looks only at the box's own hidden state, not at whether the page is on
// screen.
QStringList visibleCaptions(const GraphPage& graph) {
    QStringList captions;
    for (int i = 0; i < GraphPage::seriesSwitches; ++i) {
        const QCheckBox* box = graph.CheckLayer(i);
        captions << (box->isVisibleTo(box->parentWidget()) ? box->text() : QStringLiteral("-"));
    }
    return captions;
}

} // namespace

// The graph page: its controls, zoom, scrolling, panning, the x-axis choice and the switches.
class GraphPageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void controlsStandAtTheirDesignedPlaces() {
        PageFixture fixture;
        GraphPage& graph = *fixture.graph;
        // At the 1000-wide design size and zoom 1 the canvas takes the full width, and the scroll
        // bar is hidden with nothing to scroll.
        QCOMPARE(graph.graphMBS()->geometry(), QRect(0, 0, 1000, 515));
        QVERIFY(graph.HScrollBar()->isHidden());
        QCOMPARE(graph.HScrollBar()->maximum(), 0);
        QCOMPARE(graph.zoomInButton()->geometry(), QRect(226, 520, 100, 100));
        QCOMPARE(graph.infoButton()->geometry(), QRect(889, 520, 100, 100));
        QCOMPARE(graph.zoomInButton()->Caption(), QStringLiteral("Zoom In"));
        QVERIFY(graph.xButton(0)->isChecked());
        QCOMPARE(graph.CheckLayer(4)->geometry(), QRect(666, 600, 190, 20));
        // Out-of-range indexes give null, so the page has two x buttons and five switches, indexes
        // 0 to 4.
        QVERIFY(!graph.xButton(2) && !graph.CheckLayer(5) && !graph.CheckLayer(-1));

        // Growing the page by 200 across and 70 down grows the canvas the same. Zoom In keeps x
        // 226, Info stays 11 pixels from the right edge (1000-889-100 and 1200-1089-100), and both
        // drop by 70.
        fixture.page.resize(1200, 700);
        QCOMPARE(graph.graphMBS()->geometry(), QRect(0, 0, 1200, 585));
        QCOMPARE(graph.zoomInButton()->geometry(), QRect(226, 590, 100, 100));
        QCOMPARE(graph.infoButton()->geometry(), QRect(1089, 590, 100, 100));
        QCOMPARE(graph.CheckLayer(0)->geometry(), QRect(666, 590, 390, 20));
        QCOMPARE(graph.chart()->size, QSize(1200, 585)); // the chart follows the canvas
    }

    void zoomStaysWithinOneToTen() {
        PageFixture fixture;
        GraphPage& graph = *fixture.graph;
        // Twelve steps from 1 would pass 10, so zoom stops there; the shown scroll bar takes 15
        // rows, leaving 500 of 515 for a 10000-wide chart.
        for (int i = 0; i < 12; ++i)
            graph.zoomIn();
        QCOMPARE(graph.zoom(), 10);
        QVERIFY(!graph.HScrollBar()->isHidden());
        QCOMPARE(graph.graphMBS()->height(), 500);
        QCOMPARE(graph.chart()->size, QSize(10000, 500));

        const chart::Recipe* before = graph.chart();
        graph.zoomIn(); // at 10: stays, drawn anew
        QCOMPARE(graph.zoom(), 10);
        QVERIFY(graph.chart() != before);

        for (int i = 0; i < 12; ++i)
            graph.zoomOut();
        QCOMPARE(graph.zoom(), 1);
        QVERIFY(graph.HScrollBar()->isHidden());
        QCOMPARE(graph.graphMBS()->height(), 515);

        graph.zoomFit(); // at 1: nothing moves
        QCOMPARE(graph.graphMBS()->height(), 515);
        graph.zoomIn();
        graph.zoomIn();
        // zoomFit from 3 goes straight back to 1 and gives the rows back.
        graph.zoomFit();
        QCOMPARE(graph.zoom(), 1);
        QCOMPARE(graph.graphMBS()->height(), 515);

        // The height the zoom gave the canvas survives a resize.
        graph.zoomIn();
        // At zoom 2 a 700-high page gives 570, 15 under the 585 that a 1200 by 700 page gave at
        // zoom 1, the same loss as at the design size.
        fixture.page.resize(1000, 700);
        QCOMPARE(graph.graphMBS()->height(), 570);
    }

    // A zoom step draws the chart once, also the step that shows or hides the scroll bar and so
    // changes the canvas's height.
    void zoomStepDrawsOnce_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("button"); // 9 zoom in, 10 zoom out, 11 zoom 1/1
        QTest::addColumn<int>("to");
        // Rows cross the scroll bar's showing and hiding, the caps at 10 and 1, and a 1/1 step
        // from above 1.
        QTest::newRow("in from 1: the scroll bar shows") << 1 << 9 << 2;
        QTest::newRow("in from 2") << 2 << 9 << 3;
        QTest::newRow("in at 10") << 10 << 9 << 10;
        QTest::newRow("out to 1: the scroll bar hides") << 2 << 10 << 1;
        QTest::newRow("out from 3") << 3 << 10 << 2;
        QTest::newRow("1/1 from 4") << 4 << 11 << 1;
        QTest::newRow("1/1 at 1") << 1 << 11 << 1;
    }

    void zoomStepDrawsOnce() {
        QFETCH(int, from);
        QFETCH(int, button);
        PageFixture fixture;
        CountingScale counting;
        // Installed after the fixture's first draw, and before is read after zoomTo, so only the
        // one step under test is counted.
        const seams::Override<ScaleFactor> countingOverride(counting);
        GraphPage& graph = *fixture.graph;
        fixture.zoomTo(from);
        const int before = counting.asked;
        if (button == 9)
            graph.zoomIn();
        else if (button == 10)
            graph.zoomOut();
        else
            graph.zoomFit();
        QTEST(graph.zoom(), "to");
        // Exactly one scale query, so one chart build, also in rows where the scroll bar shows or
        // hides and the canvas height changes.
        QCOMPARE(counting.asked - before, 1);
        // Width is 1000 times the zoom and height is the canvas height after the step, so the
        // single build already used the new height.
        QCOMPARE(graph.chart()->size, QSize(1000 * graph.zoom(), graph.graphMBS()->height()));
    }

    void scrollRangeFollowsTheChart_data() {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("maximum");
        // The maximum is chart width less canvas width: 3000 - 1000 = 2000 at zoom 3, the same
        // with a scale factor of 2, and 0 at zoom 1.
        QTest::newRow("zoom 3, S 2") << 2.0 << 3 << 2000;
        QTest::newRow("zoom 3, S 1") << 1.0 << 3 << 2000;
        QTest::newRow("zoom 1") << 1.0 << 1 << 0;
    }

    void scrollRangeFollowsTheChart() {
        QFETCH(double, scale);
        QFETCH(int, zoom);
        PageFixture fixture(scale);
        fixture.zoomTo(zoom);
        QTEST(fixture.graph->HScrollBar()->maximum(), "maximum");
        QCOMPARE(fixture.graph->HScrollBar()->isEnabled(), zoom > 1);
    }

    void dragPansWithinTheRange_data() {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("release");
        QTest::addColumn<int>("value");
        // From a scroll value of 100 the value moves by press x minus release x. 100 + (600 - 100)
        // = 600, and 100 + (600 - 900) = -200 clamps to 0. At zoom 2 the maximum is 1000, so 100 +
        // 2600 clamps to 1000. At zoom 1 the range is 0 to 0.
        QTest::newRow("left drag scrolls right") << 3 << 100 << 600;
        QTest::newRow("clamped at 0") << 3 << 900 << 0;
        QTest::newRow("clamped at the maximum") << 2 << -2000 << 1000;
        QTest::newRow("no panning at zoom 1") << 1 << 100 << 0;
    }

    void dragPansWithinTheRange() {
        QFETCH(int, zoom);
        QFETCH(int, release);
        PageFixture fixture;
        GraphPage& graph = *fixture.graph;
        fixture.zoomTo(zoom);
        graph.HScrollBar()->setValue(100);
        GraphCanvas* canvas = graph.graphMBS();
        QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(600, 200));
        // The move to 550 lies between the two; the expected values follow from press and release
        // alone.
        QTest::mouseMove(canvas, QPoint(550, 200));
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(release, 200));
        QTEST(graph.HScrollBar()->value(), "value");
        QCOMPARE(canvas->scrollValue(), graph.HScrollBar()->value());
    }

    // The canvas shows the part of the chart at the scroll value.
    void canvasPaintsTheScrolledPart() {
        PageFixture fixture;
        GraphPage& graph = *fixture.graph;
        fixture.zoomTo(4);
        graph.HScrollBar()->setValue(1234);
        // Converted to the format renderPart is expected to give, so the two images compare pixel
        // by pixel.
        const QImage shown = graph.graphMBS()->grab().toImage().convertToFormat(
            QImage::Format_ARGB32_Premultiplied);
        // 1234 is the left edge within the 4000-wide chart, and 1000 is the canvas width.
        QCOMPARE(shown, chart::renderPart(*graph.chart(), 1234, 1000));
    }

    void xAxisChoiceIsStoredAndDrawn() {
        PageFixture fixture;
        GraphPage& graph = *fixture.graph;
        graph.xButton(1)->click();
        // Clicking stores the choice as text under xaxis, unchecks the other button, redraws with
        // the Time axis and shows the Depth switch last; with x button 0 that switch is hidden.
        QCOMPARE(EasyPrefs::GetPrefString("xaxis", ""), QStringLiteral("1"));
        QVERIFY(!graph.xButton(0)->isChecked());
        QCOMPARE(graph.chart()->xAxis.title, QStringLiteral("Time (s)"));
        QCOMPARE(visibleCaptions(graph).last(), QStringLiteral("Depth (m)"));

        graph.xButton(0)->click();
        QCOMPARE(EasyPrefs::GetPrefString("xaxis", ""), QStringLiteral("0"));
        QCOMPARE(visibleCaptions(graph).last(), QStringLiteral("-"));

        graph.selectXAxis(1); // chosen by the window: neither stored nor drawn
        QCOMPARE(EasyPrefs::GetPrefString("xaxis", ""), QStringLiteral("0"));
        QCOMPARE(graph.chart()->xAxis.title, QStringLiteral("Depth (m)"));
    }

    // A switch turned off stays off, shown or hidden, across drawings of other methods.
    void switchKeepsItsStateAcrossMethods() {
        PageFixture fixture;
        GraphPage& graph = *fixture.graph;
        QCOMPARE(visibleCaptions(graph),
                 (QStringList{"Force (kN)", "Torque (Nm)", "Rotation (rpm)", "Hits ()", "-"}));
        // Turning off the Hits switch leaves three of the four shown series as layers.
        graph.CheckLayer(3)->click();
        QCOMPARE(graph.chart()->layers.size(), std::size_t(3));

        // A laji 4 sounding of 50 rows shows three switches and hides the last two, while switch 3
        // stays unchecked though hidden.
        graph.setSounding(std::make_shared<Kairaus>(chartSounding(4, 50)));
        graph.drawGraph();
        QCOMPARE(visibleCaptions(graph),
                 (QStringList{"Cone friction (kN)", "Skin friction (kN)",
                              "Pore water pressure (bar)", "-", "-"}));
        QVERIFY(!graph.CheckLayer(3)->isChecked());

        graph.xButton(1)->click(); // the CPTU depth series uses switch 3, which is off
        QCOMPARE(visibleCaptions(graph).at(3), QStringLiteral("Depth (m)"));
        // Still three layers, because the depth series is left out while its switch is off.
        QCOMPARE(graph.chart()->layers.size(), std::size_t(3));
    }

    void nothingIsDrawnWithoutASounding() {
        // Built by hand without PageFixture, so no sounding is ever set; drawing, zooming and a
        // switch click must leave no chart and an all-gray canvas.
        TestSeams seams;
        QWidget page;
        page.resize(GraphPage::designSize);
        auto* graph = new GraphPage(&page);
        graph->drawGraph();
        graph->zoomIn();
        graph->CheckLayer(0)->click();
        QVERIFY(!graph->chart());
        QVERIFY(graph->graphMBS()->grab().toImage().allGray());
    }
};

QTEST_MAIN(GraphPageTest)
#include "tst_graphpage.moc"
