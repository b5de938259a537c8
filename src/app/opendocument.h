#pragma once

#include <QString>

class SoundingWindow;

// Opens a file handed to the program as a sounding: the file, whatever its name or kind, is read
// into a new record of its own, and when it reads, a new sounding window shows it. A file that
// does not read leaves no window (the reader has already reported an error it shows) and gives
// null. A file that an open sounding window holds with unsaved edits, by this name or any other,
// is not read: the new window shares that window's record.
SoundingWindow* openDocument(const QString& path);
