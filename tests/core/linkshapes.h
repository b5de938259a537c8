#pragma once

#include "testseams.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStringList>
#include <QTest>

#include <cstdio>

#include <unistd.h>

// The shapes of symbolic links a write that replaces a file may be given. Most lead through a
// linked folder and then up by "..": the file system goes up from the folder the link reaches,
// while a path cleaned as text goes up from the link's own folder and names another file.
enum class LinkShape {
    // The path's folder is a link, and the file a link to "../name" beside the folder reached.
    ClimbOutOfLinkedFolder,
    // A link to a link in a linked folder, the second one to "../name".
    ChainOfTwo,
    // A link holding an absolute path through a linked folder and up.
    Absolute,
    // A relative link through a linked folder and up, to a file not there in a folder that is.
    Dangling,
    // Two links to each other.
    Loop,
};

Q_DECLARE_METATYPE(LinkShape)

// One row for each shape, in a column "shape": the one table every writer that replaces a file
// is tried on.
inline void addLinkShapeRows() {
    QTest::addColumn<LinkShape>("shape");
    QTest::newRow("relative link climbing out of a linked folder")
        << LinkShape::ClimbOutOfLinkedFolder;
    QTest::newRow("chain of two links") << LinkShape::ChainOfTwo;
    QTest::newRow("absolute link") << LinkShape::Absolute;
    QTest::newRow("dangling link") << LinkShape::Dangling;
    QTest::newRow("link loop") << LinkShape::Loop;
}

// Every entry under a folder by its path from there, links not followed: a folder, a link with the
// path it holds, a file with its bytes. Listed before and after a write, it shows every file the
// write made or changed, wherever it is, and every link it replaced.
class TreeListing {
public:
    explicit TreeListing(const QString& folder)
        : root(folder) {
        QDirIterator entries(root,
                             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            const QString path = entries.next();
            const QFileInfo entry(path);
            QString kind;
            if (entry.isSymLink()) {
                char target[4096];
                const ssize_t length =
                    ::readlink(QFile::encodeName(path).constData(), target, sizeof target);
                kind = "link to " + QFile::decodeName(QByteArray(target, length < 0 ? 0 : length));
            } else if (entry.isDir()) {
                kind = QStringLiteral("folder");
            } else {
                QFile file(path);
                kind =
                    file.open(QIODevice::ReadOnly)
                        ? "file holding " + QString::fromLatin1(file.readAll().toPercentEncoding())
                        : QStringLiteral("unreadable");
            }
            listed.insert(relative(path), kind);
        }
    }

    // The listing with a file holding `bytes` at `path` in place of whatever was there.
    TreeListing withFile(const QString& path, const QByteArray& bytes) const {
        TreeListing changed = *this;
        changed.listed.insert(relative(path),
                              "file holding " + QString::fromLatin1(bytes.toPercentEncoding()));
        return changed;
    }

    QStringList lines() const {
        QStringList lines;
        for (auto entry = listed.begin(); entry != listed.end(); ++entry)
            lines << entry.key() + ": " + entry.value();
        return lines;
    }

private:
    QString relative(const QString& path) const { return QDir(root).relativeFilePath(path); }

    QString root;
    QMap<QString, QString> listed;
};

// A link shape built at the path a writer writes, `written`, in the folder above the written
// path's folder: the fixture's tree. The file the links reach is "deep/<name>" in the tree, and
// "linked" is a link to the folder "deep/sub".
class LinkShapeFixture {
public:
    LinkShapeFixture(LinkShape linkShape, const QString& writtenPath)
        : shape(linkShape)
        , written(writtenPath)
        , folder(QFileInfo(written).absolutePath())
        , tree(QFileInfo(folder).absolutePath())
        , name(QFileInfo(written).fileName()) {}

    // Builds the shape, a file a writer's preparation left at the written path taken away first;
    // the file the links reach holds `earlier`, but for a dangling link or a loop. False when the
    // file system does not take it.
    bool build(const QByteArray& earlier) const {
        const QString deep = tree + QStringLiteral("/deep");
        bool built = QDir().mkpath(folder) && QDir().mkpath(deep) &&
                     (!QFileInfo(written).isFile() || QFile::remove(written));
        if (shape == LinkShape::ClimbOutOfLinkedFolder)
            built = built && moveFolder(folder, deep + QStringLiteral("/sub")) &&
                    link(QStringLiteral("deep/sub"), folder);
        else
            built = built && QDir().mkpath(deep + QStringLiteral("/sub"));
        built = built && link(QStringLiteral("deep/sub"), tree + QStringLiteral("/linked"));
        switch (shape) {
        case LinkShape::ClimbOutOfLinkedFolder:
            built = built && link("../" + name, deep + "/sub/" + name);
            break;
        case LinkShape::ChainOfTwo:
            built = built && link("../linked/" + name, written) &&
                    link("../" + name, deep + "/sub/" + name);
            break;
        case LinkShape::Absolute:
            built = built && link(tree + "/linked/../" + name, written);
            break;
        case LinkShape::Dangling:
            built = built && link("../linked/../" + name, written);
            break;
        case LinkShape::Loop:
            built = built && link(QStringLiteral("again"), written) &&
                    link(name, folder + QStringLiteral("/again"));
            break;
        }
        if (!reached().isEmpty() && shape != LinkShape::Dangling)
            built = built && write(reached(), earlier);
        return built && QFileInfo(written).isSymLink();
    }

    // The file the kernel reaches through the written path; none through a loop.
    QString reached() const {
        return shape == LinkShape::Loop ? QString() : tree + "/deep/" + name;
    }

    // Checks the tree after a write of `bytes` through the path, listed as `before` ahead of it:
    // the file the kernel reaches holds the bytes and is the only change anywhere in the tree, the
    // link still a link; through a loop, which the kernel cannot follow, nothing has changed.
    void verifyWritten(const TreeListing& before, const QByteArray& bytes) const {
        QVERIFY(QFileInfo(written).isSymLink());
        if (reached().isEmpty()) {
            QCOMPARE(TreeListing(tree).lines(), before.lines());
            return;
        }
        QCOMPARE(readBytes(written), bytes); // read through the links, as the kernel follows them
        QCOMPARE(TreeListing(tree).lines(), before.withFile(reached(), bytes).lines());
    }

    const LinkShape shape;
    const QString written;
    const QString folder;
    const QString tree;
    const QString name;

private:
    static bool link(const QString& target, const QString& at) {
        return ::symlink(QFile::encodeName(target).constData(),
                         QFile::encodeName(at).constData()) == 0;
    }
    static bool moveFolder(const QString& from, const QString& to) {
        return std::rename(QFile::encodeName(from).constData(),
                           QFile::encodeName(to).constData()) == 0;
    }
    static bool write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               file.write(bytes) == bytes.size();
    }
};
