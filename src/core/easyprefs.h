#pragma once

#include <QString>

class QWidget;

// The per-user preferences store: named text values kept in memory and in the preferences file
// "com.halvek.virude" of the user's preferences folder, one "key=value" line per entry. Keys
// match ignoring letter case; the first matching entry is the key's entry. The store is loaded
// once when the main window opens; every change stays in memory until WritePrefFile.
namespace EasyPrefs {

inline const QString kBundleIdentifier = QStringLiteral("com.halvek.virude");

// Empties the store and loads the preferences file; creates the folder and an empty file (readable
// by the user only) when they are missing. A file that cannot be created leaves an in-memory store;
// a file that exists but cannot be read is never written back during this run.
void InitPrefFile(const QString& name = QString());
void InitPrefFolderFileMac(const QString& fileName);

QString GetPrefString(const QString& key, const QString& defaultValue);
// A value holding a line break is ignored: the old value stays.
void SetPrefString(const QString& key, const QString& value);

bool GetPrefBoolean(const QString& key, bool defaultValue);
void SetPrefBoolean(const QString& key, bool value);

qint64 GetPrefNumber(const QString& key, qint64 defaultValue);
void SetPrefNumber(const QString& key, qint64 value);

// A location is kept as its native path; an empty path is no location.
QString GetPrefFolderItem(const QString& key, const QString& defaultPath);
void SetPrefFolderItem(const QString& key, const QString& path);

// True when the store holds an entry for the key.
bool HasPref(const QString& key);

// A window frame "left,top,width,height"; a null window deletes the key. Without a stored frame
// the window is left alone, so the platform still places it.
void GetPrefWindow(const QString& key, QWidget& window);
void SetPrefWindow(const QString& key, const QWidget* window);

// Removes every entry of the key.
void DeletePref(const QString& key);

// Rewrites the file from memory, atomically, readable and writable by the user only. False when
// the store was never loaded, when its file could not be read at loading, or when the write failed;
// the previous file is then left as it was.
bool WritePrefFile();

// The path of the preferences file; empty before loading.
QString prefFilePath();

} // namespace EasyPrefs
