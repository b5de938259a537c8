/*
 * Generates .vornu sounding files from one seeded FixtureRandom, so a seed fixes every name and
 * byte. write() picks a job, point and machine for each file, or now and then repeats the previous
 * name with a numbered suffix. soundingText() then joins header lines, data lines and a trailer.
 * Each data line starts as a copy of a zero-filled template whose fields are overwritten in place
 * at the columns in fieldColumn, with values chosen per method. Every draw comes from the one
 * stream, so changing the number or order of draws changes all later output.
 */
#include "soundingfixtures.h"

#include "fixturerandom.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>

namespace soundingfixtures {

namespace {

const QByteArray crlf = "\r\n";

// Job j is numbered 2301 + 7j, so 2301 to 2462, except that the last one is given a name instead.
constexpr int jobCount = 24;
// Bounds for the data lines per sounding, drawn with logBetween in write().
constexpr int minRows = 50;
constexpr int maxRows = 2000;

// Methods as field 8 writes them: 1 HP, 2 PA, 3 PO, 4 CPTU, 5 MWD, 6 TR.
constexpr int methodCount = 6;

const std::array<const char*, 9> soilCodes = {"00", "01", "07", "14", "21", "25", "32", "39", "45"};
const std::array<const char*, 4> comments = {"kivi", "iso kivi tässä", "vesi 2.4 m", "tukos"};
const std::array<const char*, 3> machines = {"V42", "V17", "G3"};

QByteArray padded(int value, int width) {
    return QByteArray::number(value).rightJustified(width, '0');
}

// The raw data line of the fixed layout with every value zero; columns counted from 0.
constexpr char zeroLine[] = "00000,0000,0000,0000,0000,0000,0000,0000,0,0,0,1,0,0000,000,000,+0000,"
                            "+0000,0000,0000,0000,0000,0,00,0,";
// sizeof counts the closing null, so this is the length of the line itself: 103 characters.
constexpr int lineLength = sizeof zeroLine - 1;

// Column where each of fields 0 to 24 begins.
constexpr std::array<int, 25> fieldColumn = {0,  6,  11, 16, 21, 26, 31, 36, 41, 43, 45, 47, 49,
                                             51, 56, 60, 64, 70, 76, 81, 86, 91, 96, 98, 101};

// Writes a value zero-padded into its field, right-aligned within `width` characters.
void put(char* line, int field, int width, int value) {
    // Digits are written from the right end of the field leftwards, so a wider value keeps only
    // its low digits: put(line, 0, 5, 123456) writes 23456.
    for (int column = fieldColumn[field] + width - 1; column >= fieldColumn[field]; --column) {
        line[column] = char('0' + value % 10);
        value /= 10;
    }
}

void putFlag(char* line, int field, bool on) {
    line[fieldColumn[field]] = on ? '1' : '0';
}

// One raw data line of 26 fields in the fixed layout of the method, appended to `text`.
void appendDataLine(QByteArray& text, int method, int depth, int soil, FixtureRandom& random) {
    // One byte more than the line, so that copying zeroLine with its null fits.
    char line[lineLength + 1];
    std::copy(std::begin(zeroLine), std::end(zeroLine), line);
    put(line, 0, 5, depth);
    // Field 8 is a single character, so the method digit goes straight in.
    line[fieldColumn[8]] = char('0' + method);
    // The template holds 1 here; it stays 1 in about 96 rows of 100.
    putFlag(line, 11, random.percent(96));
    // Only the two code characters are copied, not the null.
    std::copy_n(soilCodes[soil], 2, line + fieldColumn[23]);
    switch (method) {
    case 1: // press-hammer: force, torque, blows of the hammer part
        put(line, 1, 4, random.between(0, 2500));
        put(line, 3, 4, random.between(0, 180));
        if (random.percent(20)) {
            putFlag(line, 9, true);
            put(line, 14, 3, random.between(0, 99));
        }
        break;
    case 2: { // weight: load class in kg, half-turns
        static const std::array<int, 7> loads = {0, 5, 15, 25, 50, 75, 100};
        put(line, 1, 4, loads[random.between(0, 6)]);
        put(line, 13, 4, random.between(0, 120));
        break;
    }
    case 3: // drill-rig: flushing pressure, penetration time
        put(line, 5, 4, random.between(0, 60));
        put(line, 15, 3, random.between(1, 400));
        break;
    case 4: { // CPTU: cone, sleeve and pore pressure from the second columns
        putFlag(line, 12, true);
        put(line, 2, 4, random.between(0, 9000));
        put(line, 4, 4, random.between(0, 800));
        put(line, 6, 4, random.between(0, 600));
        // Field 16 is signed: a sign character, then four digits filled from the right, so -37
        // gives "-0037".
        const int friction = random.between(-200, 200);
        line[fieldColumn[16]] = friction < 0 ? '-' : '+';
        for (int column = fieldColumn[16] + 4, value = std::abs(friction); column > fieldColumn[16];
             --column, value /= 10)
            line[column] = char('0' + value % 10);
        break;
    }
    case 5: // MWD: force, torque, flushing, rotation, time, feed
        put(line, 1, 4, random.between(0, 3000));
        put(line, 3, 4, random.between(0, 400));
        put(line, 5, 4, random.between(0, 80));
        put(line, 7, 4, random.between(20, 120));
        putFlag(line, 10, random.percent(10));
        put(line, 15, 3, random.between(1, 200));
        put(line, 21, 4, random.between(0, 999));
        break;
    default: // vibratory: blows
        putFlag(line, 9, true);
        put(line, 14, 3, random.between(0, 300));
        break;
    }
    const char* comment = nullptr;
    // About one row in a hundred gets a comment code 1 to 9 in field 24 and free text after the
    // fixed part.
    if (random.percent(1)) {
        line[fieldColumn[24]] = char('0' + random.between(1, 9));
        comment = comments[random.between(0, int(comments.size()) - 1)];
    }
    // Only lineLength bytes are appended, leaving out the buffer's closing null.
    text.append(line, lineLength);
    if (comment)
        text.append(comment);
    text.append(crlf);
}

QByteArray headerLines(const QByteArray& job, int point, const char* machine, int startDepth,
                       FixtureRandom& random) {
    std::array<QByteArray, 20> lines;
    lines[0] = "Kehätie " + job + ", pohjatutkimus";
    lines[1] = job;
    lines[2] = QByteArray::number(point);
    lines[3] = "Matti Meikäläinen";
    lines[4] = QByteArray::number(6670000 + random.between(0, 99999)) + "." +
               padded(random.between(0, 99), 2);
    lines[5] = QByteArray::number(25490000 + random.between(0, 99999)) + "." +
               padded(random.between(0, 99), 2);
    lines[6] =
        "+" + QByteArray::number(random.between(1, 80)) + "." + padded(random.between(0, 99), 2);
    lines[7] = QByteArray::number(startDepth);
    lines[8] = padded(random.between(1, 28), 2) + padded(random.between(1, 12), 2) + "2026";
    lines[9] = machine;
    lines[10] = "Pöytäkirja " + QByteArray::number(point);
    lines[11] = "T. Valvoja";
    lines[12] = "K. Käsittelijä";
    QByteArray text;
    for (const QByteArray& line : lines)
        text += line + crlf;
    return text;
}

// A whole sounding file: header lines, `rows` data lines of the method and the trailer.
QByteArray soundingText(const QByteArray& job, int point, const QByteArray& machine, int method,
                        int rows, FixtureRandom& random) {
    const int startDepth = random.between(0, 150);
    QByteArray text = headerLines(job, point, machine.constData(), startDepth, random);
    if (rows > 0) {
        // About 110 bytes per row: the 103-character line plus CRLF, with room for an occasional
        // comment.
        text.reserve(text.size() + qsizetype(rows) * 110);
        // CPTU and MWD rows step the depth by 2 and the others by 1, so an MWD sounding starting
        // at 40 with three rows gets depths 40, 42 and 44.
        const int step = method == 4 || method == 5 ? 2 : 1;
        int soil = random.between(0, int(soilCodes.size()) - 1);
        for (int row = 0; row < rows; ++row) {
            // The soil code changes in about one row in a hundred, so soils come in long runs.
            if (random.percent(1))
                soil = random.between(0, int(soilCodes.size()) - 1);
            appendDataLine(text, method, startDepth + row * step, soil, random);
        }
    }
    // The trailer follows the data lines, or directly follows the header when there are none.
    text += QByteArray::number(random.between(0, 1)) + ',' +
            QByteArray::number(random.between(0, 6)) + crlf;
    return text;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A short write or a failed flush throws just as a failed open does, so a partly written
    // fixture stops the run.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !file.flush())
        throw std::runtime_error("cannot write the fixture file " + path.toStdString());
}

} // namespace

QByteArray sounding(int method, int rows, quint64 seed) {
    FixtureRandom random(seed);
    // Job, point and machine are fixed; only method, rows and seed vary.
    return soundingText("2301", 1, "V42", method, rows, random);
}

SoundingFolder write(const QString& folder, int count, quint64 seed, bool headersOnly) {
    if (!QDir().mkpath(folder))
        throw std::runtime_error("cannot make the fixture folder " + folder.toStdString());
    FixtureRandom random(seed);
    std::array<QByteArray, jobCount> jobs;
    // Point counters start at zero, so each job's first point is 1.
    std::array<int, jobCount> points{};
    // The last job is then renamed to a non-numeric name.
    for (int j = 0; j < jobCount; ++j)
        jobs[j] = QByteArray::number(2301 + 7 * j);
    // One job without a number, as a typing slip in the logger leaves it.
    jobs[jobCount - 1] = "Pilot";

    SoundingFolder result;
    result.path = folder;
    // Carried between iterations: the base name of the last new sounding and how many numbered
    // copies of it followed.
    QString previousBase;
    int copies = 0;
    for (int i = 0; i < count; ++i) {
        QString base;
        // Now and then a sounding is downloaded again and takes the next numbered name.
        if (!previousBase.isEmpty() && random.percent(2)) {
            // After 2301_4_V42 come 2301_4_V42_1, 2301_4_V42_2 and so on. A copy needs a previous
            // name, so the first file is always new.
            base = previousBase + u'_' + QString::number(++copies);
        } else {
            const int job = random.between(0, jobCount - 1);
            const int point = ++points[job];
            const char* machine = machines[random.between(0, int(machines.size()) - 1)];
            previousBase =
                QString::fromLatin1(jobs[job] + '_' + QByteArray::number(point) + '_' + machine);
            copies = 0;
            base = previousBase;
        }
        // Split from previousBase rather than base, so a copy gets the job, point and machine of
        // the file it repeats. There are three parts because neither job names nor machines
        // contain an underscore.
        const QStringList parts = previousBase.split(u'_');
        // A copy draws its own method and rows, so its contents differ from the file it repeats.
        const int method = random.between(1, methodCount);
        // Rows are drawn even for header-only files, which keeps the random stream, and so every
        // name, the same as with data.
        const int rows = random.logBetween(minRows, maxRows);
        const QByteArray text =
            soundingText(parts[0].toLatin1(), parts[1].toInt(), parts[2].toLatin1(), method,
                         headersOnly ? 0 : rows, random);
        if (!headersOnly)
            result.rows += rows;
        // The base name plus the .vornu extension, inside the fixture folder.
        const QString path = QDir(folder).filePath(base + QStringLiteral(".vornu"));
        writeFile(path, text);
        result.files.append(path);
        result.bytes += text.size();
    }
    return result;
}

} // namespace soundingfixtures
