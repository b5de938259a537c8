#pragma once

#include <optional>
#include <string>

#include <sys/types.h>

// The name at which this program takes later launches: a listening local socket, made the user's
// alone, at the hand-over address. It is taken in one step: the socket is made under a name of
// this program's own and then renamed onto the address, replacing whatever was there (a name left
// by a program that ended abnormally, or by one that did not answer), so the address never lacks
// a socket while the name changes hands. It is given back, when the object goes, only while it is
// still this program's: a program that took it from this one keeps it. Plain C++, without Qt: a
// launch takes the name before it loads the toolkit.
class HandOverName {
public:
    // Takes the name at `address`; none when it cannot (the folder is missing, say).
    static std::optional<HandOverName> take(const std::string& address);

    HandOverName(HandOverName&& other) noexcept;
    HandOverName& operator=(HandOverName&&) = delete;
    HandOverName(const HandOverName&) = delete;
    HandOverName& operator=(const HandOverName&) = delete;
    // Closes the socket unless it was handed on, then removes the address if it still names
    // this program's socket.
    ~HandOverName();

    // The listening socket, for whoever serves it from now on (it closes it); this object keeps
    // only the name.
    int handOnSocket();

private:
    HandOverName(const std::string& address, int socket, dev_t device, ino_t inode);

    // Whether the address still names this program's socket.
    bool isStillOurs() const;

    std::string addressPath;
    int descriptor;
    dev_t device;
    ino_t inode;
};
