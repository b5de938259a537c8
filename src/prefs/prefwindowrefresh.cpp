#include "prefs/prefwindow.h"
#include "sounding/datawindow.h"

#include <QApplication>

void PrefWindow::tRefresh() {
    // The windows open now; the rebuilds open or close none.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        auto* sounding = qobject_cast<dataWindow*>(window);
        // A sounding window whose file could not be read has no sounding to show.
        if (!sounding || !sounding->oKairaus())
            continue;
        sounding->showPreview();
    }
}
