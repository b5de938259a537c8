#pragma once

#include <string>

// Where the program running for this user on this display listens for later launches: a local
// socket in the user's runtime folder (XDG_RUNTIME_DIR when that is the user's own and closed to
// others, else a folder of the user's own in the temporary folder), named for the user and the
// display, or the desktop session when there is no display. Another user's or another display's
// program listens elsewhere and is never reached. Empty when there is no runtime folder that is the
// user's alone.
//
// Plain C++, without Qt: a launch works it out before it loads the toolkit.
std::string handOverAddress();
