#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include <sys/un.h>

// A launch's side of the hand-over, in plain system calls, so that it needs neither the toolkit nor
// an event loop: it runs before the launch loads anything else.
namespace handover {

// Whether the process at the other end of the connected local `socket` runs as this process's
// effective user, the one its runtime folder is checked for: the launch hands paths, and the
// running program takes them, only between processes of one user.
bool peerIsThisUser(int socket);

// The socket address of the local socket file at `path`; none when the path is too long for one.
std::optional<sockaddr_un> socketAddress(const std::string& path);

// Sends `message` to the program listening at `address` and waits at most `wait` in all for its
// answer; true once it has answered that it took the documents. Nothing listening, another user's
// process listening (it is sent nothing), a connection closed early or no answer in time give
// false.
bool send(const std::string& address, std::string_view message, std::chrono::milliseconds wait);

} // namespace handover
