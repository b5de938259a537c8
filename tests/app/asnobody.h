#pragma once

#include <QByteArray>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <optional>

#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

// The user who is not root that tests become to see the system as such a user sees it: the tests
// run as root, who may enter any folder and bind any socket.
constexpr uid_t nobody = 65534;

// Gives up root's rights, groups included, for the user nobody's, in a process just forked; ends
// the process when it cannot.
inline void becomeNobody() {
    if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0)
        ::_exit(126);
}

// What `run` gives, run in a forked child process as the user nobody; none when the child could
// not become nobody or report back.
inline std::optional<QByteArray> asNobody(const std::function<QByteArray()>& run) {
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        becomeNobody();
        const QByteArray result = run();
        const bool written = ::write(pipe[1], result.constData(), size_t(result.size())) ==
                             ssize_t(result.size());
        ::_exit(written ? 0 : 1);
    }
    ::close(pipe[1]);
    QByteArray result;
    char buffer[4096];
    ssize_t read = 0;
    while ((read = ::read(pipe[0], buffer, sizeof buffer)) > 0 || (read < 0 && errno == EINTR))
        result.append(buffer, qsizetype(std::max<ssize_t>(read, 0)));
    ::close(pipe[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return std::nullopt;
    return result;
}
