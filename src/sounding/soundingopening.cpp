/*
 * Finds whether an open, visible sounding window already holds the record of a given file,
 * comparing files by FileIdentity instead of path text. A new window is then given that shared
 * record, so all windows on one file edit one record.
 */
#include "sounding/soundingopening.h"

#include "core/fileidentity.h"
#include "sounding/soundingwindow.h"

#include <QApplication>

KairausPtr heldRecordOfFile(const QString& path) {
    if (path.isEmpty())
        return nullptr;
    const FileIdentity file = FileIdentity::of(path);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        const auto* window = qobject_cast<SoundingWindow*>(widget);
        // A closed window waiting to be deleted is hidden: its edits were given up.
        if (!window || !window->isVisible())
            continue;
        const KairausPtr& record = window->oKairaus();
        if (record && !record->localFile.isEmpty() && FileIdentity::of(record->localFile) == file)
            return record;
    }
    return nullptr;
}

SoundingWindow* openSoundingWindow(const KairausPtr& record) {
    // Searched before the new window exists, so the new window cannot find itself.
    const KairausPtr held = heldRecordOfFile(record->localFile);
    auto* window = new SoundingWindow;
    window->setOKairaus(held ? held : record);
    window->show();
    return window;
}
