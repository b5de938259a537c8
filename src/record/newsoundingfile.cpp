#include "record/newsoundingfile.h"

#include "app/filenames.h"

#include <QFile>
#include <QFileInfo>

namespace {

// A name is taken by anything standing there, a dangling link included.
bool taken(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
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
    for (qint64 counter = nextNumber.value(nameKey, 0);; ++counter) {
        const QString name =
            counter == 0 ? base + QStringLiteral(".vornu")
                         : base + u'_' + QString::number(counter) + QStringLiteral(".vornu");
        const QString candidate = filenames::inFolder(folder, name);
        QFile file(candidate);
        // Creating the file is the test of the name: NewOnly never opens a file that exists,
        // however late it appeared.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (taken(candidate))
                continue;
            return false;
        }
        if (file.write(bytes) != bytes.size() || !file.flush()) {
            // A sounding file is complete or absent, never half-written. The file is closed
            // first: removing an open file that failed to flush leaves it in place.
            file.close();
            QFile::remove(candidate);
            return false;
        }
        file.close();
        writtenPath = candidate;
        plainName = counter == 0;
        nextNumber.insert(nameKey, counter + 1);
        return true;
    }
}

QString NewSoundingFile::baseName(const QString& job, const QString& point,
                                  const QString& machine) {
    return safeName(job) + u'_' + safeName(point) + u'_' + safeName(machine);
}
