#include "core/replacedfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <string>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Makes the entries of `tree` in `folder`, in order: "name/" a folder, "name/ unsearchable" a
// folder that may be read but not searched, "name -> target" a link, any other a file.
bool make(const QDir& folder, const QStringList& tree) {
    const QString unsearchable = QStringLiteral("/ unsearchable");
    for (const QString& entry : tree) {
        const QStringList link = entry.split(QStringLiteral(" -> "));
        bool made = false;
        if (link.size() == 2) {
            made = ::symlink(QFile::encodeName(link[1]).constData(),
                             QFile::encodeName(folder.filePath(link[0])).constData()) == 0;
        } else if (entry.endsWith(unsearchable)) {
            const QString path = folder.filePath(entry.chopped(unsearchable.size()));
            made = folder.mkpath(path) &&
                   QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        } else if (entry.endsWith(QLatin1Char('/'))) {
            made = folder.mkpath(entry);
        } else {
            QFile file(folder.filePath(entry));
            made = file.open(QIODevice::WriteOnly);
        }
        if (!made)
            return false;
    }
    return true;
}

// A chain of `links` links from "l0" on, the last one to the file "end".
QStringList chainOf(int links) {
    QStringList tree{QStringLiteral("end")};
    for (int link = 0; link < links; ++link)
        tree << QStringLiteral("l%1 -> %2")
                    .arg(link)
                    .arg(link + 1 == links ? QStringLiteral("end")
                                           : QStringLiteral("l%1").arg(link + 1));
    return tree;
}

// While it lives, this thread's file access is checked against the permission bits even when
// run as root: the capabilities that override them are out of its effective set.
class PermissionsChecked {
public:
    PermissionsChecked() {
        if (::syscall(SYS_capget, &header, kept) != 0)
            return;
        __user_cap_data_struct lowered[2] = {kept[0], kept[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        dropped = ::syscall(SYS_capset, &header, lowered) == 0;
    }
    ~PermissionsChecked() {
        if (dropped)
            ::syscall(SYS_capset, &header, kept);
    }
    PermissionsChecked(const PermissionsChecked&) = delete;
    PermissionsChecked& operator=(const PermissionsChecked&) = delete;

    bool hold() const { return dropped || ::geteuid() != 0; }

private:
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct kept[2]{};
    bool dropped = false;
};

} // namespace

class ReplacedFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theFileIsTheOneTheKernelCreatesOrOpens_data();
    void theFileIsTheOneTheKernelCreatesOrOpens();
};

void ReplacedFileTest::theFileIsTheOneTheKernelCreatesOrOpens_data() {
    QTest::addColumn<QStringList>("tree");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("replaced"); // empty: none

    QTest::newRow("no link, up from a linked folder")
        << QStringList{"deep/sub/", "linked -> deep/sub"} << "linked/../new"
        << "deep/new";
    QTest::newRow("the kernel's 40 links") << chainOf(40) << "l0"
                                           << "end";
    QTest::newRow("one link more") << chainOf(41) << "l0" << QString();
    QTest::newRow("missing folder on the way") << QStringList() << "missing/new" << QString();
    QTest::newRow("dangling link into a missing folder")
        << QStringList{"l -> missing/new"} << "l" << QString();
    QTest::newRow("a file taken for a folder, then ..")
        << QStringList{"plain"} << "plain/../new" << QString();
    // realpath takes this ".." back, though the kernel lets no one out of a folder by ".." who
    // may not search it.
    QTest::newRow("a folder that may not be searched, then ..")
        << QStringList{"shut/ unsearchable"} << "shut/../new" << QString();
    QTest::newRow("link into a linked folder beside it")
        << QStringList{"deep/sub/", "deep/sub/up -> ../..", "deep/sub/l -> up/file", "file"}
        << "deep/sub/l"
        << "file";
}

// The resolved file is checked against the kernel's own create through the path: it opens that
// very file, or fails where none is found.
void ReplacedFileTest::theFileIsTheOneTheKernelCreatesOrOpens() {
    QFETCH(QStringList, tree);
    QFETCH(QString, path);
    QFETCH(QString, replaced);
    const QTemporaryDir temporary;
    // The temporary folder's own path may lead through links: the answer is free of them.
    const QDir folder(QDir(temporary.path()).canonicalPath());
    QVERIFY(make(folder, tree));
    const PermissionsChecked permissions;
    if (!permissions.hold())
        QSKIP("The permission bits cannot be made to hold for this process");
    const std::string written = QFile::encodeName(folder.filePath(path)).toStdString();

    const std::optional<std::string> found = replacedfile::of(written);
    QCOMPARE(found.has_value(), !replaced.isEmpty());
    if (found)
        QCOMPARE(QFile::decodeName(QByteArray::fromStdString(*found)), folder.filePath(replaced));

    const int created = ::open(written.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    QCOMPARE(created >= 0, found.has_value());
    if (created < 0)
        return;
    struct stat opened {};
    struct stat named {};
    QCOMPARE(::fstat(created, &opened), 0);
    ::close(created);
    QCOMPARE(::stat(found->c_str(), &named), 0);
    QCOMPARE(named.st_ino, opened.st_ino);
    QCOMPARE(named.st_dev, opened.st_dev);
}

QTEST_MAIN(ReplacedFileTest)
#include "tst_replacedfile.moc"
