#pragma once

#include <csignal>
#include <sys/resource.h>

// Lowers the largest file this process may write while it lives, so that writes beyond it fail
// (tests run as root, where permissions make no write fail). The signal such a write raises is
// ignored meanwhile, unless the test leaves it as the program set it.
class FileSizeLimit {
public:
    enum class Signal { Ignored, AsTheProgramSetIt };

    explicit FileSizeLimit(rlim_t bytes, Signal signal = Signal::Ignored)
        : ignoresSignal(signal == Signal::Ignored) {
        getrlimit(RLIMIT_FSIZE, &previous);
        if (ignoresSignal)
            previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = previous;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous);
        if (ignoresSignal)
            std::signal(SIGXFSZ, previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    bool ignoresSignal;
    rlimit previous{};
    void (*previousHandler)(int) = nullptr;
};
