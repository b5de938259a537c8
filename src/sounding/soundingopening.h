#pragma once

#include "record/kairaus.h"

#include <QString>

class SoundingWindow;

// The record that an open sounding window holds for the file at `path` with edits not saved yet,
// whatever path the window reached the file by (see FileIdentity); null when no open window does,
// or the path is empty (a record kept on the web has no file).
KairausPtr editedRecordOfFile(const QString& path);

// Opens a new sounding window on `record` and shows it. When another open window holds the same
// file in a record with edits not saved yet, the new window is given that record instead: a file
// is never shown in two records while one of them holds unsaved edits, so the new window shows
// the edits and either window's Save writes them, and no Save can silently replace what the
// other window saved. With no such window the new one holds `record`.
SoundingWindow* openSoundingWindow(const KairausPtr& record);
