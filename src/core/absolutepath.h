#pragma once

#include <optional>
#include <string>

// A path made absolute as the file system reads it, not as its text reads. "a/link/../b" is the
// "b" beside the folder that "link" reaches, as a shell's `cat a/link/../b` has it, which need not
// be "a/b". So the part of a path up to its last "." or ".." is the folder the file system reaches
// there (links followed), and the rest is kept as it is written; a path with neither is only made
// absolute. Where the file system reaches no folder there, or refuses to (a folder on the way that
// may not be searched), the path is kept as written, made absolute, so that it names nothing, as
// it names nothing to the file system.
//
// Plain C++, without Qt: a launch resolves its documents before it loads the toolkit.
namespace absolutepath {

// `path` made absolute against the working folder; none for a relative path when the working
// folder is gone.
std::optional<std::string> of(const std::string& path);

// What the file system reaches at `path`, as `realpath` names it (links followed, dots taken from
// the folder each link reaches); none when the kernel does not reach that same file by `path` as
// written. `realpath` alone would take a ".." off the text without searching the folder before
// it, and so name a file behind a folder that may not be searched.
std::optional<std::string> reached(const std::string& path);

} // namespace absolutepath
