#include "app/handovername.h"

#include "app/decisionlock.h"
#include "app/handoverconnection.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>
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
int listeningSocketAt(const std::string& path) {
    const std::optional<sockaddr_un> name = handover::socketAddress(path);
    if (!name)
        return -1;
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0)
        return -1;
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&*name), sizeof *name) == 0) {
        if (::chmod(path.c_str(), S_IRUSR | S_IWUSR) == 0 && ::listen(socket, SOMAXCONN) == 0)
            return socket;
        ::unlink(path.c_str());
    }
    ::close(socket);
    return -1;
}

// A name beside `address` that no other program makes, no longer than the address's own name (at
// least "vornu-viewer-0-"), so that it fits a socket's name wherever the address does. It is in
// the runtime folder itself, the one folder the user surely may write: /run/user/<uid> lies in a
// folder that only the system writes.
std::string ownNameBeside(const std::string& address) {
    std::random_device random;
    std::uniform_int_distribution<std::uint64_t> digits(0, 0xFFFF'FFFF'FFFFULL);
    char name[14];
    std::snprintf(name, sizeof name, ".%012llx", static_cast<unsigned long long>(digits(random)));
    return address.substr(0, address.rfind('/') + 1) + name;
}

} // namespace

std::optional<HandOverName> HandOverName::take(const std::string& address) {
    const std::string own = ownNameBeside(address);
    const int socket = listeningSocketAt(own);
    if (socket < 0)
        return std::nullopt;
    struct stat file {};
    if (::rename(own.c_str(), address.c_str()) != 0 || ::stat(address.c_str(), &file) != 0) {
        ::unlink(own.c_str());
        ::close(socket);
        return std::nullopt;
    }
    return HandOverName(address, socket, file.st_dev, file.st_ino);
}

HandOverName::HandOverName(const std::string& address, int socket, dev_t device_, ino_t inode_)
    : addressPath(address)
    , descriptor(socket)
    , device(device_)
    , inode(inode_) {}

HandOverName::HandOverName(HandOverName&& other) noexcept
    : addressPath(std::exchange(other.addressPath, std::string()))
    , descriptor(std::exchange(other.descriptor, -1))
    , device(other.device)
    , inode(other.inode) {}

HandOverName::~HandOverName() {
    if (addressPath.empty())
        return; // moved from
    if (descriptor >= 0)
        ::close(descriptor);
    // Under the launches' lock, so that no launch takes the name between the look and the removal.
    const DecisionLock deciding(addressPath, giveBackWait);
    if (deciding.held() && isStillOurs())
        ::unlink(addressPath.c_str());
}

int HandOverName::handOnSocket() {
    return std::exchange(descriptor, -1);
}

bool HandOverName::isStillOurs() const {
    struct stat file {};
    return ::stat(addressPath.c_str(), &file) == 0 && file.st_dev == device &&
           file.st_ino == inode;
}
