#include "app/opendocument.h"

#include "record/kairaus.h"
#include "sounding/soundingopening.h"

#include <QFileInfo>

#include <memory>

SoundingWindow* openDocument(const QString& path) {
    auto record = std::make_shared<Kairaus>();
    const QFileInfo file(path);
    record->setFName(file.fileName());
    // Kept absolute, so the window reads the same file at every activation.
    record->localFile = path.isEmpty() ? QString() : file.absoluteFilePath();
    // A file that an open window holds with unsaved edits is shown with them, not read again.
    if (editedRecordOfFile(record->localFile))
        return openSoundingWindow(record);
    // Read before any window is made, so a file that does not read leaves nothing behind.
    if (!record->getFileLocal())
        return nullptr;
    return openSoundingWindow(record);
}
