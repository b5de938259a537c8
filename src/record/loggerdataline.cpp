#include "record/loggerdataline.h"

#include "app/textrules.h"

#include <array>

namespace loggerdataline {

namespace {

// The fields every template shares; each template changes a few of them.
std::array<QString, 26> commonFields(const QString& depth, const QString& soilCode) {
    const QString four = QStringLiteral("0000");
    const QString signedFour = QStringLiteral("+0000");
    return {QStringLiteral("0") + depth,
            four,
            four,
            four,
            four,
            four,
            four,
            four,
            QString(),
            QStringLiteral("0"),
            QStringLiteral("0"),
            QStringLiteral("1"),
            QStringLiteral("0"),
            four,
            QStringLiteral("000"),
            QStringLiteral("000"),
            signedFour,
            signedFour,
            four,
            four,
            four,
            four,
            QStringLiteral("0"),
            soilCode,
            QStringLiteral("0"),
            QString()};
}

} // namespace

bool hasTemplate(const QString& method) {
    return method == u"1" || method == u"2" || method == u"3" || method == u"4" || method == u"5";
}

QString rawDataLine(const QString& method, const QStringList& fields, const QString& soilCode) {
    const QString& d1 = fields[1];
    const QString& d2 = fields[2];
    const QString withoutFirst = d1.mid(1);
    // Logger soil codes from 100 up mark the second variant of methods "1" and "2".
    const bool variantB = textrules::val(fields[3]) >= 100;
    const QString one = QStringLiteral("1");
    const QString zeroD2 = QStringLiteral("0") + d2;

    std::array<QString, 26> f = commonFields(fields[0], soilCode);
    if (method == u"1") {
        f[8] = one;
        f[3] = zeroD2;
        if (variantB) {
            f[9] = one;
            f[14] = withoutFirst;
        } else {
            f[1] = d1;
        }
    } else if (method == u"2") {
        f[8] = QStringLiteral("2");
        f[1] = d1;
        if (variantB) {
            f[9] = one;
            f[10] = one;
            f[14] = d2;
        } else {
            f[13] = zeroD2;
        }
    } else if (method == u"3") {
        f[8] = QStringLiteral("3");
        f[5] = zeroD2;
        f[15] = withoutFirst;
    } else {
        // "4" is written as a press-hammer sounding, "5" as a vibratory one.
        f[8] = method == u"4" ? one : QStringLiteral("6");
        f[9] = one;
        f[14] = withoutFirst;
    }
    // Written straight into one text: a logger dump holds hundreds of thousands of lines.
    qsizetype length = f.size() - 1;
    for (const QString& field : f)
        length += field.size();
    QString line;
    line.reserve(length);
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (i > 0)
            line += u',';
        line += f[i];
    }
    return line;
}

} // namespace loggerdataline
