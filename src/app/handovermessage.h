#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The message a later launch of the program sends to the program already running: the documents
// it was given, as absolute paths. The bytes are a fixed greeting, the length of the rest as four
// bytes (most significant first), then each path in UTF-8 followed by a NUL byte. A message with
// no path asks the running program to show its main window. The running program answers a whole,
// well-formed message with one byte, `handover::taken` (handover::MessageReader reads it there).
//
// Plain C++, without Qt: a launch sends its messages before it loads the toolkit.
namespace handover {

inline constexpr std::string_view greeting = "vornu-viewer open\n";
inline constexpr std::size_t lengthSize = 4;

// Longest the paths of one message may be, in bytes.
inline constexpr std::size_t pathsLimit = 1024 * 1024;

// The running program's answer: it has taken the documents.
inline constexpr char taken = '+';

// Whether `path` is a path a message can carry: absolute, in UTF-8, without a NUL byte, and
// within the limit with its closing NUL.
bool isCarriedPath(std::string_view path);

// The message handing over `paths`; nothing when a path is not one a message carries or the
// paths are longer than the limit, so that the running program would refuse the message.
std::optional<std::string> message(const std::vector<std::string>& paths);

// The paths among `paths` that a message can carry, in order, in groups that one message each
// carries: as many paths to a group as fit within the limit. A path that no message carries (a
// relative one, one longer than the limit) names no file that another program could open, and
// is left out. No paths give one empty group: the message that asks for the main window.
std::vector<std::vector<std::string>> groups(const std::vector<std::string>& paths);

// `bytes` as valid UTF-8: each byte that begins no valid sequence becomes U+FFFD, as the toolkit
// decodes a command line.
std::string validUtf8(std::string_view bytes);

} // namespace handover
