// Every executable and shared object that the build makes or installs looks for its libraries
// only in absolute folders and beside itself ($ORIGIN): the dynamic loader takes an empty or
// relative entry of RPATH or RUNPATH against the working folder, so a program started from a
// folder holding a library of the same name would load that one.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstring>

#include <elf.h>

namespace {

// The tag and value of one DT_RPATH or DT_RUNPATH entry of a dynamic section.
struct SearchPath {
    QByteArray tag;
    QByteArray value;
};

// What an ELF file holds for the dynamic loader.
struct ElfReading {
    bool linked = false; // an executable or shared object, not an object file or no ELF file
    QList<SearchPath> searchPaths;
    QString error; // why an ELF file could not be read
};

// Copies the `T` at `offset` of `file`; false when it does not lie inside.
template <typename T> bool copyAt(QByteArrayView file, quint64 offset, T& value) {
    const auto size = quint64(file.size());
    if (offset > size || sizeof(T) > size - offset)
        return false;
    std::memcpy(&value, file.data() + offset, sizeof(T));
    return true;
}

// An ELF file that could not be read, and why.
ElfReading unreadable(const char* why) {
    ElfReading reading;
    reading.error = QString::fromLatin1(why);
    return reading;
}

// Reads a 64-bit little-endian ELF file as the loader does: its program headers, the dynamic
// segment, and the string table that the segment's DT_STRTAB names by its address.
ElfReading readElf(QByteArrayView file) {
    Elf64_Ehdr header;
    if (!copyAt(file, 0, header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
        return {};
    if (header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_ident[EI_DATA] != ELFDATA2LSB)
        return unreadable("not a 64-bit little-endian ELF file");
    if (header.e_type != ET_EXEC && header.e_type != ET_DYN)
        return {};

    ElfReading reading;
    reading.linked = true;
    QList<Elf64_Phdr> segments;
    for (quint64 i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment;
        if (!copyAt(file, header.e_phoff + i * header.e_phentsize, segment))
            return unreadable("a program header lies past the end");
        segments.append(segment);
    }
    const auto dynamic = std::find_if(segments.cbegin(), segments.cend(),
                                      [](const Elf64_Phdr& s) { return s.p_type == PT_DYNAMIC; });
    if (dynamic == segments.cend())
        return reading; // linked statically

    quint64 stringsAddress = 0;
    QList<Elf64_Dyn> paths;
    for (quint64 offset = 0; offset + sizeof(Elf64_Dyn) <= dynamic->p_filesz;
         offset += sizeof(Elf64_Dyn)) {
        Elf64_Dyn entry;
        if (!copyAt(file, dynamic->p_offset + offset, entry))
            return unreadable("the dynamic section lies past the end");
        if (entry.d_tag == DT_NULL)
            break;
        if (entry.d_tag == DT_STRTAB)
            stringsAddress = entry.d_un.d_ptr;
        else if (entry.d_tag == DT_RPATH || entry.d_tag == DT_RUNPATH)
            paths.append(entry);
    }
    if (paths.isEmpty())
        return reading;

    const auto loaded = std::find_if(segments.cbegin(), segments.cend(), [&](const Elf64_Phdr& s) {
        return s.p_type == PT_LOAD && s.p_vaddr <= stringsAddress &&
               stringsAddress - s.p_vaddr < s.p_filesz;
    });
    if (loaded == segments.cend())
        return unreadable("DT_STRTAB lies in no loaded segment");
    const quint64 strings = stringsAddress - loaded->p_vaddr + loaded->p_offset;
    for (const Elf64_Dyn& path : paths) {
        const quint64 start = strings + path.d_un.d_val;
        if (start >= quint64(file.size()))
            return unreadable("a search path lies past the end");
        const QByteArrayView rest = file.sliced(qsizetype(start));
        const qsizetype length = qstrnlen(rest.data(), size_t(rest.size()));
        if (length == rest.size())
            return unreadable("a search path runs past the end");
        reading.searchPaths.append(
            {path.d_tag == DT_RPATH ? "RPATH" : "RUNPATH", rest.first(length).toByteArray()});
    }
    return reading;
}

// Whether the loader finds `entry` of a search path without the working folder.
bool anchored(const QByteArray& entry) {
    if (entry.startsWith('/'))
        return true;
    for (const QByteArray& origin :
         {QByteArrayLiteral("$ORIGIN"), QByteArrayLiteral("${ORIGIN}")}) {
        if (entry.startsWith(origin) &&
            (entry.size() == origin.size() || entry[origin.size()] == '/'))
            return true;
    }
    return false;
}

} // namespace

class LibraryPathsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void noFileLooksInTheWorkingFolder_data();
    void noFileLooksInTheWorkingFolder();

private:
    QTemporaryDir installed;
};

void LibraryPathsTest::initTestCase() {
    QVERIFY(installed.isValid());
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(VORNU_CMAKE),
                  {QStringLiteral("--install"), QStringLiteral(VORNU_BUILD_TREE),
                   QStringLiteral("--prefix"), installed.path()});
    QVERIFY(install.waitForFinished(-1));
    QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
             install.readAll().constData());
}

void LibraryPathsTest::noFileLooksInTheWorkingFolder_data() {
    QTest::addColumn<QString>("tree");
    // Files the walk must read, so that a walk that reads nothing does not pass.
    QTest::addColumn<QStringList>("expected");

    const QDir build(QStringLiteral(VORNU_BUILD_TREE));
    const QString program = QStringLiteral(VORNU_VIEWER_PROGRAM);
    const QString module = QStringLiteral(VORNU_PROGRAM_MODULE);
    QTest::newRow("build tree") << build.path()
                                << QStringList{build.relativeFilePath(program),
                                               build.relativeFilePath(module),
                                               build.relativeFilePath(VORNU_TEST_AGENT),
                                               build.relativeFilePath(
                                                   QCoreApplication::applicationFilePath())};
    QTest::newRow("installed") << installed.path()
                               << QStringList{"bin/" + QFileInfo(program).fileName(),
                                              "lib/vornu-viewer/" + QFileInfo(module).fileName()};
}

void LibraryPathsTest::noFileLooksInTheWorkingFolder() {
    QFETCH(QString, tree);
    QFETCH(QStringList, expected);

    const QDir root(tree);
    QStringList faults;
    QStringList linked;
    QDirIterator files(tree, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        const QString name = root.relativeFilePath(file.fileName());
        if (!file.open(QIODevice::ReadOnly)) {
            if (file.exists()) // not one that another test removed meanwhile
                faults << name + ": " + file.errorString();
            continue;
        }
        if (file.read(SELFMAG) != ELFMAG)
            continue;
        const uchar* bytes = file.map(0, file.size());
        if (bytes == nullptr) {
            faults << name + ": " + file.errorString();
            continue;
        }
        const ElfReading elf =
            readElf(QByteArrayView(reinterpret_cast<const char*>(bytes), file.size()));
        if (!elf.error.isEmpty())
            faults << name + ": " + elf.error;
        if (elf.linked)
            linked << name;
        for (const SearchPath& path : elf.searchPaths) {
            QStringList loose;
            for (const QByteArray& entry : path.value.split(':')) {
                const QString quoted = entry.isEmpty() ? QStringLiteral("\"\" (the working folder)")
                                                       : '"' + QString::fromUtf8(entry) + '"';
                if (!anchored(entry) && !loose.contains(quoted))
                    loose << quoted;
            }
            if (!loose.isEmpty())
                faults << QStringLiteral("%1: %2 \"%3\" has the empty or relative entries %4")
                              .arg(name, QString::fromLatin1(path.tag),
                                   QString::fromUtf8(path.value), loose.join(", "));
        }
    }
    faults.sort();
    QVERIFY2(faults.isEmpty(), qPrintable("\n" + faults.join('\n')));
    for (const QString& name : expected) {
        const QString missing = QStringLiteral("%1 in %2 was not read as an ELF executable or "
                                               "shared object")
                                    .arg(name, tree);
        QVERIFY2(linked.contains(name), qPrintable(missing));
    }
}

QTEST_GUILESS_MAIN(LibraryPathsTest)
#include "tst_librarypaths.moc"
