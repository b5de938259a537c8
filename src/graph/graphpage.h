#pragma once

#include "graph/chartrecipe.h"
#include "graph/chartviewport.h"
#include "record/kairaus.h"

#include <QObject>
#include <QSize>

#include <array>
#include <memory>

class Anchors;
class BusyWheel;
class GraphCanvas;
class QCheckBox;
class QGroupBox;
class QRadioButton;
class QScrollBar;
class QWidget;
class cMetroButton;

// The graph page of a sounding window: the chart canvas with its scroll bar, the toolbar of
// refresh, close, zoom and info buttons, the x-axis choice, the five series switches and the busy
// wheel, created on the page at their designed places. The page draws its sounding's chart and
// handles its own controls: zoom, panning, the x-axis choice (remembered in the preferences) and
// the series switches each draw the chart anew. Refresh, close and info are the window's commands;
// it connects their buttons itself.
class GraphPage : public QObject {
    Q_OBJECT

public:
    // The window's designed size, for which the page's places are given.
    static constexpr QSize designSize{1000, 630};
    static constexpr int seriesSwitches = 5;

    // Creates the controls on `page`, which lies at the window's top left and follows its size.
    explicit GraphPage(QWidget* page);

    // The sounding whose chart the page draws; none draws nothing.
    void setSounding(KairausPtr record);
    // Selects x-axis member 0 (depth) or 1 (time) without storing the choice or drawing.
    void selectXAxis(int index);
    // Selects the x axis the preferences hold, as a new window starts with.
    void selectStoredXAxis();

    // Draws the chart anew, fits the scroll bar to it and repaints: the window's refresh.
    void drawGraph();

    int zoom() const { return viewport.zoom(); }
    // The chart last drawn; none before the first drawing with a sounding.
    const chart::Recipe* chart() const { return pic.get(); }

    GraphCanvas* graphMBS() const { return canvas; }
    QScrollBar* HScrollBar() const { return scrollBar; }
    cMetroButton* refreshButton() const { return toolbar[0]; } // refresh
    cMetroButton* closeButton() const { return toolbar[1]; }   // close
    cMetroButton* zoomInButton() const { return toolbar[2]; }  // zoom in
    cMetroButton* zoomOutButton() const { return toolbar[3]; } // zoom out
    cMetroButton* zoomFitButton() const { return toolbar[4]; } // zoom 1/1
    cMetroButton* infoButton() const { return toolbar[5]; }    // info
    QGroupBox* xAxisBox() const { return mXAxisBox; }
    // The x-axis members 0 and 1 and the series switches 0 to 4; null for another index.
    QRadioButton* xButton(int index) const;
    QCheckBox* CheckLayer(int index) const;
    BusyWheel* graphWheel() const { return mGraphWheel; }

    void zoomIn();
    void zoomOut();
    void zoomFit();
    void xButton_Action(int index);
    void CheckLayer_Action();
    bool graphMBS_MouseDown(int x);
    void graphMBS_MouseDrag(int x);
    void graphMBS_MouseUp(int x);
    void HScrollBar_ValueChanged(int value);

private:
    void createToolbar();
    void createChoices();
    void purheGraph();
    void updateScrollRange();
    void showScrollBar(bool shown);

    KairausPtr sounding;
    ChartViewport viewport;
    std::shared_ptr<const chart::Recipe> pic;
    Anchors* anchors;
    GraphCanvas* canvas;
    QScrollBar* scrollBar;
    std::array<cMetroButton*, 6> toolbar{};
    QGroupBox* mXAxisBox = nullptr;
    std::array<QRadioButton*, 2> xButtons{};
    std::array<QCheckBox*, seriesSwitches> checkLayers{};
    BusyWheel* mGraphWheel = nullptr;
    bool zoomResizing = false; // the zoom is changing the canvas's height
};
