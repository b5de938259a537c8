/*
 * Supplies what every fuzz entry point shares: one process-wide set of test seams, a no-copy view
 * of the input, a failure report that aborts so the fuzzer keeps the input, and a folder emptier.
 */
#include "fuzzsupport.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

namespace fuzzsupport {

TestSeams& seams() {
    // Removed with its temporary folders when the process exits normally.
    static TestSeams installed;
    return installed;
}

QByteArray bytesOf(const uint8_t* data, size_t size) {
    // The array points into the fuzzer's buffer, so it is valid only during the current input's
    // run.
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}

void fail(const char* rule, const QString& detail) {
    std::fprintf(stderr, "Broken rule: %s\n%s\n", rule, qPrintable(detail));
    std::abort();
}

void empty(const QString& folder) {
    const QDir dir(folder);
    for (const QFileInfo& entry :
         dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        // A link to a folder is removed as a link, so emptying never reaches into the folder it
        // points to.
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
}

} // namespace fuzzsupport
