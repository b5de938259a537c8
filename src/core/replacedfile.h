#pragma once

#include <optional>
#include <string>

// The file a write to a path replaces: the file the path reaches as the kernel follows it, links
// and all. A write that replaces a file puts a new file in place of the old one, so it has to
// know where the old one really stands; a link found on the way is read, never replaced.
//
// The folder part of a path is the folder the file system reaches there, a ".." after a linked
// folder going up from the folder the link reaches. While the last name is a link, it is read: an
// absolute target starts over, a relative one is taken from the folder the link really stands in.
// A dangling link gives its target, where the kernel's own creation through the link would put
// the file.
//
// Plain C++, without Qt.
namespace replacedfile {

// The path of the file a write to `path` replaces, its folder part free of links and dots. None
// when the file system cannot follow the path to a place for a file: a folder on the way is
// missing, is not a folder or may not be searched, or the links go on beyond the kernel's limit
// of 40 (a loop). A path that names a folder is given back as it is, for the write to fail on.
std::optional<std::string> of(const std::string& path);

} // namespace replacedfile
