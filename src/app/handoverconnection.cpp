#include "app/handoverconnection.h"

#include "app/handovermessage.h"

#include <QDeadlineTimer>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <thread>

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
    // full, until `deadline`.
    Connection(const QString& address, const QDeadlineTimer& deadline) {
        const std::optional<sockaddr_un> name = socketAddress(address);
        if (!name)
            return;
        descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (descriptor < 0)
            return;
        while (::connect(descriptor, reinterpret_cast<const sockaddr*>(&*name), sizeof *name) !=
               0) {
            if ((errno != EAGAIN && errno != EINTR) || deadline.hasExpired()) {
                ::close(std::exchange(descriptor, -1));
                return;
            }
            std::this_thread::sleep_for(10ms);
        }
    }
    ~Connection() {
        if (descriptor >= 0)
            ::close(descriptor);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool connected() const { return descriptor >= 0; }

    // Writes all of `bytes` before `deadline`.
    bool write(QByteArrayView bytes, const QDeadlineTimer& deadline) {
        while (!bytes.isEmpty()) {
            if (!ready(POLLOUT, deadline))
                return false;
            const ssize_t written =
                ::send(descriptor, bytes.data(), size_t(bytes.size()), MSG_NOSIGNAL);
            if (written < 0 && errno != EAGAIN && errno != EINTR)
                return false;
            if (written > 0)
                bytes = bytes.sliced(written);
        }
        return true;
    }

    // The first byte that arrives before `deadline`; none when the connection ends first.
    std::optional<char> readByte(const QDeadlineTimer& deadline) {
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
    bool ready(short events, const QDeadlineTimer& deadline) const {
        for (;;) {
            pollfd watched{descriptor, events, 0};
            const int waited = ::poll(&watched, 1, int(deadline.remainingTime()));
            if (waited > 0)
                return true;
            if (waited == 0 || errno != EINTR)
                return false;
        }
    }

    int descriptor = -1;
};

} // namespace

std::optional<sockaddr_un> socketAddress(const QString& path) {
    const QByteArray bytes = QFile::encodeName(path);
    sockaddr_un name{};
    name.sun_family = AF_UNIX;
    if (bytes.isEmpty() || bytes.size() >= qsizetype(sizeof name.sun_path))
        return std::nullopt;
    std::copy(bytes.begin(), bytes.end(), name.sun_path);
    return name;
}

bool programListens(const QString& address, std::chrono::milliseconds wait) {
    return Connection(address, QDeadlineTimer(wait)).connected();
}

bool send(const QString& address, QByteArrayView message, std::chrono::milliseconds wait) {
    const QDeadlineTimer deadline(wait);
    Connection connection(address, deadline);
    return connection.connected() && connection.write(message, deadline) &&
           connection.readByte(deadline) == taken;
}

} // namespace handover
