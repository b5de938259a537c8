#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

// Runs the event loop, waiting for events without sleeping in between, until `done` holds; false
// when that takes longer than a minute.
template <typename Predicate> bool runEventsUntil(Predicate done) {
    QElapsedTimer clock;
    clock.start();
    // Wakes the loop now and then, so a stall ends in a failure rather than a hang.
    QTimer wakeUp;
    wakeUp.start(100);
    while (!done()) {
        if (clock.elapsed() > 60000)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}
