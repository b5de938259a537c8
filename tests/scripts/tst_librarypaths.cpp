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
#include <array>
#include <cstring>
#include <utility>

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

// What the walk through a tree found: its executables and shared objects, and the faults of its
// files, each naming its file relative to the tree.
struct TreeReading {
    QStringList linked;
    QStringList faults;
};

// Reads every ELF file below `tree` and finds the empty or relative entries of their search paths.
TreeReading readTree(const QString& tree) {
    const QDir root(tree);
    TreeReading reading;
    QDirIterator files(tree, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        const QString name = root.relativeFilePath(file.fileName());
        if (!file.open(QIODevice::ReadOnly)) {
            if (file.exists()) // not one that another test removed meanwhile
                reading.faults << name + ": " + file.errorString();
            continue;
        }
        if (file.read(SELFMAG) != ELFMAG)
            continue;
        const uchar* bytes = file.map(0, file.size());
        if (bytes == nullptr) {
            reading.faults << name + ": " + file.errorString();
            continue;
        }
        const ElfReading elf =
            readElf(QByteArrayView(reinterpret_cast<const char*>(bytes), file.size()));
        if (!elf.error.isEmpty())
            reading.faults << name + ": " + elf.error;
        if (elf.linked)
            reading.linked << name;
        for (const SearchPath& path : elf.searchPaths) {
            QStringList loose;
            for (const QByteArray& entry : path.value.split(':')) {
                const QString quoted = entry.isEmpty() ? QStringLiteral("\"\" (the working folder)")
                                                       : '"' + QString::fromUtf8(entry) + '"';
                if (!anchored(entry) && !loose.contains(quoted))
                    loose << quoted;
            }
            if (!loose.isEmpty())
                reading.faults
                    << QStringLiteral("%1: %2 \"%3\" has the empty or relative entries %4")
                           .arg(name, QString::fromLatin1(path.tag),
                                QString::fromUtf8(path.value), loose.join(", "));
        }
    }
    reading.faults.sort();
    return reading;
}

// A made-up 64-bit little-endian shared object whose dynamic section holds `searchPath` under
// `tag` (DT_RPATH or DT_RUNPATH), in one loaded segment that is the whole file.
QByteArray sharedObject(Elf64_Sxword tag, const QByteArray& searchPath) {
    constexpr quint64 segmentsAt = sizeof(Elf64_Ehdr);
    constexpr quint64 dynamicAt = segmentsAt + 2 * sizeof(Elf64_Phdr);
    constexpr quint64 stringsAt = dynamicAt + 4 * sizeof(Elf64_Dyn);
    // A string table begins with the empty string.
    const QByteArray strings = '\0' + searchPath + '\0';
    const quint64 size = stringsAt + quint64(strings.size());

    Elf64_Ehdr header{};
    std::memcpy(header.e_ident, ELFMAG, SELFMAG);
    header.e_ident[EI_CLASS] = ELFCLASS64;
    header.e_ident[EI_DATA] = ELFDATA2LSB;
    header.e_ident[EI_VERSION] = EV_CURRENT;
    header.e_type = ET_DYN;
    header.e_machine = EM_X86_64;
    header.e_version = EV_CURRENT;
    header.e_phoff = segmentsAt;
    header.e_ehsize = sizeof(Elf64_Ehdr);
    header.e_phentsize = sizeof(Elf64_Phdr);
    header.e_phnum = 2;
    // Loaded at the address of its offset, so DT_STRTAB's address is the string table's offset.
    const std::array<Elf64_Phdr, 2> segments{{
        {PT_LOAD, PF_R, 0, 0, 0, size, size, 0x1000},
        {PT_DYNAMIC, PF_R, dynamicAt, dynamicAt, dynamicAt, 4 * sizeof(Elf64_Dyn),
         4 * sizeof(Elf64_Dyn), 8},
    }};
    const std::array<Elf64_Dyn, 4> dynamic{{
        {DT_STRTAB, {stringsAt}},
        {DT_STRSZ, {quint64(strings.size())}},
        {tag, {1}}, // the search path, after the empty string
        {DT_NULL, {0}},
    }};

    QByteArray file;
    file.append(reinterpret_cast<const char*>(&header), sizeof header);
    file.append(reinterpret_cast<const char*>(segments.data()), sizeof segments);
    file.append(reinterpret_cast<const char*>(dynamic.data()), sizeof dynamic);
    file.append(strings);
    return file;
}

} // namespace

class LibraryPathsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void noFileLooksInTheWorkingFolder_data();
    void noFileLooksInTheWorkingFolder();
    void anEmptyOrRelativeEntryIsRefused_data();
    void anEmptyOrRelativeEntryIsRefused();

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

    const TreeReading reading = readTree(tree);
    QVERIFY2(reading.faults.isEmpty(), qPrintable("\n" + reading.faults.join('\n')));
    for (const QString& name : expected) {
        const QString missing = QStringLiteral("%1 in %2 was not read as an ELF executable or "
                                               "shared object")
                                    .arg(name, tree);
        QVERIFY2(reading.linked.contains(name), qPrintable(missing));
    }
}

void LibraryPathsTest::anEmptyOrRelativeEntryIsRefused_data() {
    QTest::addColumn<qint64>("tag");
    QTest::addColumn<QByteArray>("searchPath");
    // How the fault ends, naming the entries refused; empty for a search path that passes.
    QTest::addColumn<QString>("refused");

    const QString workingFolder = QStringLiteral("\"\" (the working folder)");
    for (const auto& [tag, name] :
         {std::pair{DT_RPATH, "RPATH"}, std::pair{DT_RUNPATH, "RUNPATH"}}) {
        const auto row = [&](const char* searchPath, const QString& refused) {
            QTest::addRow("%s \"%s\"", name, searchPath)
                << qint64(tag) << QByteArray(searchPath) << refused;
        };
        row("", workingFolder);
        row(":/usr/lib", workingFolder);
        row("/usr/lib:", workingFolder);
        row("/usr/lib::$ORIGIN", workingFolder);
        row("lib", QStringLiteral("\"lib\""));
        row("./lib", QStringLiteral("\"./lib\""));
        row("$ORIGIN:lib:", QStringLiteral("\"lib\", ") + workingFolder);
        // The loader puts its own folder only for $ORIGIN as a whole name.
        row("$ORIGINAL/lib", QStringLiteral("\"$ORIGINAL/lib\""));
        row("$ORIGIN", {});
        row("$ORIGIN/../lib", {});
        row("${ORIGIN}", {});
        row("${ORIGIN}/../lib", {});
        row("/usr/lib", {});
        row("$ORIGIN/../lib:/usr/lib:/opt/vornu/lib", {});
    }
}

// The walk reads a made-up shared object as it reads the build's, and names it with the entries
// of its search path that the loader takes against the working folder.
void LibraryPathsTest::anEmptyOrRelativeEntryIsRefused() {
    QFETCH(qint64, tag);
    QFETCH(QByteArray, searchPath);
    QFETCH(QString, refused);

    const QTemporaryDir tree;
    QVERIFY(tree.isValid());
    QVERIFY(QDir(tree.path()).mkdir(QStringLiteral("lib")));
    const QString name = QStringLiteral("lib/libvornu-made-up.so");
    QFile file(tree.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray bytes = sharedObject(tag, searchPath);
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();

    const TreeReading reading = readTree(tree.path());
    QCOMPARE(reading.linked, QStringList{name});
    if (refused.isEmpty()) {
        QVERIFY2(reading.faults.isEmpty(), qPrintable("\n" + reading.faults.join('\n')));
        return;
    }
    QCOMPARE(reading.faults.size(), 1);
    const QString fault = reading.faults.first();
    const QString tagName = QString::fromLatin1(tag == DT_RPATH ? "RPATH" : "RUNPATH");
    QVERIFY2(fault.startsWith(name + ": " + tagName + ' '), qPrintable(fault));
    QVERIFY2(fault.endsWith(' ' + refused), qPrintable(fault));
}

QTEST_GUILESS_MAIN(LibraryPathsTest)
#include "tst_librarypaths.moc"
