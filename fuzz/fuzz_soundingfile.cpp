// A sounding file of any bytes is read, written back and read again, and its export text is built
// in both layouts: nothing may crash, and a record that read must survive its own save unchanged.

#include "fuzzsupport.h"

#include "infra/exportsettings.h"
#include "infra/teklabuilder.h"
#include "record/codetables.h"
#include "record/kairaus.h"

#include <QDir>
#include <QFile>

#include <array>

using fuzzsupport::check;

namespace {

QString soundingPath() {
    return QDir(fuzzsupport::seams().folders.documentsFolder()).filePath("fuzz.vornu");
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the input file can be written");
    check(file.write(bytes) == bytes.size(), "the input file is written whole");
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    check(file.open(QIODevice::ReadOnly), "a saved sounding file can be opened");
    return file.readAll();
}

// The layouts with their default options, and with every option that changes the lines written.
std::array<ExportSettings, 4> exportSettings() {
    std::array<ExportSettings, 4> settings;
    settings[1].checkPK = settings[1].checkLA = settings[1].checkNN = true;
    settings[1].checkKN = settings[1].checkHM = true;
    settings[1].checkTarkka = false;
    settings[2].layout = settings[3].layout = ExportLayout::Infra;
    settings[3].checkiHM = settings[3].forceInKg = true;
    settings[3].coordinateSystem = QStringLiteral("EUREF-FIN");
    return settings;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const CodeTables tables = CodeTables::filled();
    static const std::array<ExportSettings, 4> settings = exportSettings();
    fuzzsupport::seams().messages.shown.clear();
    const QString path = soundingPath();
    writeFile(path, fuzzsupport::bytesOf(data, size));

    Kairaus record;
    record.localFile = path;
    const bool read = record.getFileLocal();
    check(read == record.done(), "a record is done exactly when its file read");
    for (const ExportSettings& each : settings)
        exporttext::doTekla(record, each, tables);
    if (!read)
        return 0;

    // Written and read back, the record holds what it held; a second save gives the same bytes.
    check(record.saveFileLocal(), "a record that read can be saved");
    const QByteArray saved = fileBytes(path);
    Kairaus again;
    again.localFile = path;
    check(again.getFileLocal(), "a saved sounding file reads");
    check(again.info == record.info, "header lines survive a save");
    check(again.dFilePart == record.dFilePart, "raw data lines survive a save");
    check(again.aodata1 == record.aodata1 && again.aodata2() == record.aodata2(),
          "start and stop codes survive a save");
    check(again.saveFileLocal(), "a record read back can be saved");
    check(fileBytes(path) == saved, "a second save writes the same bytes");
    return 0;
}
