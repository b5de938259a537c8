/*
 * Gives the standard documents and preferences folders as the fallback Folders, one static
 * instance for every caller.
 */
#include "core/folders.h"

#include <QDir>
#include <QStandardPaths>

namespace {

class StandardFolders final : public Folders {
public:
    QString documentsFolder() const override {
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }
    QString preferencesFolder() const override {
#ifdef Q_OS_MACOS
        // On macOS the preferences go to the home folder's Library/Preferences, and elsewhere to
        // the generic configuration location.
        return QDir::homePath() + QStringLiteral("/Library/Preferences");
#else
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
#endif
    }
};

} // namespace

Folders& Folders::fallback() {
    static StandardFolders folders;
    return folders;
}
