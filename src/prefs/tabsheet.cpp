#include "prefs/tabsheet.h"

#include <QEvent>

TabSheet::TabSheet(QWidget* tabPage, QWidget* tabPanel)
    : QWidget(tabPage)
    , page(tabPage)
    , panel(tabPanel) {
    // The panel places its pages inside a holder of its own: either may move or be resized.
    page->installEventFilter(this);
    if (page->parentWidget())
        page->parentWidget()->installEventFilter(this);
    panel->installEventFilter(this);
    followPanel();
}

bool TabSheet::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
        followPanel();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void TabSheet::followPanel() {
    setGeometry(QRect(-page->mapTo(panel, QPoint(0, 0)), panel->size()));
}
