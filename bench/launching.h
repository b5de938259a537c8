#pragma once

// What the start-up figures share: the built program launched with a home folder of its own, and
// the X display watched for its windows.

#include <QByteArray>
#include <QProcess>
#include <QString>

#include <xcb/xcb.h>

#include <memory>
#include <vector>

// Watches the X display for top-level windows being mapped.
class MapWatch {
public:
    MapWatch();

    bool connected() const { return !xcb_connection_has_error(connection.get()); }

    // Waits until a window that is not a pop-up is mapped, with `titlePart` in its title when
    // one is given (windows of other titles are passed over); false after the time-out.
    bool waitForMap(int timeoutMs, const QString& titlePart = QString());

    // Forgets the events that came so far.
    void drain();

private:
    // Whether the title of the window, or of a window within it, contains `part`: a window
    // manager maps the frame it puts around the program's window, which holds the title.
    bool titleContains(xcb_window_t window, const QByteArray& part);
    QByteArray title(xcb_window_t window);

    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection;
    xcb_window_t root = 0;
    xcb_atom_t netWmName = XCB_ATOM_NONE;
};

// The program's environment with a home folder of its own, whose Documents folder holds the data
// folder (the season's own, linked, or none: the program makes an empty one).
QProcessEnvironment homeEnvironment(bool season);

// The built program in `environment`, its output dropped.
void prepareLaunch(QProcess& program, const QProcessEnvironment& environment);

double median(std::vector<double> values);
