#include "app/opendocument.h"

#include "core/absolutepath.h"
#include "record/kairaus.h"
#include "sounding/soundingopening.h"

#include <QFile>
#include <QFileInfo>

#include <memory>
#include <optional>
#include <string>

namespace {

// `path` made absolute as the file system reads it; as it is when it cannot be (a relative path
// whose working folder is gone names nothing).
QString absoluteFilePath(const QString& path) {
    const std::optional<std::string> absolute =
        absolutepath::of(QFile::encodeName(path).toStdString());
    return absolute ? QFile::decodeName(QByteArray::fromStdString(*absolute)) : path;
}

} // namespace

SoundingWindow* openDocument(const QString& path) {
    // Kept absolute, so the window reads the same file at every activation.
    const QString file = path.isEmpty() ? QString() : absoluteFilePath(path);
    // A file that an open window holds is shown in that window's record, read again first when
    // its file has changed and it holds no unsaved edits, as a new record would be read.
    if (const KairausPtr held = heldRecordOfFile(file)) {
        if (!held->hasUnsavedEdits() && held->fileChangedSinceRead() && !held->getFileLocal())
            return nullptr;
        return openSoundingWindow(held);
    }
    auto record = std::make_shared<Kairaus>();
    record->setFName(QFileInfo(path).fileName());
    record->localFile = file;
    // Read before any window is made, so a file that does not read leaves nothing behind.
    if (!record->getFileLocal())
        return nullptr;
    return openSoundingWindow(record);
}
