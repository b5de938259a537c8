#include "core/fileidentity.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Two paths that name one file, or two files, as the row says.
enum class Pair { AFileAndItsHardLink, OneInodeNumberOnTwoFileSystems };

// Two existing paths on two file systems whose files there have the same inode number: the roots
// of the system's own file systems mostly have inode 1. None when no such pair is found.
std::optional<std::pair<QString, QString>> oneInodeNumberOnTwoFileSystems() {
    struct Found {
        QString path;
        struct stat status;
    };
    QList<Found> seen;
    for (const char* path :
         {"/proc", "/sys", "/dev", "/dev/pts", "/dev/shm", "/sys/fs/cgroup", "/run", "/tmp", "/"}) {
        struct stat status {};
        if (::stat(path, &status) != 0)
            continue;
        for (const Found& other : seen) {
            if (other.status.st_ino == status.st_ino && other.status.st_dev != status.st_dev)
                return std::pair{other.path, QString::fromLatin1(path)};
        }
        seen.append({QString::fromLatin1(path), status});
    }
    return std::nullopt;
}

} // namespace

Q_DECLARE_METATYPE(Pair)

class FileIdentityTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void twoPathsAreOneFileOnlyWhenTheFileSystemSaysSo_data();
    void twoPathsAreOneFileOnlyWhenTheFileSystemSaysSo();
};

void FileIdentityTest::twoPathsAreOneFileOnlyWhenTheFileSystemSaysSo_data() {
    QTest::addColumn<Pair>("pair");
    QTest::addColumn<bool>("oneFile");
    QTest::newRow("a file and its hard link") << Pair::AFileAndItsHardLink << true;
    // A Documents folder on another disk holds files whose inode numbers other files share.
    QTest::newRow("one inode number on two file systems")
        << Pair::OneInodeNumberOnTwoFileSystems << false;
}

void FileIdentityTest::twoPathsAreOneFileOnlyWhenTheFileSystemSaysSo() {
    QFETCH(Pair, pair);
    QFETCH(bool, oneFile);
    const QTemporaryDir folder;
    std::pair<QString, QString> paths;
    switch (pair) {
    case Pair::AFileAndItsHardLink: {
        paths = {folder.filePath(QStringLiteral("a.vornu")),
                 folder.filePath(QStringLiteral("b.vornu"))};
        QFile file(paths.first);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(::link(QFile::encodeName(paths.first).constData(),
                       QFile::encodeName(paths.second).constData()) == 0);
        break;
    }
    case Pair::OneInodeNumberOnTwoFileSystems: {
        const std::optional<std::pair<QString, QString>> found = oneInodeNumberOnTwoFileSystems();
        if (!found)
            QSKIP("No two file systems here have a file of one inode number");
        paths = *found;
        break;
    }
    }
    QCOMPARE(FileIdentity::of(paths.first) == FileIdentity::of(paths.second), oneFile);
}

QTEST_GUILESS_MAIN(FileIdentityTest)
#include "tst_fileidentity.moc"
