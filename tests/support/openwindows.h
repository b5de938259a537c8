#pragma once

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

// Deletes every window a test left open. Only windows without a parent widget are deleted, each
// with all it owns: a window that has a parent, such as a combo box's pop-up frame, goes with
// that parent, which would otherwise be left to hide a frame already deleted.
inline void deleteOpenWindows() {
    QList<QPointer<QWidget>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->parentWidget())
            windows << widget;
    }
    for (const QPointer<QWidget>& window : windows)
        delete window.data();
}
