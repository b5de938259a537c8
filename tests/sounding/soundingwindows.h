#pragma once

#include "browser/mainwindow.h"
#include "prefs/prefwindow.h"
#include "sounding/datawindow.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

// The bytes of a complete sounding file: 20 header lines (the project name first), two data rows
// and the start and stop codes, each line ended by CR LF.
inline QByteArray soundingFileBytes(const QByteArray& project) {
    QByteArray text = project + "\r\n1234\r\n5\r\n";
    for (int line = 3; line < 20; ++line)
        text += "\r\n";
    const QByteArray row = "00125,0456,0000,0123,0000,0000,0000,0000,1,0,0,1,0,0000,000,000,+0000,"
                           "+0000,0000,0000,0000,0000,0,07,0,\r\n";
    return text + row + row + "0,3\r\n";
}

// The sounding windows open now.
inline QList<dataWindow*> openSoundingWindows() {
    QList<dataWindow*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<dataWindow*>(widget))
            windows << window;
    }
    return windows;
}

// Deletes every window a test left: sounding windows, the main window and the preferences window,
// which the sounding window's refresh reaches through the main window.
class WindowsCleanedUp {
public:
    WindowsCleanedUp() = default;
    ~WindowsCleanedUp() {
        QList<QPointer<QWidget>> windows;
        for (QWidget* widget : QApplication::topLevelWidgets())
            windows << widget;
        for (const QPointer<QWidget>& window : windows)
            delete window.data();
    }
    WindowsCleanedUp(const WindowsCleanedUp&) = delete;
    WindowsCleanedUp& operator=(const WindowsCleanedUp&) = delete;
};
