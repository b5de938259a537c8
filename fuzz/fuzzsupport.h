#pragma once

#include "testseams.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// What every fuzz program shares: the platform seams of the tests, installed once for the whole
// run, and a check that stops the run on a broken rule, so the fuzzer keeps the input.
namespace fuzzsupport {

// Recorded messages, temporary Documents and Preferences folders and a fixed clock, for the life
// of the process.
TestSeams& seams();

// The fuzzer's input as bytes (no copy).
QByteArray bytesOf(const uint8_t* data, size_t size);

// Reports the broken rule with the input's context and aborts.
[[noreturn]] void fail(const char* rule, const QString& detail = QString());

inline void check(bool holds, const char* rule, const QString& detail = QString()) {
    if (!holds)
        fail(rule, detail);
}

// Removes everything inside the folder, keeping the folder.
void empty(const QString& folder);

} // namespace fuzzsupport
