#pragma once

#include <string>

// Where the program running for this user on this display listens for later launches: a local
// socket in the user's runtime folder, the one the toolkit inside the program takes as its runtime
// location (see xdgRuntimeFolder), named for the user and the display, or the desktop session when
// there is no display. Another user's or another display's program listens elsewhere and is never
// reached. Empty when there is no runtime folder that is the user's alone.
//
// Plain C++, without Qt: a launch works it out before it loads the toolkit.
std::string handOverAddress();
