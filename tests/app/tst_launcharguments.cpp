#include "app/launcharguments.h"
#include "asnobody.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The documents that a launch with `arguments` (the program's name first) names.
QStringList documents(const QStringList& arguments) {
    std::vector<std::string> bytes;
    for (const QString& argument : arguments)
        bytes.push_back(QFile::encodeName(argument).toStdString());
    QStringList found;
    for (const std::string& path : launcharguments::documents(bytes))
        found << QString::fromStdString(path);
    return found;
}

bool createEmptyFile(const QString& path) {
    return QFile(path).open(QIODevice::WriteOnly);
}

// The errno with which opening `path` for reading fails; 0 when it opens.
int openingError(const QString& path) {
    const int opened = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (opened < 0)
        return errno;
    ::close(opened);
    return 0;
}

} // namespace

// A launch's documents are what its command line names after the toolkit's own options, each
// path meaning the same file to the program it is handed to.
class LaunchArgumentsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theToolkitsOptionsAndEmptyArgumentsAreNoDocuments_data();
    void theToolkitsOptionsAndEmptyArgumentsAreNoDocuments();
    void aPathIsMadeAbsoluteAgainstTheLaunchingFolder();
    void aPathToTheLaunchsOwnDescriptorNamesWhatItReaches();
    void theLaunchsStandardInputNamesTheFileItReads_data();
    void theLaunchsStandardInputNamesTheFileItReads();
    void dotDotGoesUpFromTheFolderTheFileSystemReaches_data();
    void dotDotGoesUpFromTheFolderTheFileSystemReaches();
    void aRelativePathNamesNothingOnceTheLaunchingFolderIsGone();
};

void LaunchArgumentsTest::theToolkitsOptionsAndEmptyArgumentsAreNoDocuments_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("expected");

    const QString file = QStringLiteral("/data/7011_3_12.vornu");
    QTest::newRow("a file alone") << QStringList{file} << QStringList{file};
    QTest::newRow("nothing") << QStringList() << QStringList();
    QTest::newRow("an empty argument alone") << QStringList{QString()} << QStringList();
    QTest::newRow("an empty argument beside a file")
        << QStringList{QString(), file, QString()} << QStringList{file};
    QTest::newRow("options with their values")
        << QStringList{"-platform", "offscreen", "-style", "Fusion", file, "--platformtheme",
                       "gtk3", "-qwindowgeometry", "800x600", "-qwindowtitle", "Kairaus"}
        << QStringList{file};
    QTest::newRow("options standing alone")
        << QStringList{"-reverse", file, "--testability", "-widgetcount", "-nograb"}
        << QStringList{file};
    QTest::newRow("options with their values joined")
        << QStringList{"-style=Fusion", "--stylesheet=/tmp/a.qss", file}
        << QStringList{file};
    QTest::newRow("the X11 display's options")
        << QStringList{"-display", ":1", "-name", "vornu", file} << QStringList{file};
    QTest::newRow("a value that looks like a file is the option's")
        << QStringList{"-stylesheet", "/tmp/a.qss", file} << QStringList{file};
    QTest::newRow("something else beginning with a dash is a file")
        << QStringList{"/data/-x.vornu", "-"} << QStringList{"/data/-x.vornu", "/-"};
}

void LaunchArgumentsTest::theToolkitsOptionsAndEmptyArgumentsAreNoDocuments() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, expected);
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QStringLiteral("/")));
    const QStringList found = documents(QStringList{QStringLiteral("vornu-viewer")} + arguments);
    QVERIFY(QDir::setCurrent(before));
    QCOMPARE(found, expected);
}

void LaunchArgumentsTest::aPathIsMadeAbsoluteAgainstTheLaunchingFolder() {
    const QTemporaryDir folder;
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("sub")));
    const QStringList found = documents(
        {QStringLiteral("vornu-viewer"), QStringLiteral("7011_3_12.vornu"),
         QStringLiteral("./sub/../7011_3_13.vornu")});
    QVERIFY(QDir::setCurrent(before));
    const QDir launching(folder.path());
    QCOMPARE(found, QStringList({launching.filePath("7011_3_12.vornu"),
                                 launching.filePath("7011_3_13.vornu")}));
}

// "/dev/fd/N" names descriptor N of whichever process opens it: handed to the running program,
// it would name that program's own descriptor.
void LaunchArgumentsTest::aPathToTheLaunchsOwnDescriptorNamesWhatItReaches() {
    const QTemporaryDir folder;
    const QString file = QDir(folder.path()).filePath(QStringLiteral("7011_3_12.vornu"));
    QVERIFY(createEmptyFile(file));
    const int opened = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(opened >= 0);
    int pipe[2];
    QVERIFY(::pipe2(pipe, O_CLOEXEC) == 0);

    const QStringList found =
        documents({QStringLiteral("vornu-viewer"), QStringLiteral("/dev/fd/%1").arg(opened),
                   QStringLiteral("/proc/self/fd/%1").arg(opened),
                   QStringLiteral("/dev/fd/%1").arg(pipe[0])});
    const QString ownDescriptors = QStringLiteral("/proc/%1/fd/").arg(getpid());
    QCOMPARE(found.value(0), QFileInfo(file).canonicalFilePath());
    QCOMPARE(found.value(1), QFileInfo(file).canonicalFilePath());
    QCOMPARE(found.value(2), ownDescriptors + QString::number(pipe[0]));
    ::close(opened);
    ::close(pipe[0]);
    ::close(pipe[1]);
}

void LaunchArgumentsTest::theLaunchsStandardInputNamesTheFileItReads_data() {
    QTest::addColumn<QString>("argument");
    QTest::newRow("/dev/stdin") << QStringLiteral("/dev/stdin");
    QTest::newRow("/dev/fd/0") << QStringLiteral("/dev/fd/0");
    QTest::newRow("/proc/self/fd/0") << QStringLiteral("/proc/self/fd/0");
    // ".." there leads into the launch's own "/proc/<launch>/", as meaningless to another process.
    QTest::newRow("/dev/fd/../fd/0") << QStringLiteral("/dev/fd/../fd/0");
    QTest::newRow("/proc/self/fd/../fd/0") << QStringLiteral("/proc/self/fd/../fd/0");
    QTest::newRow("/proc/thread-self/fd/../fd/0") << QStringLiteral("/proc/thread-self/fd/../fd/0");
}

// `vornu-viewer /dev/stdin < 7011_3_12.vornu` names the file, not the running program's own input.
void LaunchArgumentsTest::theLaunchsStandardInputNamesTheFileItReads() {
    QFETCH(QString, argument);
    const QTemporaryDir folder;
    const QString file = QDir(folder.path()).filePath(QStringLiteral("7011_3_12.vornu"));
    QVERIFY(createEmptyFile(file));
    const int opened = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(opened >= 0);
    const int standardInput = ::dup(0);
    QVERIFY(standardInput >= 0);
    QVERIFY(::dup2(opened, 0) == 0);

    const QStringList found = documents({QStringLiteral("vornu-viewer"), argument});
    QVERIFY(::dup2(standardInput, 0) == 0);
    ::close(standardInput);
    ::close(opened);
    QCOMPARE(found, QStringList{QFileInfo(file).canonicalFilePath()});
}

void LaunchArgumentsTest::dotDotGoesUpFromTheFolderTheFileSystemReaches_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("expected"); // below the launching folder, itself not a link
    QTest::addColumn<bool>("byNobody");    // launched by a user who is not root
    // "linked" reaches "deep/sub".
    QTest::newRow("after a linked folder") << "linked/../x.vornu" << "deep/x.vornu" << false;
    QTest::newRow("after a linked folder, absolute")
        << "@/linked/../x.vornu" << "deep/x.vornu" << false;
    QTest::newRow("twice after a linked folder") << "linked/../../x.vornu" << "x.vornu" << false;
    QTest::newRow("after a plain folder") << "deep/sub/../x.vornu" << "deep/x.vornu" << false;
    QTest::newRow("a linked folder without ..") << "linked/x.vornu" << "linked/x.vornu" << false;
    QTest::newRow("a file in a folder named by .")
        << "./linked/./x.vornu" << "deep/sub/x.vornu" << false;
    QTest::newRow("a link after the last ..") << "deep/sub/../../linked" << "linked" << false;
    // The file system reaches nothing there, though the text cleaned would reach "x.vornu".
    QTest::newRow("after a missing folder")
        << "missing/../x.vornu" << "missing/../x.vornu" << false;
    QTest::newRow("after a file") << "x.vornu/../x.vornu" << "x.vornu/../x.vornu" << false;
    QTest::newRow("a file named as a folder") << "x.vornu/" << "x.vornu/" << false;
    // "locked" may be searched by root alone: the kernel refuses nobody the path, as a shell's
    // `cat` says "Permission denied", though nobody may read the "x.vornu" of the text cleaned.
    QTest::newRow("after a folder that may not be searched")
        << "locked/../x.vornu" << "locked/../x.vornu" << true;
    QTest::newRow("a folder that may not be searched before the last ..")
        << "locked/../deep/../x.vornu" << "locked/../deep/../x.vornu" << true;
}

// A path means what the file system makes of it, as a shell's `cat` has it: ".." goes up from the
// folder that a link reaches, and a path the file system reaches nothing by is not cleaned into a
// path of another file.
void LaunchArgumentsTest::dotDotGoesUpFromTheFolderTheFileSystemReaches() {
    QFETCH(QString, argument);
    QFETCH(QString, expected);
    QFETCH(bool, byNobody);
    const QTemporaryDir temporary;
    const QString launching = QFileInfo(temporary.path()).canonicalFilePath();
    const QDir folder(launching);
    QVERIFY(folder.mkpath(QStringLiteral("deep/sub")));
    QVERIFY(QFile::link(folder.filePath(QStringLiteral("deep/sub")),
                        folder.filePath(QStringLiteral("linked"))));
    for (const char* file : {"x.vornu", "deep/x.vornu", "deep/sub/x.vornu"})
        QVERIFY(createEmptyFile(folder.filePath(QString::fromLatin1(file))));
    // Everyone may search the folders and read the files, but for "locked".
    const QFile::Permissions everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                        QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                        QFile::ExeOther;
    QVERIFY(QFile::setPermissions(launching, everyone));
    QVERIFY(folder.mkdir(QStringLiteral("locked")));
    QVERIFY(QFile::setPermissions(folder.filePath(QStringLiteral("locked")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(launching));
    const QStringList arguments{QStringLiteral("vornu-viewer"), argument.replace(u'@', launching)};
    QStringList found;
    if (byNobody) {
        // The kernel refuses nobody the path as written, and only that.
        const QString written = launching + u'/' + argument;
        const std::optional<QByteArray> opens = asNobody([&] {
            return QByteArray::number(openingError(QDir::cleanPath(written))) + ' ' +
                   QByteArray::number(openingError(written));
        });
        const std::optional<QByteArray> resolved =
            asNobody([&] { return documents(arguments).join(u'\n').toUtf8(); });
        QVERIFY(QDir::setCurrent(before));
        QVERIFY(opens);
        QCOMPARE(*opens, "0 " + QByteArray::number(EACCES));
        QVERIFY(resolved);
        found = QString::fromUtf8(*resolved).split(u'\n', Qt::SkipEmptyParts);
    } else {
        found = documents(arguments);
        QVERIFY(QDir::setCurrent(before));
    }
    QCOMPARE(found, QStringList{launching + u'/' + expected});
}

// A shell may stay in a folder that has been removed since; a relative path then names nothing.
void LaunchArgumentsTest::aRelativePathNamesNothingOnceTheLaunchingFolderIsGone() {
    const QTemporaryDir temporary;
    const QString removed = QDir(temporary.path()).filePath(QStringLiteral("removed"));
    QVERIFY(QDir().mkdir(removed));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(removed));
    QVERIFY(QDir().rmdir(removed));
    const QString file = QDir(temporary.path()).filePath(QStringLiteral("7011_3_12.vornu"));
    const QStringList found = documents({QStringLiteral("vornu-viewer"),
                                         QStringLiteral("7011_3_13.vornu"), file,
                                         QStringLiteral("../7011_3_12.vornu")});
    QVERIFY(QDir::setCurrent(before));
    QCOMPARE(found, QStringList{file});
}

QTEST_GUILESS_MAIN(LaunchArgumentsTest)
#include "tst_launcharguments.moc"
