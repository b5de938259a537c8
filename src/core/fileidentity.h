#pragma once

#include <QString>

#include <cstdint>
#include <utility>
#include <variant>

// Which file a path reaches, links followed: its device and inode. Two paths that reach one file
// have the same identity however they are spelt, through a linked folder, a link to the file or a
// hard link. A path that reaches no file (it was never there or has been removed) is known by its
// cleaned absolute form alone, so it is the same as another spelling of the same path.
class FileIdentity {
public:
    static FileIdentity of(const QString& path);

    bool operator==(const FileIdentity&) const = default;

private:
    struct Node {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        bool operator==(const Node&) const = default;
    };

    explicit FileIdentity(std::variant<Node, QString> identity)
        : file(std::move(identity)) {}

    std::variant<Node, QString> file;
};
