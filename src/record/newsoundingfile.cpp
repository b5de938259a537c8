#include "record/newsoundingfile.h"

#include "core/filenames.h"
#include "core/regularfile.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString vornuSuffix = QStringLiteral(".vornu");

// A name is taken by anything standing there, a dangling link included.
bool taken(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The regular file at the path holds exactly these bytes. At most one byte more is read, so a file
// that grows meanwhile is not read without end.
bool holds(const QString& path, const QByteArray& bytes) {
    QFile file;
    return regularfile::openForReading(file, path) && file.size() == bytes.size() &&
           file.read(bytes.size() + 1) == bytes;
}

QString safeName(QString text) {
    for (QChar& c : text) {
        if (filenames::isForbiddenInName(c))
            c = u'-';
    }
    return text;
}

} // namespace

bool NewSoundingFile::write(const QString& folder, const QString& base, const QByteArray& bytes) {
    const QString nameKey = filenames::inFolder(folder, base);
    const qint64 counter = place(folder, base, base + vornuSuffix, bytes,
                                 nextNumber.value(nameKey, 0), TakenName::PassOver);
    if (counter < 0)
        return false;
    nextNumber.insert(nameKey, counter + 1);
    return true;
}

bool NewSoundingFile::writeDownload(const QString& folder, const QString& name,
                                    const QByteArray& bytes) {
    const QString base =
        name.endsWith(vornuSuffix, Qt::CaseInsensitive) ? name.chopped(vornuSuffix.size()) : name;
    return NewSoundingFile().place(folder, base, name, bytes, 0, TakenName::EndsIfSameBytes) >= 0;
}

qint64 NewSoundingFile::place(const QString& folder, const QString& base, const QString& firstName,
                              const QByteArray& bytes, qint64 counter, TakenName takenName) {
    for (;; ++counter) {
        const QString name =
            counter == 0 ? firstName : base + u'_' + QString::number(counter) + vornuSuffix;
        const QString candidate = filenames::inFolder(folder, name);
        QFile file(candidate);
        // Creating the file is the test of the name: NewOnly never opens a file that exists,
        // however late it appeared.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (!taken(candidate))
                return -1;
            if (takenName == TakenName::EndsIfSameBytes && holds(candidate, bytes)) {
                writtenPath = candidate;
                plainName = counter == 0;
                return counter;
            }
            continue;
        }
        if (file.write(bytes) != bytes.size() || !file.flush()) {
            // A sounding file is complete or absent, never half-written. The file is closed
            // first: removing an open file that failed to flush leaves it in place.
            file.close();
            QFile::remove(candidate);
            return -1;
        }
        file.close();
        writtenPath = candidate;
        plainName = counter == 0;
        return counter;
    }
}

QString NewSoundingFile::baseName(const QString& job, const QString& point,
                                  const QString& machine) {
    return safeName(job) + u'_' + safeName(point) + u'_' + safeName(machine);
}
