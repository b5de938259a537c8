/*
 * Keeps the preferences as two parallel lists, names and values, in one static store that
 * InitPrefFolderFileMac empties and fills from the preferences file. Lookups walk the names in
 * order with a comparison that ignores letter case, so the first match wins. Setters change memory
 * only, and WritePrefFile writes every entry back as "name=value" lines through a whole-file
 * replacement. A file that existed but could not be read marks the store unreadable, which blocks
 * every write for the rest of the run.
 */
#include "core/easyprefs.h"

#include "core/folders.h"
#include "core/regularfile.h"
#include "core/seams.h"
#include "core/textrules.h"
#include "core/wholefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace EasyPrefs {
namespace {

constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

struct Store {
    QString prefFile;
    // Parallel to prefItems: entry i is prefNames[i]=prefItems[i], and every change adds or
    // removes at the same index in both lists.
    QStringList prefNames;
    QStringList prefItems;
    // The file existed but could not be read: writing it would lose what it holds.
    bool unreadable = false;
};

Store& store() {
    static Store state;
    return state;
}

// Returns -1 when no name matches.
int entryOf(const QString& key) {
    const QStringList& names = store().prefNames;
    for (int i = 0; i < names.size(); ++i) {
        if (textrules::textEq(names[i], key))
            return i;
    }
    return -1;
}

bool holdsLineBreak(const QString& text) {
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

void loadEntries(const QByteArray& bytes) {
    // A trailing newline is dropped so that the last line gives no empty entry. For "a=1\nb\n" the
    // entries are a with value 1 and b with an empty value.
    QString text = textrules::normaliseLineEnds(textrules::decodeLines(bytes));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    // An empty file loads nothing. Without this check, split would give one empty line and so one
    // entry with an empty name.
    if (bytes.isEmpty())
        return;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        // Only the first "=" splits the line, so "path=a=b" has the name path and the value a=b.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        store().prefNames << (equals < 0 ? line : line.left(equals));
        store().prefItems << (equals < 0 ? QString() : line.mid(equals + 1));
    }
}

void createEmptyFile(const QString& path) {
    QFile file(path);
    // Created owner-only from the start, so no other user ever sees the file.
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly))
        file.close();
}

} // namespace

// The name argument is ignored, and the file is always the one named by kBundleIdentifier.
void InitPrefFile(const QString& /*name*/) {
    InitPrefFolderFileMac(kBundleIdentifier);
}

void InitPrefFolderFileMac(const QString& fileName) {
    Store& state = store();
    // Resetting first means a second load keeps neither the entries nor the unreadable mark of the
    // first.
    state = Store();
    const QString folder = seams::get<Folders>().preferencesFolder();
    QDir().mkpath(folder);
    state.prefFile = QDir(folder).filePath(fileName.isEmpty() ? kBundleIdentifier : fileName);

    QFile file(state.prefFile);
    if (!file.exists()) {
        createEmptyFile(state.prefFile);
        return;
    }
    if (!regularfile::openForReading(file, state.prefFile)) {
        state.unreadable = true;
        return;
    }
    const QByteArray bytes = file.readAll();
    // A read error after a successful open also counts as unreadable, so a partial read is never
    // written back over the whole file.
    if (file.error() != QFileDevice::NoError) {
        state.unreadable = true;
        return;
    }
    loadEntries(bytes);
}

bool HasPref(const QString& key) {
    return entryOf(key) >= 0;
}

QString GetPrefString(const QString& key, const QString& defaultValue) {
    const int entry = entryOf(key);
    return entry < 0 ? defaultValue : store().prefItems[entry];
}

void SetPrefString(const QString& key, const QString& value) {
    // A line break would split the entry into two lines of the file, so such a value is dropped.
    if (holdsLineBreak(value))
        return;
    const int entry = entryOf(key);
    if (entry >= 0) {
        store().prefItems[entry] = value;
        return;
    }
    store().prefNames << key;
    store().prefItems << value;
}

bool GetPrefBoolean(const QString& key, bool defaultValue) {
    const QString text =
        GetPrefString(key, defaultValue ? QStringLiteral("true") : QStringLiteral("false"));
    // Only "true", in any letter case, reads as true. Any other stored text, such as "1" or "yes",
    // reads as false.
    return textrules::textEq(text, u"true");
}

void SetPrefBoolean(const QString& key, bool value) {
    SetPrefString(key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

qint64 GetPrefNumber(const QString& key, qint64 defaultValue) {
    // The default is turned into text so that it takes the same textrules::intVal path as a stored
    // value.
    return textrules::intVal(GetPrefString(key, QString::number(defaultValue)));
}

void SetPrefNumber(const QString& key, qint64 value) {
    SetPrefString(key, QString::number(value));
}

QString GetPrefFolderItem(const QString& key, const QString& defaultPath) {
    return GetPrefString(key, QDir::toNativeSeparators(defaultPath));
}

void SetPrefFolderItem(const QString& key, const QString& path) {
    if (path.isEmpty())
        DeletePref(key);
    else
        SetPrefString(key, QDir::toNativeSeparators(path));
}

void DeletePref(const QString& key) {
    Store& state = store();
    // Walks backwards so that removeAt does not shift entries still to be checked, and every
    // duplicate of the key is removed.
    for (int i = state.prefNames.size() - 1; i >= 0; --i) {
        if (textrules::textEq(state.prefNames[i], key)) {
            state.prefNames.removeAt(i);
            state.prefItems.removeAt(i);
        }
    }
}

bool WritePrefFile() {
    const Store& state = store();
    if (state.prefFile.isEmpty() || state.unreadable)
        return false;
    QString text;
    for (int i = 0; i < state.prefNames.size(); ++i)
        text += state.prefNames[i] + QLatin1Char('=') + state.prefItems[i] + QLatin1Char('\n');
    const QByteArray bytes = textrules::encodeLines(text);
    // The folder may have been removed since the store was loaded.
    if (!QDir().mkpath(QFileInfo(state.prefFile).absolutePath()))
        return false;
    wholefile::Replacement file(state.prefFile);
    if (!file.open())
        return false;
    // Permissions are set on the new file before its contents are committed, so the bytes never
    // sit in a file that others can read.
    file.setPermissions(ownerOnly);
    if (!file.commit(bytes))
        return false;
    // True only when the committed file also ends up readable and writable by the owner alone.
    return QFile::setPermissions(file.replacedPath(), ownerOnly);
}

QString prefFilePath() {
    return store().prefFile;
}

} // namespace EasyPrefs
