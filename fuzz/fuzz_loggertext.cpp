// Logger text of any content is converted into a temporary Documents folder, twice, as the serial
// reader (after its silence, or when its line broke) or the pasted-text window hands it over.
// Nothing may crash; nothing may be written
// outside the data folder; the second conversion replaces no file of the first; and every file
// written reads back with the header, the rows, the soil codes and the stop code it was given.

#include "fuzzsupport.h"

#include "core/textrules.h"
#include "record/kairaus.h"
#include "record/loggertextconverter.h"
#include "record/newsoundingfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <utility>

using fuzzsupport::check;

namespace {

// A file name the file system takes for certain, and one it refuses for certain.
constexpr qsizetype surelyFits = 200;
constexpr qsizetype nameLimit = 255;

struct ExpectedSounding {
    QString job, point, machine;
    QList<qint64> soilCodes;
    QList<qint64> methodCodes;
    qint64 stopCode = 0;

    qsizetype nameBytes() const {
        return (NewSoundingFile::baseName(job, point, machine) + QStringLiteral(".vornu"))
            .toUtf8()
            .size();
    }
};

qint64 methodCodeOf(const QString& method) {
    static const QHash<QString, qint64> codes = {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 1}, {"5", 6}};
    return codes.value(method, -1);
}

QList<QStringView> cut(QStringView text, QStringView mark) {
    return text.split(mark, Qt::KeepEmptyParts, Qt::CaseInsensitive);
}

// The soundings the text holds, told from the text itself: line ends are no part of it, a record
// needs six header fields, a data line four, and the last record of a text whose line broke is
// none.
QList<ExpectedSounding> expectedSoundings(QString text, QStringView recordMark,
                                          QStringView dataMark, bool lineBroke) {
    text.remove(u'\r');
    text.remove(u'\n');
    LoggerTextConverter stopCodes;
    QList<ExpectedSounding> soundings;
    QList<QStringView> records = cut(text, recordMark).mid(1);
    if (lineBroke && !records.isEmpty())
        records.removeLast();
    for (const QStringView record : std::as_const(records)) {
        const QList<QStringView> pieces = cut(record, dataMark);
        const QStringList header = textrules::splitPieces(pieces[0].toString(), ",");
        if (header.size() < 6)
            continue;
        ExpectedSounding sounding{header[0], header[1], header[4], {}, {}, 0};
        stopCodes.setCl("0");
        const qint64 method = methodCodeOf(header[5]);
        for (qsizetype i = 1; method >= 0 && i < pieces.size(); ++i) {
            const QList<QStringView> fields = pieces[i].split(u',');
            if (fields.size() < 4)
                continue;
            sounding.soilCodes << textrules::intVal(stopCodes.maalaji(fields[3]));
            sounding.methodCodes << method;
        }
        sounding.stopCode = textrules::intVal(stopCodes.cl());
        soundings << sounding;
    }
    return soundings;
}

void checkReadsBack(const QString& path, const ExpectedSounding& expected) {
    Kairaus record;
    record.localFile = path;
    check(record.getFileLocal(), "a written sounding file reads", path);
    check(record.header(HeaderLine::Job) == expected.job &&
              record.header(HeaderLine::Point) == expected.point &&
              record.header(HeaderLine::MachineNumber) == expected.machine,
          "job, point and machine read back", path);
    check(record.idata2 == expected.soilCodes, "soil codes read back", path);
    check(record.idata1 == expected.methodCodes, "method codes read back", path);
    check(record.aodata1 == 0 &&
              record.aodata2() == (expected.stopCode == 0 ? 6 : expected.stopCode),
          "start and stop codes read back", path);
}

// Matches the files written to the soundings expected, in text order. A sounding whose name the
// file system refuses is missing, and then the conversion reports its failure.
void checkFiles(const ConversionOutcome& outcome, const QList<ExpectedSounding>& expected,
                const QString& dataFolder) {
    qsizetype next = 0;
    bool missing = false;
    for (const ExpectedSounding& sounding : expected) {
        const bool written = next < outcome.files.size() &&
                             (sounding.nameBytes() <= surelyFits ||
                              (sounding.nameBytes() <= nameLimit &&
                               QFileInfo(outcome.files[next])
                                   .fileName()
                                   .startsWith(NewSoundingFile::baseName(
                                       sounding.job, sounding.point, sounding.machine))));
        if (!written) {
            check(sounding.nameBytes() > surelyFits, "a sounding with a usable name is written",
                  NewSoundingFile::baseName(sounding.job, sounding.point, sounding.machine) +
                      QStringLiteral(" among ") + outcome.files.join(u' '));
            missing = true;
            continue;
        }
        const QString& path = outcome.files[next++];
        check(QFileInfo(path).absolutePath() == QFileInfo(dataFolder).absoluteFilePath(),
              "a sounding file is written into the data folder", path);
        checkReadsBack(path, sounding);
    }
    check(next == outcome.files.size(), "no file is written for a record without one");
    check(missing == (outcome.result == ConversionOutcome::Result::Failed),
          "a failure is reported exactly when a sounding is missing");
}

QHash<QString, QByteArray> contentsOf(const QString& folder) {
    QHash<QString, QByteArray> contents;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                             QDir::System | QDir::NoDotAndDotDot)) {
        check(entry.isFile() && !entry.isSymLink(), "the data folder holds only files",
              entry.filePath());
        QFile file(entry.filePath());
        check(file.open(QIODevice::ReadOnly), "a written file can be read", entry.filePath());
        contents.insert(entry.filePath(), file.readAll());
    }
    return contents;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TestSeams& seams = fuzzsupport::seams();
    const QString documents = seams.folders.documentsFolder();
    seams.messages.shown.clear();
    fuzzsupport::empty(seams.folders.root());
    QDir().mkpath(documents);
    const QString dataFolder = QDir(documents).filePath(QStringLiteral("VornU_data"));

    // The first byte chooses the window: the serial reader's marks, or the pasted text's choice;
    // and for the serial reader, whether its line broke before the end.
    const bool pasted = size > 0 && (data[0] & 1) != 0;
    const bool lineBroke = !pasted && size > 0 && (data[0] & 2) != 0;
    const QString text =
        size > 0 ? QString::fromUtf8(fuzzsupport::bytesOf(data + 1, size - 1)) : QString();
    QString recordMark = QStringLiteral("e");
    QString dataMark = QStringLiteral("f");
    if (pasted && text.startsWith(u'a', Qt::CaseInsensitive)) {
        recordMark = QStringLiteral("a");
        dataMark = QStringLiteral("d");
    }
    const bool refused = pasted && !text.startsWith(u'a', Qt::CaseInsensitive) &&
                         !text.startsWith(u'e', Qt::CaseInsensitive);
    const QList<ExpectedSounding> expected =
        expectedSoundings(text, recordMark, dataMark, lineBroke);

    LoggerTextConverter converter;
    const auto convert = [&] {
        if (pasted)
            return converter.rawwrite(text);
        return converter.convertSerialText(text, lineBroke ? LoggerTextConverter::Ending::Cut
                                                           : LoggerTextConverter::Ending::Whole);
    };

    const ConversionOutcome first = convert();
    if (refused) {
        check(first.result == ConversionOutcome::Result::Refused, "a pasted text is refused");
        check(QDir(dataFolder).isEmpty(), "a refused text writes nothing");
        return 0;
    }
    checkFiles(first, expected, dataFolder);
    const QHash<QString, QByteArray> before = contentsOf(dataFolder);
    check(before.size() == first.files.size(), "only the sounding files are written");

    const ConversionOutcome second = convert();
    checkFiles(second, expected, dataFolder);
    const QHash<QString, QByteArray> after = contentsOf(dataFolder);
    for (auto file = before.cbegin(); file != before.cend(); ++file)
        check(after.value(file.key()) == file.value(), "no written file is replaced", file.key());
    check(after.size() == before.size() + second.files.size(), "the second text adds its files");

    // Nothing but the data folder appears in the Documents folder, and nothing beside Documents.
    check(QDir(documents).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot) ==
              QStringList{QStringLiteral("VornU_data")},
          "nothing is written outside the data folder");
    check(QDir(seams.folders.root())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot) ==
              QStringList{QStringLiteral("Documents")},
          "nothing is written outside the Documents folder");
    return 0;
}
