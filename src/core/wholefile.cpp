#include "core/wholefile.h"

#include "core/replacedfile.h"

#include <QFile>

#include <optional>
#include <string>

namespace wholefile {

Replacement::Replacement(const QString& writtenPath)
    : path(writtenPath) {}

bool Replacement::open() {
    // The link is followed here, as the kernel follows it: the save file would follow it by its
    // text, which takes a ".." after a linked folder up from the link's own folder, and could
    // put a new file where the link does not lead.
    const std::optional<std::string> reached =
        replacedfile::of(QFile::encodeName(path).toStdString());
    if (!reached)
        return false;
    replaced = QFile::decodeName(QByteArray::fromStdString(*reached));
    file.setFileName(replaced);
    return file.open(QIODevice::WriteOnly);
}

bool Replacement::setPermissions(QFileDevice::Permissions permissions) {
    return file.setPermissions(permissions);
}

bool Replacement::commit(const QByteArray& bytes) {
    return file.write(bytes) == bytes.size() && file.flush() && file.commit();
}

bool write(const QString& path, const QByteArray& bytes) {
    Replacement file(path);
    return file.open() && file.commit(bytes);
}

} // namespace wholefile
