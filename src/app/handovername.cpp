#include "app/handovername.h"

#include "app/decisionlock.h"
#include "app/handoverconnection.h"

#include <QFile>
#include <QRandomGenerator>

#include <chrono>
#include <utility>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// How long a program that ends waits for a deciding launch before it leaves its name in place: a
// name that no one listens at any more only makes the next launch take it.
constexpr std::chrono::milliseconds giveBackWait = 2s;

// A listening socket bound at `path`, readable and writable by the user alone; -1 on failure.
int listeningSocketAt(const QByteArray& path) {
    const std::optional<sockaddr_un> name = handover::socketAddress(QFile::decodeName(path));
    if (!name)
        return -1;
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0)
        return -1;
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&*name), sizeof *name) == 0) {
        if (::chmod(path.constData(), S_IRUSR | S_IWUSR) == 0 && ::listen(socket, SOMAXCONN) == 0)
            return socket;
        ::unlink(path.constData());
    }
    ::close(socket);
    return -1;
}

} // namespace

std::optional<HandOverName> HandOverName::take(const QString& address) {
    const QByteArray target = QFile::encodeName(address);
    const QByteArray own =
        target + QByteArrayLiteral(".new-") + QByteArray::number(getpid()) + '-' +
        QByteArray::number(QRandomGenerator::system()->generate(), 16);
    const int socket = listeningSocketAt(own);
    if (socket < 0)
        return std::nullopt;
    struct stat file {};
    if (::rename(own.constData(), target.constData()) != 0 ||
        ::stat(target.constData(), &file) != 0) {
        ::unlink(own.constData());
        ::close(socket);
        return std::nullopt;
    }
    return HandOverName(address, socket, file.st_dev, file.st_ino);
}

HandOverName::HandOverName(const QString& address, int socket, dev_t device_, ino_t inode_)
    : addressPath(address)
    , descriptor(socket)
    , device(device_)
    , inode(inode_) {}

HandOverName::HandOverName(HandOverName&& other) noexcept
    : addressPath(std::move(other.addressPath))
    , descriptor(std::exchange(other.descriptor, -1))
    , device(other.device)
    , inode(other.inode) {}

HandOverName::~HandOverName() {
    if (addressPath.isEmpty())
        return; // moved from
    if (descriptor >= 0)
        ::close(descriptor);
    // Under the launches' lock, so that no launch takes the name between the look and the removal.
    const DecisionLock deciding(addressPath, giveBackWait);
    if (deciding.held() && isStillOurs())
        ::unlink(QFile::encodeName(addressPath).constData());
}

int HandOverName::handOnSocket() {
    return std::exchange(descriptor, -1);
}

bool HandOverName::isStillOurs() const {
    struct stat file {};
    return ::stat(QFile::encodeName(addressPath).constData(), &file) == 0 &&
           file.st_dev == device && file.st_ino == inode;
}
