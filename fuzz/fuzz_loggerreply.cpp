// Feeds arbitrary bytes to the serial logger's reply recogniser, whole and in pieces, and checks
// that the reply depends only on the text, and that a settled reply never changes as text grows.
#include "logger/loggerreply.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    // The first byte chooses the size of the pieces the rest arrives in.
    const qsizetype pieceSize = data[0] % 32 + 1;
    const QByteArrayView text(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    const LoggerReply whole = recogniseLoggerReply(text);
    LoggerReplyRecogniser recogniser;
    LoggerReply settled = LoggerReply::None;
    for (qsizetype at = 0; at < text.size(); at += pieceSize) {
        const LoggerReply reply =
            recogniser.add(text.sliced(at, qMin(pieceSize, text.size() - at)));
        if (settled != LoggerReply::None && reply != settled)
            std::abort();
        settled = reply;
    }
    if (recogniser.reply() != whole)
        std::abort();
    return 0;
}
