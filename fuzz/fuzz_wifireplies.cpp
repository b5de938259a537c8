// Feeds a byte stream, as the WiFi logger might send it, to the download window's reply handling:
// the first byte sets how the stream is cut into arrivals, the rest is the stream. Files land in a
// temporary folder, which must hold nothing but plain file names afterwards.
#include "core/filenames.h"
#include "logger/wifimessages.h"
#include "logger/wifireplies.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

// Small, so that inputs of the fuzzer's usual length reach the give-up path.
constexpr qsizetype cap = 512;

void ensureApplication() {
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "fuzz_wifireplies";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ensureApplication();
    if (size == 0)
        return 0;
    static QTemporaryDir root;
    // Working inside the temporary folder, a file written relative to the working directory is
    // caught below like any other file written outside the data folder.
    static const bool inRoot = QDir::setCurrent(root.path());
    (void)inRoot;
    const QString folder = root.filePath(QStringLiteral("data"));
    const qsizetype pieceSize = data[0] == 0 ? qsizetype(size) : qsizetype(data[0] % 32 + 1);
    const QByteArray stream(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    {
        WifiReplies replies([&folder] { return folder; }, cap);
        for (qsizetype at = 0; at < stream.size(); at += pieceSize)
            replies.receive(stream.mid(at, pieceSize));
        for (const wifimessages::LoggerFile& file : replies.files())
            (void)wifimessages::fileNameOfPath(file.path);
    }

    // Nothing may have been written outside the data folder, or under a name that is not plain.
    const QStringList beside =
        QDir(root.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    if (!beside.isEmpty() && beside != QStringList{QStringLiteral("data")})
        std::abort();
    for (const QString& name :
         QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        const QString path = filenames::inFolder(folder, name);
        if (!filenames::isPlainFileName(name) || !QFileInfo(path).isFile())
            std::abort();
        QFile::remove(path);
    }
    return 0;
}
