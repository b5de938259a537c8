#include "app/handoverconnection.h"

#include "app/deadline.h"
#include "app/handovermessage.h"

#include <algorithm>
#include <cerrno>
#include <thread>
#include <utility>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace handover {

namespace {

// A connected socket, closed when the object goes.
class Connection {
public:
    // Connects to the program listening at `address`, retrying while its queue of connections is
    // full, until `deadline`. Another user's process listening there counts as none: it is never
    // sent the paths of this user's documents.
    Connection(const std::string& address, const Deadline& deadline) {
        const std::optional<sockaddr_un> name = socketAddress(address);
        if (!name)
            return;
        descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (descriptor < 0)
            return;
        while (::connect(descriptor, reinterpret_cast<const sockaddr*>(&*name), sizeof *name) !=
               0) {
            if ((errno != EAGAIN && errno != EINTR) || deadline.hasPassed()) {
                ::close(std::exchange(descriptor, -1));
                return;
            }
            std::this_thread::sleep_for(10ms);
        }
        if (!peerIsThisUser(descriptor))
            ::close(std::exchange(descriptor, -1));
    }
    ~Connection() {
        if (descriptor >= 0)
            ::close(descriptor);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool connected() const { return descriptor >= 0; }

    // Writes all of `bytes` before `deadline`.
    bool write(std::string_view bytes, const Deadline& deadline) {
        while (!bytes.empty()) {
            if (!ready(POLLOUT, deadline))
                return false;
            const ssize_t written =
                ::send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (written < 0 && errno != EAGAIN && errno != EINTR)
                return false;
            if (written > 0)
                bytes.remove_prefix(std::size_t(written));
        }
        return true;
    }

    // The first byte that arrives before `deadline`; none when the connection ends first.
    std::optional<char> readByte(const Deadline& deadline) {
        while (ready(POLLIN, deadline)) {
            char byte = 0;
            const ssize_t read = ::recv(descriptor, &byte, 1, 0);
            if (read == 1)
                return byte;
            if (read == 0 || (errno != EAGAIN && errno != EINTR))
                return std::nullopt;
        }
        return std::nullopt;
    }

private:
    // Waits until the socket is ready for `events` or has failed; false once `deadline` passed.
    bool ready(short events, const Deadline& deadline) const {
        for (;;) {
            pollfd watched{descriptor, events, 0};
            const int waited = ::poll(&watched, 1, deadline.remainingMs());
            if (waited > 0)
                return true;
            if (waited == 0 || errno != EINTR)
                return false;
        }
    }

    int descriptor = -1;
};

} // namespace

bool peerIsThisUser(int socket) {
#if defined(SO_PEERCRED)
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == ::geteuid();
#else
    uid_t user = 0;
    gid_t group = 0;
    return ::getpeereid(socket, &user, &group) == 0 && user == ::geteuid();
#endif
}

std::optional<sockaddr_un> socketAddress(const std::string& path) {
    sockaddr_un name{};
    name.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof name.sun_path)
        return std::nullopt;
    std::copy(path.begin(), path.end(), name.sun_path);
    return name;
}

bool send(const std::string& address, std::string_view message, std::chrono::milliseconds wait) {
    const Deadline deadline(wait);
    Connection connection(address, deadline);
    return connection.connected() && connection.write(message, deadline) &&
           connection.readByte(deadline) == taken;
}

} // namespace handover
