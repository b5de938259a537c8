#pragma once

#include <cstddef>

// The header lines of a sounding by what each holds. A line's value is its place among the 20
// header lines of the sounding file, and so in the record's `info`. Lines 13 to 19 hold nothing
// of their own: they are kept as read.
enum class HeaderLine {
    Project,       // project name
    Job,           // job number
    Point,         // point number
    User,          // the user's name
    X,             // X coordinate
    Y,             // Y coordinate
    Z,             // Z coordinate
    StartDepth,    // start depth in centimetres
    Date,          // the sounding's date
    MachineNumber, // the sounding machine's number
    Transcript,    // transcript number
    Supervisor,    // the supervisor's name
    Handler,       // the handler's name
};

// The place of `line` among the header lines.
constexpr std::size_t headerLineIndex(HeaderLine line) {
    return static_cast<std::size_t>(line);
}
