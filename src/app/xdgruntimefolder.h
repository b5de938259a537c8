#pragma once

#include <string>

// The user's runtime folder, decided exactly as the toolkit decides its runtime location
// (QStandardPaths::RuntimeLocation), so that a launch, which decides before it loads the toolkit,
// and the program, in which the toolkit makes and uses the folder, always mean the same one:
// - XDG_RUNTIME_DIR, when it is an absolute path that is made here now (mode 0700, its parent
//   existing) or that already names a real folder (not a link) of the effective user's, closed to
//   everyone else (permission bits exactly 0700);
// - else `runtime-<user name>` in the temporary folder (TMPDIR, else /tmp, links resolved), under
//   the same rules;
// - else none: empty.
// Folders are checked for the effective user, as the toolkit checks them. A relative
// XDG_RUNTIME_DIR counts as unset, as the XDG base-directory rules say; the toolkit would take it,
// so a launch removes it first (see forgetRelativeRuntimeFolder).
//
// Plain C++, without Qt.
std::string xdgRuntimeFolder();

// Removes a relative XDG_RUNTIME_DIR from this process's environment, so that the toolkit, once
// loaded, passes it over as xdgRuntimeFolder() does instead of making the folder inside whatever
// the working folder is. Call it before anything reads the variable.
void forgetRelativeRuntimeFolder();
