/*
 * Watches the X display through an xcb connection for top-level windows being mapped, and prepares
 * the environments and process settings for launching the viewer. MapWatch subscribes to the root
 * window's substructure events when it is built. waitForMap then reads events until a matching map
 * arrives or the time runs out. drain throws away events left over between launches, so a later
 * wait does not see an earlier window. median picks the middle of a sorted copy.
 */
#include "launching.h"

#include "benchfixtures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <poll.h>

#include <algorithm>
#include <cstdlib>

namespace {

// Replies of the X connection, freed with std::free.
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// Ties an xcb reply to std::free; a null reply, as an xcb call gives on error, yields an empty
// pointer that tests false.
template <typename Reply> ReplyPtr<Reply> owned(Reply* reply) {
    return ReplyPtr<Reply>(reply, std::free);
}

} // namespace

MapWatch::MapWatch()
    : connection(xcb_connect(nullptr, nullptr), xcb_disconnect) {
    if (xcb_connection_has_error(connection.get()))
        return;
    root = xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data->root;
    // Substructure notification on the root reports maps of the root's children, that is, every
    // top-level window, without selecting events on each window.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection.get(), root, XCB_CW_EVENT_MASK, &mask);
    // The length passed is sizeof name - 1, so the terminating NUL is not part of the atom's name.
    const char name[] = "_NET_WM_NAME";
    const auto atom = owned(xcb_intern_atom_reply(
        connection.get(), xcb_intern_atom(connection.get(), 0, sizeof name - 1, name), nullptr));
    if (atom)
        netWmName = atom->atom;
    // Flushing sends the subscription now, so it is in effect before the first launch starts.
    xcb_flush(connection.get());
}

bool MapWatch::waitForMap(int timeoutMs, const QString& titlePart) {
    const QByteArray part = titlePart.toUtf8();
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < timeoutMs) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection.get())) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            // Masking with 0x7f clears the bit that marks events sent by SendEvent.
            // Override-redirect windows such as menus do not count, and an empty title part
            // accepts any other map.
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                                !map->override_redirect &&
                                (part.isEmpty() || titleContains(map->window, part));
            // Every event read is freed and consumed, matching or not, so a rejected map is never
            // seen again.
            std::free(event);
            if (mapped)
                return true;
        }
        pollfd display{xcb_get_file_descriptor(connection.get()), POLLIN, 0};
        // Sleeps until the connection has data or the time left ends; with a 10,000 ms timeout and
        // 3,200 ms gone, it waits at most 6,800 ms.
        poll(&display, 1, int(timeoutMs - waited.elapsed()));
    }
    return false;
}

void MapWatch::drain() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection.get()))
        std::free(event);
}

bool MapWatch::titleContains(xcb_window_t window, const QByteArray& part) {
    // The title may sit on a descendant rather than on the mapped window itself, as when a window
    // manager frames the client, so the subtree is searched depth first.
    if (title(window).contains(part))
        return true;
    const auto tree = owned(
        xcb_query_tree_reply(connection.get(), xcb_query_tree(connection.get(), window), nullptr));
    if (!tree)
        return false;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        if (titleContains(children[i], part))
            return true;
    }
    return false;
}

// The title as the desktop shows it, _NET_WM_NAME, else the older WM_NAME; empty for a window
// that has none or is gone.
QByteArray MapWatch::title(xcb_window_t window) {
    for (const xcb_atom_t property : {netWmName, xcb_atom_t(XCB_ATOM_WM_NAME)}) {
        if (property == XCB_ATOM_NONE)
            continue;
        // The length is counted in 32-bit units, so up to 4,096 bytes of any property type are
        // read.
        const auto reply =
            owned(xcb_get_property_reply(connection.get(),
                                         xcb_get_property(connection.get(), 0, window, property,
                                                          XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                                         nullptr));
        if (reply && xcb_get_property_value_length(reply.get()) > 0)
            return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                              xcb_get_property_value_length(reply.get()));
    }
    return QByteArray();
}

QProcessEnvironment homeEnvironment(bool season) {
    BenchFixtures& fixtures = BenchFixtures::get();
    // Every launch gets a fresh home, so settings one program writes under it do not reach the
    // next.
    const QString home = fixtures.freshFolder(QStringLiteral("home"));
    const QString documents = QDir(home).filePath(QStringLiteral("Documents"));
    QDir().mkpath(documents);
    // The season is linked, not copied, as the program's data folder under Documents.
    if (season)
        QFile::link(fixtures.season().path, QDir(documents).filePath(QStringLiteral("VornU_data")));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(home).filePath(".config"));
    // Without this, the launched program would take the benchmark's platform choice instead of
    // picking its own.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return environment;
}

void prepareLaunch(QProcess& program, const QProcessEnvironment& environment) {
    program.setProcessEnvironment(environment);
    program.setProgram(QStringLiteral(VORNU_VIEWER));
    // The program's output is thrown away rather than piped, so nothing has to read it.
    program.setStandardOutputFile(QProcess::nullDevice());
    program.setStandardErrorFile(QProcess::nullDevice());
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // For 25 values this takes index 12, the true median; for an even count it takes the higher of
    // the two middle values.
    return values[values.size() / 2];
}
