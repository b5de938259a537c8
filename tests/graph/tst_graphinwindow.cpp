/*
 * Checks the graph page as a sounding window hosts it. The page shares the window's graph wheel
 * and draws a chart of all 30 rows of the opened sounding. It follows the window's size through
 * its canvas, and is entered through the window's graph button and left through its own info
 * button. A second test shows that an x-axis choice made on one window's page is already selected,
 * and drawn, in the next window opened.
 */
#include "../sounding/soundingwindows.h"
#include "core/easyprefs.h"
#include "graph/graphcanvas.h"
#include "graph/graphpage.h"
#include "widgets/cmetrobutton.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

// The chart on the graph page of a sounding window.
class GraphInWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void refreshDrawsTheChart() {
        OpenedSoundingWindow opened(fieldworkSounding(1, 30));
        GraphPage* graph = opened.window->graph();
        QCOMPARE(graph->graphWheel(), opened.window->graphWheel());
        QVERIFY(graph->chart());
        QCOMPARE(graph->chart()->layers.front().data.size(), 30);
        QCOMPARE(graph->CheckLayer(0)->text(), QStringLiteral("Force (kN)"));

        // The page follows the window; the chart follows the canvas.
        opened.window->graphButton()->Action();
        QCOMPARE(opened.window->pages()->currentWidget(), opened.window->graphPage());
        opened.window->resize(1200, 700);
        QCOMPARE(graph->graphMBS()->size(), QSize(1200, 585));
        QCOMPARE(graph->chart()->size, QSize(1200, 585));

        graph->infoButton()->Action();
        QCOMPARE(opened.window->pages()->currentIndex(), 0);
    }

    void xAxisChoiceOpensTheNextWindow() {
        OpenedSoundingWindow opened(fieldworkSounding(1));
        QVERIFY(opened.window->graph()->xButton(0)->isChecked());
        opened.window->graph()->xButton(1)->click();

        SoundingWindow* second = opened.openWindow();
        QVERIFY(second->graph()->xButton(1)->isChecked());
        QCOMPARE(second->graph()->chart()->xAxis.title, QStringLiteral("Time (s)"));
    }
};

QTEST_MAIN(GraphInWindowTest)
#include "tst_graphinwindow.moc"
