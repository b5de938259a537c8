#include "soundingfixtures.h"

#include "fixturerandom.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <array>
#include <stdexcept>

namespace soundingfixtures {

namespace {

const QByteArray crlf = "\r\n";

constexpr int jobCount = 24;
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

QByteArray signedFour(int value) {
    return (value < 0 ? "-" : "+") + padded(std::abs(value), 4);
}

// One raw data line of 26 fields in the fixed layout of the method.
QByteArray dataLine(int method, int depth, int soil, FixtureRandom& random) {
    std::array<QByteArray, 26> f;
    for (int i : {1, 2, 3, 4, 5, 6, 7, 13, 18, 19, 20, 21})
        f[i] = "0000";
    f[14] = f[15] = "000";
    f[16] = f[17] = "+0000";
    f[0] = padded(depth, 5);
    f[8] = QByteArray::number(method);
    f[9] = f[10] = f[12] = f[22] = "0";
    f[11] = random.percent(96) ? "1" : "0";
    f[23] = soilCodes[soil];
    f[24] = "0";
    switch (method) {
    case 1: // press-hammer: force, torque, blows of the hammer part
        f[1] = padded(random.between(0, 2500), 4);
        f[3] = padded(random.between(0, 180), 4);
        if (random.percent(20)) {
            f[9] = "1";
            f[14] = padded(random.between(0, 99), 3);
        }
        break;
    case 2: { // weight: load class in kg, half-turns
        static const std::array<int, 7> loads = {0, 5, 15, 25, 50, 75, 100};
        f[1] = padded(loads[random.between(0, 6)], 4);
        f[13] = padded(random.between(0, 120), 4);
        break;
    }
    case 3: // drill-rig: flushing pressure, penetration time
        f[5] = padded(random.between(0, 60), 4);
        f[15] = padded(random.between(1, 400), 3);
        break;
    case 4: // CPTU: cone, sleeve and pore pressure from the second columns
        f[12] = "1";
        f[2] = padded(random.between(0, 9000), 4);
        f[4] = padded(random.between(0, 800), 4);
        f[6] = padded(random.between(0, 600), 4);
        f[16] = signedFour(random.between(-200, 200));
        break;
    case 5: // MWD: force, torque, flushing, rotation, time, feed
        f[1] = padded(random.between(0, 3000), 4);
        f[3] = padded(random.between(0, 400), 4);
        f[5] = padded(random.between(0, 80), 4);
        f[7] = padded(random.between(20, 120), 4);
        f[10] = random.percent(10) ? "1" : "0";
        f[15] = padded(random.between(1, 200), 3);
        f[21] = padded(random.between(0, 999), 4);
        break;
    default: // vibratory: blows
        f[9] = "1";
        f[14] = padded(random.between(0, 300), 3);
        break;
    }
    if (random.percent(1)) {
        f[24] = QByteArray::number(random.between(1, 9));
        f[25] = comments[random.between(0, int(comments.size()) - 1)];
    }
    QByteArray line;
    line.reserve(128);
    for (int i = 0; i < 26; ++i) {
        if (i > 0)
            line += ',';
        line += f[i];
    }
    return line;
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

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !file.flush())
        throw std::runtime_error("cannot write the fixture file " + path.toStdString());
}

} // namespace

SoundingFolder write(const QString& folder, int count, quint64 seed, bool headersOnly) {
    if (!QDir().mkpath(folder))
        throw std::runtime_error("cannot make the fixture folder " + folder.toStdString());
    FixtureRandom random(seed);
    std::array<QByteArray, jobCount> jobs;
    std::array<int, jobCount> points{};
    for (int j = 0; j < jobCount; ++j)
        jobs[j] = QByteArray::number(2301 + 7 * j);
    // One job without a number, as a typing slip in the logger leaves it.
    jobs[jobCount - 1] = "Pilot";

    SoundingFolder result;
    result.path = folder;
    QString previousBase;
    int copies = 0;
    for (int i = 0; i < count; ++i) {
        QString base;
        // Now and then a sounding is downloaded again and takes the next numbered name.
        if (!previousBase.isEmpty() && random.percent(2)) {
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
        const QStringList parts = previousBase.split(u'_');
        const int method = random.between(1, methodCount);
        const int rows = random.logBetween(minRows, maxRows);
        const int startDepth = random.between(0, 150);
        QByteArray text = headerLines(parts[0].toLatin1(), parts[1].toInt(), qPrintable(parts[2]),
                                      startDepth, random);
        if (!headersOnly) {
            text.reserve(text.size() + qsizetype(rows) * 110);
            const int step = method == 4 || method == 5 ? 2 : 1;
            int soil = random.between(0, int(soilCodes.size()) - 1);
            for (int row = 0; row < rows; ++row) {
                if (random.percent(1))
                    soil = random.between(0, int(soilCodes.size()) - 1);
                text += dataLine(method, startDepth + row * step, soil, random) + crlf;
            }
            result.rows += rows;
        }
        text += QByteArray::number(random.between(0, 1)) + ',' +
                QByteArray::number(random.between(0, 6)) + crlf;
        const QString path = QDir(folder).filePath(base + QStringLiteral(".vornu"));
        writeFile(path, text);
        result.files.append(path);
        result.bytes += text.size();
    }
    return result;
}

} // namespace soundingfixtures
