#pragma once

#include <string>
#include <vector>

// The documents a launch of the program names: its command-line arguments without the toolkit's
// own options (as QApplication takes them: "-platform offscreen", "-style=Fusion", "--reverse"
// and the like, each with its value) and without empty arguments, which name nothing. Each path
// is made absolute against the launch's working folder as the file system reads it (see
// core/absolutepath.h), in UTF-8 as the toolkit decodes a command line; a relative path names
// nothing once that folder is gone. A path that names one of the launch's own descriptors
// ("/dev/fd/3", "/dev/stdin", "/proc/self/...", also by way of a "..": "/dev/fd/../fd/3") is
// given as the file it reaches, or, when it reaches none (a pipe), as that descriptor of this
// process by number, so the path means the same to another process that it is handed to.
//
// Plain C++, without Qt: a launch reads its documents before it loads the toolkit.
namespace launcharguments {

// The documents among `arguments`, the program's name first as in argv.
std::vector<std::string> documents(const std::vector<std::string>& arguments);

// The same for the process's own argv.
std::vector<std::string> documents(int argc, char** argv);

} // namespace launcharguments
