#pragma once

#include <QFile>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

// Opens a path for writing, and closes it again, once a deadline has passed unless finish() came
// first. A read on the test's thread that waits for the writer of a pipe then gets the pipe's end
// and returns, so the test notices the wait instead of hanging. The writer never waits itself: a
// pipe that no reader holds is simply not opened.
class DeadlineWriter {
public:
    DeadlineWriter(const QString& path, std::chrono::seconds deadline)
        : watcher([this, name = QFile::encodeName(path), deadline] {
            std::unique_lock lock(mutex);
            if (finishing.wait_for(lock, deadline, [this] { return finished; }))
                return;
            wrote = true;
            const int writer = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0)
                ::close(writer);
        }) {}
    ~DeadlineWriter() { finish(); }
    DeadlineWriter(const DeadlineWriter&) = delete;
    DeadlineWriter& operator=(const DeadlineWriter&) = delete;

    // Stops the wait for the deadline; whether it had passed and the path was opened for writing.
    bool finish() {
        {
            const std::lock_guard lock(mutex);
            finished = true;
        }
        finishing.notify_one();
        if (watcher.joinable())
            watcher.join();
        return wrote;
    }

private:
    std::mutex mutex;
    std::condition_variable finishing;
    bool finished = false;
    bool wrote = false;
    std::thread watcher;
};
