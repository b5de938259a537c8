#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// How a conversion of logger text ended, for the window that ran it to show.
struct ConversionOutcome {
    enum class Result {
        DataImported, // at least one sounding took its plain file name
        NoNewData,    // every sounding was written under a numbered name, or there was none
        Refused,      // pasted text not beginning with a record mark; nothing written
        Failed,       // the data folder or a file could not be written; earlier files stay
    };

    Result result = Result::NoNewData;
    // Records with a short header, or data lines with too few fields, were left out.
    bool recordsSkipped = false;
    // The sounding files written, in text order.
    QStringList files;

    // "Data imported", "No new data", the refusal or "Error accessing file".
    QString text() const;
};

// Turns logger text into new .vornu sounding files in "VornU_data" in the Documents folder, one
// per record, never replacing a file: a sounding whose name is taken gets the next free numbered
// name. Each window converting logger text owns one converter, with its own stop code.
class LoggerTextConverter {
public:
    // How the text handed over ends.
    enum class Ending {
        Whole, // the logger finished sending
        Cut,   // the line broke: the last record was still being received
    };

    // Converts text as the serial logger sends it: records begin with "e", data lines with "f".
    // The last record of a cut text is left out, as a skipped record.
    ConversionOutcome convertSerialText(const QString& text, Ending ending = Ending::Whole);

    // Converts pasted text: its first character chooses the marks, "e" and "f" or "a" and "d";
    // a text beginning with anything else is refused and nothing is written.
    ConversionOutcome rawwrite(const QString& text);

    // The two-digit soil code of a logger soil code d3; the stop codes 91 to 95 (also 191 to
    // 195) give "00" and set the stop code.
    QString maalaji(QStringView loggerCode);

    // The year of a sounding logged in the given month: a month later than the current one
    // belongs to the previous year.
    QString vuosi(const QString& month) const;

    // The stop code of the record being converted. Setting a logger stop code "91" to "95"
    // stores its stop code; any other text stores "0".
    QString cl() const { return mcl; }
    void setCl(const QString& loggerStopCode);

private:
    struct Marks {
        QString record;
        QString dataLine;
    };

    struct SoundingText {
        QString baseName; // file name without number and extension
        QString text;
        bool linesSkipped = false; // data lines with too few fields were left out
    };

    ConversionOutcome convert(const QString& text, const Marks& marks, Ending ending);
    // The sounding file of one record; none when its header is too short.
    std::optional<SoundingText> soundingText(QStringView record, const Marks& marks);

    QString mcl;
};
