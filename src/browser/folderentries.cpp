#include "browser/folderentries.h"

#include <QFile>

#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>

#include <memory>

namespace folderentries {

namespace {

// Whether the entry is a folder, or a link to one.
bool isFolder(const QByteArray& folder, const dirent& entry) {
    if (entry.d_type == DT_DIR)
        return true;
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN)
        return false;
    struct stat status {};
    // A broken link is no folder.
    return stat((folder + '/' + entry.d_name).constData(), &status) == 0 &&
           S_ISDIR(status.st_mode);
}

} // namespace

QStringList fileNames(const QString& folder, bool (*wanted)(QStringView name)) {
    const QByteArray encodedFolder = QFile::encodeName(folder);
    const auto close = [](DIR* opened) { closedir(opened); };
    const std::unique_ptr<DIR, decltype(close)> dir(opendir(encodedFolder.constData()), close);
    QStringList names;
    if (!dir)
        return names;
    for (;;) {
        // The end of the folder and a failed read both give no entry; only a failure sets errno.
        errno = 0;
        const dirent* entry = readdir(dir.get());
        if (!entry)
            return errno == 0 ? names : QStringList();
        const QString name = QFile::decodeName(entry->d_name);
        if (wanted(name) && !isFolder(encodedFolder, *entry))
            names.append(name);
    }
}

} // namespace folderentries
