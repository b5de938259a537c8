#pragma once

#include <utility>

// The process-wide access point to the program's platform seams: message boxes, folders, the
// clock, dialogs, devices and addresses. Each seam is an interface class S with a static
// S& fallback() giving its production behaviour when nothing else is installed. main() installs
// the message boxes and the print dialogs before any window exists (their fallbacks are a line on
// standard error and a cancel); every other seam runs on its fallback. A test overrides a seam
// for its own lifetime with seams::Override.
namespace seams {

template <class S> S*& slot() {
    static S* installed = nullptr;
    return installed;
}

template <class S> S& get() {
    S* installed = slot<S>();
    return installed ? *installed : S::fallback();
}

// Makes `implementation` the seam for the rest of the process.
template <class S> void install(S& implementation) {
    slot<S>() = &implementation;
}

// Makes `implementation` the seam while this object lives, then restores the previous one.
template <class S> class Override {
public:
    explicit Override(S& implementation)
        : previous(std::exchange(slot<S>(), &implementation)) {}
    ~Override() { slot<S>() = previous; }
    Override(const Override&) = delete;
    Override& operator=(const Override&) = delete;

private:
    S* previous;
};

} // namespace seams
