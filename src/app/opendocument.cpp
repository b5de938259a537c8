#include "app/opendocument.h"

#include "record/kairaus.h"
#include "sounding/soundingwindow.h"

#include <QFileInfo>

#include <memory>

SoundingWindow* openDocument(const QString& path) {
    auto record = std::make_shared<Kairaus>();
    const QFileInfo file(path);
    record->setFName(file.fileName());
    // Kept absolute, so the window reads the same file at every activation.
    record->localFile = path.isEmpty() ? QString() : file.absoluteFilePath();
    // Read before any window is made, so a file that does not read leaves nothing behind.
    if (!record->getFileLocal())
        return nullptr;
    auto* window = new SoundingWindow;
    window->setOKairaus(record);
    window->show();
    return window;
}
