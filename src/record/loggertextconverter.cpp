#include "record/loggertextconverter.h"

#include "core/clock.h"
#include "core/folders.h"
#include "core/kielet.h"
#include "core/seams.h"
#include "core/textrules.h"
#include "record/headerline.h"
#include "record/kairaus.h"
#include "record/loggerdataline.h"
#include "record/newsoundingfile.h"

#include <QDir>

#include <array>
#include <utility>

using textrules::splitPieces;

namespace {

const QString lineEnd = QStringLiteral("\r\n");

// Fields of a record header and of a data line the conversion needs.
constexpr int headerFieldCount = 6;
constexpr int dataFieldCount = 4;

// "VornU_data" in the Documents folder, created when missing; empty when it cannot be made.
QString dataFolder() {
    const QString folder =
        QDir(seams::get<Folders>().documentsFolder()).filePath(QStringLiteral("VornU_data"));
    return QDir().mkpath(folder) ? folder : QString();
}

// Cuts text at every mark, whatever its letter case. The pieces are read in place: a logger dump
// holds hundreds of thousands of them.
QList<QStringView> cut(QStringView text, const QString& mark) {
    return text.split(mark, Qt::KeepEmptyParts, Qt::CaseInsensitive);
}

// The soil code of the soil-type table for a logger soil code from 1 to 99.
QString soilCodeOf(qint64 loggerCode) {
    switch (loggerCode) {
    case 1:
        return QStringLiteral("32"); // clay
    case 2:
        return QStringLiteral("25"); // silt
    case 3:
        return QStringLiteral("07"); // sand
    case 4:
        return QStringLiteral("14"); // moraine
    case 5:
        return QStringLiteral("47"); // stones
    case 6:
        return QStringLiteral("46"); // rock
    case 7:
        return QStringLiteral("54"); // gap
    case 8:
        return QStringLiteral("48"); // boulders
    case 9:
        return QStringLiteral("01"); // gravel
    case 10:
        return QStringLiteral("39"); // peat
    case 11:
        return QStringLiteral("44"); // humus
    case 15:
        return QStringLiteral("21"); // silty moraine
    case 23:
        return QStringLiteral("45"); // fill
    case 25:
        return QStringLiteral("33"); // thin clay
    case 26:
        return QStringLiteral("49"); // water
    default:
        return QStringLiteral("00"); // none
    }
}

} // namespace

QString ConversionOutcome::text() const {
    switch (result) {
    case Result::DataImported:
        return Kielet::loc_dataimported();
    case Result::NoNewData:
        return Kielet::loc_nonewdata();
    case Result::Refused:
        return QStringLiteral("Sallittu alkumerkki on a tai e");
    case Result::Failed:
        break;
    }
    return Kielet::loc_erroraccessingfile();
}

ConversionOutcome LoggerTextConverter::convertSerialText(const QString& text, Ending ending) {
    return convert(text, {QStringLiteral("e"), QStringLiteral("f")}, ending);
}

ConversionOutcome LoggerTextConverter::rawwrite(const QString& text) {
    const QChar first = text.isEmpty() ? QChar() : text.front();
    if (textrules::textEq(QStringView(&first, 1), u"e"))
        return convert(text, {QStringLiteral("e"), QStringLiteral("f")}, Ending::Whole);
    if (textrules::textEq(QStringView(&first, 1), u"a"))
        return convert(text, {QStringLiteral("a"), QStringLiteral("d")}, Ending::Whole);
    ConversionOutcome refused;
    // The data folder is made ready before the text is looked at, refused or not.
    refused.result = dataFolder().isEmpty() ? ConversionOutcome::Result::Failed
                                            : ConversionOutcome::Result::Refused;
    return refused;
}

ConversionOutcome LoggerTextConverter::convert(const QString& text, const Marks& marks,
                                               Ending ending) {
    ConversionOutcome outcome;
    const QString folder = dataFolder();
    if (folder.isEmpty()) {
        outcome.result = ConversionOutcome::Result::Failed;
        return outcome;
    }
    // Line ends are no part of the logger's text: a field wrapped across lines reads as one, and
    // no header field or data line of a written file can break into two lines.
    QString unwrapped = text;
    unwrapped.remove(u'\r');
    unwrapped.remove(u'\n');
    bool newData = false;
    bool failed = false;
    NewSoundingFile file;
    // The piece before the first record mark belongs to no record.
    QList<QStringView> records = cut(unwrapped, marks.record).mid(1);
    // A record cut off by a broken line would be written with wrong values: a shortened last
    // field read as another code, its stop code lost. The records before it are each ended by
    // the next record's mark.
    if (ending == Ending::Cut && !records.isEmpty()) {
        records.removeLast();
        outcome.recordsSkipped = true;
    }
    for (const QStringView record : std::as_const(records)) {
        const std::optional<SoundingText> sounding = soundingText(record, marks);
        if (!sounding) {
            outcome.recordsSkipped = true;
            continue;
        }
        outcome.recordsSkipped = outcome.recordsSkipped || sounding->linesSkipped;
        // A record whose file cannot be written costs only its own file.
        if (!file.write(folder, sounding->baseName, sounding->text.toUtf8())) {
            failed = true;
            continue;
        }
        outcome.files.append(file.path());
        newData = newData || file.tookPlainName();
    }
    if (failed)
        outcome.result = ConversionOutcome::Result::Failed;
    else
        outcome.result = newData ? ConversionOutcome::Result::DataImported
                                 : ConversionOutcome::Result::NoNewData;
    return outcome;
}

std::optional<LoggerTextConverter::SoundingText>
LoggerTextConverter::soundingText(QStringView record, const Marks& marks) {
    setCl(QStringLiteral("0"));
    const QList<QStringView> pieces = cut(record, marks.dataLine);
    const QStringList header = splitPieces(pieces.front().toString(), QStringLiteral(","));
    if (header.size() < headerFieldCount)
        return std::nullopt;
    const QString& job = header[0];
    const QString& point = header[1];
    const QString& day = header[2];
    const QString& month = header[3];
    const QString& machine = header[4];
    const QString& method = header[5];

    SoundingText sounding;
    sounding.baseName = NewSoundingFile::baseName(job, point, machine);
    std::array<QString, Kairaus::headerLineCount> lines;
    lines[headerLineIndex(HeaderLine::Job)] = job;
    lines[headerLineIndex(HeaderLine::Point)] = point;
    lines[headerLineIndex(HeaderLine::Date)] = day + month + vuosi(month); // day, month and year
    lines[headerLineIndex(HeaderLine::MachineNumber)] = machine;
    for (const QString& line : lines)
        sounding.text += line + lineEnd;

    if (loggerdataline::hasTemplate(method)) {
        // Room for every data line at its usual length, so the text grows once.
        constexpr qsizetype usualLineLength = 105;
        sounding.text.reserve(sounding.text.size() + pieces.size() * usualLineLength);
        for (qsizetype i = 1; i < pieces.size(); ++i) {
            const QList<QStringView> fields = pieces[i].split(u',');
            if (fields.size() < dataFieldCount) {
                sounding.linesSkipped = true;
                continue;
            }
            const QString soilCode = maalaji(fields[3]);
            loggerdataline::appendRawDataLine(sounding.text, method, fields, soilCode);
            sounding.text += lineEnd;
        }
    }
    // The start code is always 0; the stop code is the last one the logger reported.
    sounding.text += QStringLiteral("0,") + cl() + lineEnd;
    return sounding;
}

QString LoggerTextConverter::maalaji(QStringView loggerCode) {
    qint64 code = textrules::intVal(loggerCode);
    // Codes 101 to 199 mean the same as 1 to 99.
    if (code > 100 && code < 200)
        code -= 100;
    if (code >= 91 && code <= 95) {
        setCl(loggerCode.right(2).toString());
        return QStringLiteral("00");
    }
    return soilCodeOf(code);
}

QString LoggerTextConverter::vuosi(const QString& month) const {
    const QDate today = seams::get<Clock>().now().date();
    const int year = textrules::val(month) > today.month() ? today.year() - 1 : today.year();
    return QString::number(year);
}

void LoggerTextConverter::setCl(const QString& loggerStopCode) {
    if (loggerStopCode == u"91")
        mcl = QStringLiteral("6"); // MS, specified depth
    else if (loggerStopCode == u"92")
        mcl = QStringLiteral("1"); // TM
    else if (loggerStopCode == u"93")
        mcl = QStringLiteral("3"); // KL
    else if (loggerStopCode == u"94")
        mcl = QStringLiteral("2"); // KI
    else if (loggerStopCode == u"95")
        mcl = QStringLiteral("4"); // KA
    else
        mcl = QStringLiteral("0");
}
