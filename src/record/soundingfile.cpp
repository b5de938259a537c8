// Reading and saving a record: its local .vornu file, the text of a sounding file kept elsewhere,
// and the stamp of the file as the record last read or saved it.

#include "core/kielet.h"
#include "core/messages.h"
#include "core/regularfile.h"
#include "core/seams.h"
#include "core/textrules.h"
#include "core/wholefile.h"
#include "record/kairaus.h"
#include "record/soundingfileformat.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace {

// The largest file read as a sounding. A real sounding is a few hundred kilobytes; anything near
// this size is not one, and reading it would only tie up the program and its memory.
constexpr qint64 largestSoundingFile = 64 * 1024 * 1024;

// The bytes of a file, read until its end; none when there are more than the largest sounding
// file holds. At most one byte more than that is read, so a file that keeps growing while it is
// read is not read without end.
std::optional<QByteArray> readAtMostLargest(QFile& file) {
    if (file.size() > largestSoundingFile)
        return std::nullopt;
    constexpr qint64 piece = 64 * 1024;
    QByteArray bytes;
    bytes.reserve(file.size());
    while (bytes.size() <= largestSoundingFile) {
        const QByteArray next = file.read(std::min(piece, largestSoundingFile + 1 - bytes.size()));
        if (next.isEmpty())
            return bytes;
        bytes += next;
    }
    return std::nullopt;
}

// The bytes of the record's file; false, with the failure reported, when it is no regular file
// (a pipe, a device, a folder or a socket), cannot be read or is too large to be a sounding.
bool readFileBytes(const QString& path, QByteArray& bytes) {
    QFile file;
    if (regularfile::openForReading(file, path)) {
        std::optional<QByteArray> read = readAtMostLargest(file);
        if (read && file.error() == QFileDevice::NoError) {
            bytes = std::move(*read);
            return true;
        }
    }
    seams::get<Messages>().showMessage(Kielet::loc_erroraccessingfile());
    return false;
}

// The values a read fills: every per-row value is taken from the raw data lines, so a read that
// leaves these as it found them has changed nothing.
struct ReadValues {
    std::array<QString, Kairaus::headerLineCount> info;
    QStringList dataLines;
    qint64 laji;
    qint64 start;
    qint64 stop;
    bool avattu;
    bool done;

    bool operator==(const ReadValues&) const = default;
};

ReadValues readValuesOf(const Kairaus& record) {
    return {record.info,      record.dFilePart, record.laji,  record.aodata1,
            record.aodata2(), record.avattu,    record.done()};
}

} // namespace

bool Kairaus::getFileLocal() {
    // Taken before the read: a change made while the file is read shows as a changed file later.
    const std::optional<FileStamp> stamp = FileStamp::of(localFile);
    QString text;
    bool readable = false;
    if (!localFile.isEmpty() && QFileInfo::exists(localFile)) {
        QByteArray bytes;
        readable = readFileBytes(localFile, bytes);
        // Lines that are not valid UTF-8 are taken as Latin-1, so their characters survive a save.
        text = textrules::decodeLines(bytes);
    }
    const ReadValues before = readValuesOf(*this);
    emptyValues();
    // Whatever happens, the record now holds what the file holds: nothing is left to save.
    munsavedEdits = false;
    const bool read = readable && soundingfileformat::readInto(*this, text);
    // A record whose read failed is cleared; keeping done false stops it from being saved over
    // its file. It holds nothing of the file, so whoever holds it reads the file again.
    setDone(read);
    mfileAsRead = read ? stamp : std::nullopt;
    if (readValuesOf(*this) != before)
        ++mrevision;
    return read;
}

bool Kairaus::getFileLocalUnlessEdited() {
    return munsavedEdits ? done() : getFileLocal();
}

bool Kairaus::readText(const QString& text) {
    newClean();
    munsavedEdits = false;
    return soundingfileformat::readInto(*this, text);
}

bool Kairaus::saveFileLocal() {
    const bool saved = saveTo([](const Kairaus& record) {
        // A failed write leaves the old file whole.
        if (wholefile::write(record.localFile,
                             textrules::encodeLines(soundingfileformat::textOf(record))))
            return true;
        seams::get<Messages>().showMessage(Kielet::loc_erroraccessingfile());
        return false;
    });
    // What the file holds now is what the record holds.
    if (saved)
        mfileAsRead = FileStamp::of(localFile);
    return saved;
}

bool Kairaus::saveTo(const std::function<bool(const Kairaus&)>& store) {
    if (!store(*this))
        return false;
    munsavedEdits = false;
    return true;
}

bool Kairaus::fileChangedSinceRead() const {
    const std::optional<FileStamp> now = FileStamp::of(localFile);
    return !now || now != mfileAsRead;
}
