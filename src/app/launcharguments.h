#pragma once

#include <QStringList>

// The documents a launch of the program names: its command-line arguments without the toolkit's
// own options (as QApplication takes them: "-platform offscreen", "-style=Fusion", "--reverse"
// and the like, each with its value) and without empty arguments, which name nothing. Each path
// is made absolute against the launch's working folder. A path that names one of the launch's
// own descriptors ("/dev/fd/3", "/dev/stdin", "/proc/self/...") is given as the file it reaches,
// or, when it reaches none (a pipe), as that descriptor of this process by number, so the path
// means the same to another process that it is handed to.
//
// Read before any application object exists, so a launch that hands its documents to the running
// program never builds one.
namespace launcharguments {

// The documents among `arguments`, the program's name first as in argv.
QStringList documents(const QStringList& arguments);

// The same for the process's own argv, decoded as QCoreApplication decodes it.
QStringList documents(int argc, char** argv);

} // namespace launcharguments
