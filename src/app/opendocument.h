#pragma once

#include <QString>

class SoundingWindow;

// Opens a file handed to the program as a sounding: the file, whatever its name or kind, is read
// into a new record of its own, and when it reads, a new sounding window shows it. A file that
// does not read leaves no window (the reader has already reported an error it shows) and gives
// null. A path means what the file system makes of it (see absolutepath). A file that an open
// sounding window holds, by this name or any other, is shown in that window's record: read again
// when its file has changed since and it holds no unsaved edits, else as it is. A file that no
// open window holds but whose record in the main window's listing holds unsaved edits (a window
// closed with edits leaves them there) is shown in that record, as it is.
SoundingWindow* openDocument(const QString& path);
