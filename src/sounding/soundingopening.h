#pragma once

#include "record/kairaus.h"

#include <QString>

class SoundingWindow;

// The record that an open sounding window holds for the file at `path`, whatever path the window
// reached the file by (see FileIdentity); null when no open window does, or the path is empty (a
// record kept on the web has no file). Two windows on one file are one document: a window opened
// on the file is given this record.
KairausPtr heldRecordOfFile(const QString& path);

// Opens a new sounding window on `record` and shows it. When another open window holds the same
// file, the new window is given that window's record instead, edited or not, so an edit in either
// window is the other's too and no Save can replace what the other window holds with a copy that
// lacks it. With no such window the new one holds `record`. The window's showing reads the record
// again when its file has changed since it was read and it holds no unsaved edits.
SoundingWindow* openSoundingWindow(const KairausPtr& record);
