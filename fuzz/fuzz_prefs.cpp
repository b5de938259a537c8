// A preferences file of any bytes is loaded, read through every kind of getter, written and
// loaded again: nothing may crash, the file stays readable by its user only, and what a write
// stores loads back to the same file.

#include "fuzzsupport.h"

#include "core/easyprefs.h"

#include <QDir>
#include <QFile>

using fuzzsupport::check;

namespace {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    check(file.open(QIODevice::ReadOnly), "the written preferences file can be opened");
    return file.readAll();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString folder = fuzzsupport::seams().folders.preferencesFolder();
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(EasyPrefs::kBundleIdentifier);
    {
        QFile file(path);
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the input can be written");
        check(file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size),
              "the input is written whole");
    }

    EasyPrefs::InitPrefFile();
    // The keys the program reads, in each of the forms it reads them.
    EasyPrefs::GetPrefString(QStringLiteral("datafolder"), QString());
    EasyPrefs::GetPrefBoolean(QStringLiteral("CheckTP"), true);
    EasyPrefs::GetPrefNumber(QStringLiteral("xaxis"), 0);
    EasyPrefs::GetPrefFolderItem(QStringLiteral("datafolder"), QDir::homePath());
    EasyPrefs::SetPrefString(QStringLiteral("textNN"), QStringLiteral("60"));

    check(EasyPrefs::WritePrefFile(), "a loaded preferences file can be written");
    check(QFile::permissions(path) == (QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                       QFileDevice::ReadUser | QFileDevice::WriteUser),
          "the preferences file is readable and writable by its user only");
    const QByteArray written = fileBytes(path);
    EasyPrefs::InitPrefFile();
    check(EasyPrefs::GetPrefString(QStringLiteral("textNN"), QString()) == u"60",
          "a value set before the write loads back");
    check(EasyPrefs::WritePrefFile(), "a written preferences file can be written again");
    check(fileBytes(path) == written, "a written preferences file loads back to the same file",
          QString::fromUtf8(written.left(200)));
    return 0;
}
