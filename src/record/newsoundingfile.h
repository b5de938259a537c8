#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// Writes sounding files that replace nothing: base + ".vornu" when that name is free, else the
// first free of base + "_1.vornu", base + "_2.vornu", ... A name taken at the moment the file is
// created is passed over like any other. One writer serves one conversion: it remembers the last
// name it took for each base name and goes on from there, so many soundings of one name cost one
// look at each name, not a search from the start for every sounding.
class NewSoundingFile {
public:
    // False when no file could be created or written; nothing is left behind then.
    bool write(const QString& folder, const QString& baseName, const QByteArray& bytes);

    // The path of the last file written.
    const QString& path() const { return writtenPath; }
    // The last file written took the plain name, without a number.
    bool tookPlainName() const { return plainName; }

    // The base name of a sounding from the logger's job, point and machine numbers. Characters
    // that could lead out of the folder or break the name ("/", "\", NUL and control characters)
    // become "-".
    static QString baseName(const QString& job, const QString& point, const QString& machine);

    // Writes a downloaded sounding file into the folder without replacing another sounding: under
    // `name` when that is free, else under the first free numbered name of the same rule (the
    // name without its ".vornu", then "_1.vornu", "_2.vornu", ...). A name on the way that already
    // holds exactly these bytes ends the search with nothing written, which counts as written: a
    // file downloaded again adds nothing. False when no file could be written; nothing is left
    // behind then.
    static bool writeDownload(const QString& folder, const QString& name, const QByteArray& bytes);

private:
    // What a name that is taken says about the bytes to be written.
    enum class TakenName { PassOver, EndsIfSameBytes };

    // Writes the bytes under `firstName` or a numbered name of `base`, trying numbers from
    // `counter` on; the number of the name taken, or -1 when no file could be written.
    qint64 place(const QString& folder, const QString& base, const QString& firstName,
                 const QByteArray& bytes, qint64 counter, TakenName taken);

    QString writtenPath;
    bool plainName = false;
    // Per folder and base name, the number after the last name taken.
    QHash<QString, qint64> nextNumber;
};
