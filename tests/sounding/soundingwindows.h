#pragma once

#include "browser/mainwindow.h"
#include "core/timerintervals.h"
#include "openwindows.h"
#include "prefs/prefwindow.h"
#include "sounding/soundingwindow.h"
#include "testseams.h"

#include <QApplication>
#include <QDir>
#include <QList>
#include <QTest>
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

// The header lines of the fieldwork fixture, 0 to 12; 13 to 19 are empty.
inline const QStringList fieldworkHeader{QStringLiteral("Ratapiha, etelä"),
                                         QStringLiteral("4021"),
                                         QStringLiteral("17"),
                                         QStringLiteral("MV"),
                                         QStringLiteral("6701234.50"),
                                         QStringLiteral("25498765.25"),
                                         QStringLiteral("12.40"),
                                         QStringLiteral("150"),
                                         QStringLiteral("15.6.2026"),
                                         QStringLiteral("77"),
                                         QStringLiteral("12"),
                                         QStringLiteral("K. Aho"),
                                         QStringLiteral("M. Virta")};

// One raw data line of the usual fixed layout: 103 characters, the soil code in columns 99-100,
// the comment code in 102, the free text from 104 on.
inline QByteArray fixedDataLine(int depthCm, int method, bool exported, int soil, int comment,
                                const QByteArray& freeText = {}) {
    return QStringLiteral("%1,0456,0912,0123,0246,0000,0000,0000,%2,0,0,%3,1,0012,003,000,+0000,"
                          "+0000,0000,0000,0000,0000,0,%4,%5,")
               .arg(depthCm, 5, 10, QLatin1Char('0'))
               .arg(method)
               .arg(exported ? 1 : 0)
               .arg(soil, 2, 10, QLatin1Char('0'))
               .arg(comment)
               .toLatin1() +
           freeText;
}

// A sounding of `method` as the field leaves it: the fieldwork header, `rows` data rows 20 cm
// apart from 0.20 m, every second one flagged for the export, no annotation yet, and start code
// 2 and stop code 5.
inline QByteArray fieldworkSounding(int method, int rows = 6) {
    QByteArray text;
    for (int line = 0; line < 20; ++line)
        text += (line < fieldworkHeader.size() ? fieldworkHeader[line].toUtf8() : QByteArray()) +
                "\r\n";
    for (int row = 0; row < rows; ++row)
        text += fixedDataLine(20 * (row + 1), method, row % 2 == 0, 0, 0) + "\r\n";
    return text + "2,5\r\n";
}

// The sounding windows open now.
inline QList<SoundingWindow*> openSoundingWindows() {
    QList<SoundingWindow*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<SoundingWindow*>(widget))
            windows << window;
    }
    return windows;
}

// Deletes every window a test left: sounding windows, the main window and the preferences window,
// which the sounding window's refresh reaches through the main window.
class WindowsCleanedUp {
public:
    WindowsCleanedUp() = default;
    ~WindowsCleanedUp() { deleteOpenWindows(); }
    WindowsCleanedUp(const WindowsCleanedUp&) = delete;
    WindowsCleanedUp& operator=(const WindowsCleanedUp&) = delete;
};

// A sounding file in the test's Documents folder and a record read from it, as the browser
// holds it.
class SoundingOnDisk {
public:
    inline static const QString usualName = QStringLiteral("7_1_a.vornu");

    SoundingOnDisk(const TestSeams& seams, const QByteArray& bytes, const QString& name = usualName)
        : path(QDir(seams.folders.documentsFolder()).filePath(name)) {
        writeBytes(path, bytes);
        record->setFName(name);
        record->localFile = path;
        QVERIFY(record->getFileLocal());
    }

    // A new window on the record, shown as the browser shows it.
    SoundingWindow* openWindow() const {
        auto* window = new SoundingWindow;
        window->setOKairaus(record);
        window->show();
        return window;
    }

    // The window becomes the active window.
    static void activate(SoundingWindow& window) {
        QEvent activation(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&window, &activation);
    }

    QString path;
    KairausPtr record = std::make_shared<Kairaus>();
};

// The test's seams, and the deletion at its end of every window left open, while the seams are
// still in place.
struct SeamsAndCleanup {
    TestSeams seams;
    WindowsCleanedUp cleanup;
};

// The start of a test on a sounding window: the test's seams, a sounding file in its Documents
// folder read into a record, and a window opened on the record as the browser opens it.
struct OpenedSoundingWindow : SeamsAndCleanup, SoundingOnDisk {
    explicit OpenedSoundingWindow(const QByteArray& bytes, const QString& name = usualName)
        : SoundingOnDisk(seams, bytes, name)
        , window(openWindow()) {}

    SoundingWindow* window;
};

// Timers run at a tenth of their designed interval.
class QuickTimers final : public TimerIntervals {
public:
    std::chrono::milliseconds of(std::chrono::milliseconds designed) const override {
        return designed / 10;
    }
};
