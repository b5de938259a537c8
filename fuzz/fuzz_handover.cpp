// Feeds arbitrary bytes, whole and in pieces, to the reader of the message a later launch sends
// the running program, and checks that the pieces read as the whole does, that a malformed
// message stays malformed, and that a complete one holds only absolute paths and is exactly the
// message those paths make.
#include "app/handovermessage.h"
#include "app/handovermessagereader.h"
#include "fuzzsupport.h"

#include <QDir>

#include <cstddef>
#include <cstdint>

using handover::MessageReader;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    // The first byte chooses the size of the pieces the rest arrives in.
    const qsizetype pieceSize = data[0] % 32 + 1;
    const QByteArray bytes = fuzzsupport::bytesOf(data + 1, size - 1);

    MessageReader whole;
    const MessageReader::State wholeState = whole.add(bytes);
    MessageReader pieces;
    MessageReader::State state = MessageReader::State::Incomplete;
    for (qsizetype at = 0; at < bytes.size(); at += pieceSize) {
        const MessageReader::State previous = state;
        state = pieces.add(QByteArrayView(bytes).sliced(at, qMin(pieceSize, bytes.size() - at)));
        fuzzsupport::check(previous != MessageReader::State::Malformed ||
                               state == MessageReader::State::Malformed,
                           "a malformed message stays malformed");
    }
    fuzzsupport::check(state == wholeState && pieces.paths() == whole.paths(),
                       "the pieces read as the whole message");
    if (wholeState != MessageReader::State::Complete) {
        fuzzsupport::check(whole.paths().isEmpty(), "only a complete message gives paths");
        return 0;
    }
    for (const QString& path : whole.paths())
        fuzzsupport::check(QDir::isAbsolutePath(path), "only absolute paths are read", path);
    std::vector<std::string> paths;
    for (const QString& path : whole.paths())
        paths.push_back(path.toStdString());
    fuzzsupport::check(handover::message(paths) == bytes.toStdString(),
                       "a complete message is the message its paths make");
    return 0;
}
