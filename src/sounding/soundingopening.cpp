#include "sounding/soundingopening.h"

#include "sounding/soundingwindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The path in one spelling, so a file named relatively or with "." and ".." is the same file.
QString samePathForm(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

KairausPtr editedRecordOfFile(const QString& path) {
    if (path.isEmpty())
        return nullptr;
    const QString file = samePathForm(path);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        const auto* window = qobject_cast<SoundingWindow*>(widget);
        // A closed window waiting to be deleted is hidden: its edits were given up.
        if (!window || !window->isVisible())
            continue;
        const KairausPtr& record = window->oKairaus();
        if (record && record->hasUnsavedEdits() && !record->localFile.isEmpty() &&
            samePathForm(record->localFile) == file)
            return record;
    }
    return nullptr;
}

SoundingWindow* openSoundingWindow(const KairausPtr& record) {
    const KairausPtr edited = editedRecordOfFile(record->localFile);
    auto* window = new SoundingWindow;
    window->setOKairaus(edited ? edited : record);
    window->show();
    return window;
}
