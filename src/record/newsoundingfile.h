#pragma once

#include <QByteArray>
#include <QString>

// Writes a sounding file that replaces nothing: base + ".vornu" when that name is free, else the
// first free of base + "_1.vornu", base + "_2.vornu", ... A name taken at the moment the file is
// created is passed over like any other.
class NewSoundingFile {
public:
    // False when no file could be created or written; nothing is left behind then.
    bool write(const QString& folder, const QString& baseName, const QByteArray& bytes);

    // The path written.
    const QString& path() const { return writtenPath; }
    // The file took the plain name, without a number.
    bool tookPlainName() const { return plainName; }

    // The base name of a sounding from the logger's job, point and machine numbers. Characters
    // that could lead out of the folder or break the name ("/", "\", NUL and control characters)
    // become "-".
    static QString baseName(const QString& job, const QString& point, const QString& machine);

private:
    QString writtenPath;
    bool plainName = false;
};
