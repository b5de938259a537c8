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
        TestSeams seams;
        WindowsCleanedUp cleanup;
        mainWindow();
        SoundingOnDisk sounding(seams, fieldworkSounding(1, 30));
        SoundingWindow* window = sounding.openWindow();
        GraphPage* graph = window->graph();
        QCOMPARE(graph->graphWheel(), window->graphWheel());
        QVERIFY(graph->chart());
        QCOMPARE(graph->chart()->layers.front().data.size(), 30);
        QCOMPARE(graph->CheckLayer(0)->text(), QStringLiteral("Force (kN)"));

        // The page follows the window; the chart follows the canvas.
        window->graphButton()->Action();
        QCOMPARE(window->pages()->currentWidget(), window->graphPage());
        window->resize(1200, 700);
        QCOMPARE(graph->graphMBS()->size(), QSize(1200, 585));
        QCOMPARE(graph->chart()->size, QSize(1200, 585));

        graph->infoButton()->Action();
        QCOMPARE(window->pages()->currentIndex(), 0);
    }

    void xAxisChoiceOpensTheNextWindow() {
        TestSeams seams;
        WindowsCleanedUp cleanup;
        mainWindow(); // its opening loads the preferences
        SoundingOnDisk sounding(seams, fieldworkSounding(1));
        SoundingWindow* first = sounding.openWindow();
        QVERIFY(first->graph()->xButton(0)->isChecked());
        first->graph()->xButton(1)->click();

        SoundingWindow* second = sounding.openWindow();
        QVERIFY(second->graph()->xButton(1)->isChecked());
        QCOMPARE(second->graph()->chart()->xAxis.title, QStringLiteral("Time (s)"));
    }
};

QTEST_MAIN(GraphInWindowTest)
#include "tst_graphinwindow.moc"
