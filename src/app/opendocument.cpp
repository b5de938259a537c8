#include "app/opendocument.h"

#include "browser/mainwindow.h"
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

// The record that already stands for `file`: an open window's, else the listing's when it holds
// unsaved edits, as a window closed with edits leaves it. A new record would lack those edits, and
// its Save would write the file without them while the listing kept them to write over it later.
// No main window is made just to look.
KairausPtr sharedRecordOfFile(const QString& file) {
    if (KairausPtr held = heldRecordOfFile(file))
        return held;
    const MainWindow* browser = existingMainWindow();
    return browser ? browser->jobPointListing().editedRecordOfFile(file) : nullptr;
}

} // namespace

SoundingWindow* openDocument(const QString& path) {
    // Kept absolute, so the window reads the same file at every activation.
    const QString file = path.isEmpty() ? QString() : absoluteFilePath(path);
    // A record that stands for the file already is shown, read again first when its file has
    // changed and it holds no unsaved edits, as a new record would be read; a file that no longer
    // reads then leaves no new window.
    if (const KairausPtr shared = sharedRecordOfFile(file)) {
        if (!shared->hasUnsavedEdits() && shared->fileChangedSinceRead() && !shared->getFileLocal())
            return nullptr;
        return openSoundingWindow(shared);
    }
    auto record = std::make_shared<Kairaus>();
    record->setFName(QFileInfo(path).fileName());
    record->localFile = file;
    // Read before any window is made, so a file that does not read leaves nothing behind.
    if (!record->getFileLocal())
        return nullptr;
    return openSoundingWindow(record);
}
