#pragma once

#include <QString>

// Where the program running for this user on this display listens for later launches: a local
// socket in the user's runtime folder (XDG_RUNTIME_DIR on Linux), named for the user and the
// display, or the desktop session when there is no display. Another user's or another display's
// program listens elsewhere and is never reached.
QString handOverAddress();
