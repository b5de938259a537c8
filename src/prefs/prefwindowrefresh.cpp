/*
 * tRefresh announces an export-option change through one shared announcer.
 */
#include "prefs/prefwindow.h"

void PrefWindow::tRefresh() {
    Q_EMIT prefWindowAnnouncer().exportOptionChanged();
}

PrefWindowAnnouncer& prefWindowAnnouncer() {
    static PrefWindowAnnouncer announcer;
    return announcer;
}
