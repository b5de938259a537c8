#include "loggerdumpfixture.h"

#include "fixturerandom.h"

#include <QByteArray>

#include <array>

namespace loggerdumpfixture {

namespace {

QByteArray padded(int value, int width) {
    return QByteArray::number(value).rightJustified(width, '0');
}

// Logger soil codes: the plain ones, their second variants (100 up) and an unknown one.
const std::array<int, 10> soilCodes = {1, 2, 3, 4, 9, 15, 23, 103, 104, 126};

} // namespace

QString text(qsizetype characters, quint64 seed) {
    FixtureRandom random(seed);
    // A banner without the marks "e" and "f", as the logger sends it before its records.
    QByteArray dump = "VORNU 2.1 DUMP\r\n";
    dump.reserve(characters + 64 * 1024);
    int point = 0;
    while (dump.size() < characters) {
        const int job = 2301 + 7 * random.between(0, 11);
        const int method = random.between(1, 5);
        // The record header as the logger writes it: 24 characters from "e" to the first "f".
        dump += 'e' + QByteArray::number(job) + ',' + padded(++point, 4) + ',' +
                padded(random.between(1, 28), 2) + ',' + padded(random.between(1, 12), 2) + ',' +
                padded(40 + random.between(0, 3), 4) + ',' + QByteArray::number(method) + ',';
        const int lines = random.logBetween(50, 2000);
        int soil = soilCodes[random.between(0, int(soilCodes.size()) - 1)];
        for (int line = 0; line < lines; ++line) {
            if (random.percent(2))
                soil = soilCodes[random.between(0, int(soilCodes.size()) - 1)];
            // The last line of some soundings reports how the sounding stopped.
            const int code =
                line == lines - 1 && random.percent(70) ? random.between(91, 95) : soil;
            dump += 'f' + padded(line * 2 + 20, 4) + ',' + padded(random.between(0, 2500), 4) +
                    ',' + padded(random.between(0, 500), 3) + ',' + QByteArray::number(code);
        }
    }
    return QString::fromLatin1(dump);
}

} // namespace loggerdumpfixture
