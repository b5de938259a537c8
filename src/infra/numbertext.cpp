#include "infra/numbertext.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace numbertext {

namespace {

// What a picture asks for: the digits that must be written before the point, whether it has a
// point at all, and how many decimals it rounds to and always writes.
struct PictureShape {
    qsizetype requiredIntegerDigits = 0;
    bool hasPoint = false;
    int decimals = 0;
    qsizetype requiredDecimals = 0;
};

PictureShape shapeOf(QStringView picture) {
    PictureShape shape;
    const qsizetype point = picture.indexOf(u'.');
    const QStringView integerPart = point < 0 ? picture : picture.left(point);
    shape.requiredIntegerDigits = integerPart.count(u'0');
    if (point >= 0) {
        const QStringView fraction = picture.mid(point + 1);
        shape.hasPoint = true;
        shape.decimals = int(fraction.size());
        shape.requiredDecimals = fraction.lastIndexOf(u'0') + 1;
    }
    return shape;
}

bool hasNonZeroDigit(QStringView digits) {
    for (const QChar c : digits) {
        if (c >= u'1' && c <= u'9')
            return true;
    }
    return false;
}

// The magnitude rounded to `decimals` decimals, exactly as QString::number writes it with 'f'. A
// whole number below 2^53 needs no rounding: its integer digits, then the point and zeros. Many
// columns hold whole numbers (torque, rotation, flushing pressure), and the general conversion
// costs far more than the digits.
QString roundedText(double magnitude, int decimals) {
    constexpr double exactIntegers = 9007199254740992.0; // 2^53
    if (magnitude >= exactIntegers || magnitude != std::floor(magnitude))
        return QString::number(magnitude, 'f', decimals);
    QString text = QString::number(qint64(magnitude));
    if (decimals > 0) {
        text += u'.';
        text.resize(text.size() + decimals, u'0');
    }
    return text;
}

} // namespace

QString withPicture(double value, QStringView picture) {
    if (!std::isfinite(value))
        return QStringLiteral("-");
    const PictureShape shape = shapeOf(picture);
    // QString::number never uses the system language, so the point is always ".".
    const QString rounded = roundedText(std::abs(value), shape.decimals);
    const qsizetype point = rounded.indexOf(u'.');
    // The pieces are read in place and the text is written once: an export writes a picture for
    // every column of every row.
    QStringView integerDigits = point < 0 ? QStringView(rounded) : QStringView(rounded).left(point);
    QStringView decimals = point < 0 ? QStringView() : QStringView(rounded).mid(point + 1);

    if (integerDigits == u"0")
        integerDigits = {};
    const qsizetype leadingZeros =
        std::max<qsizetype>(0, shape.requiredIntegerDigits - integerDigits.size());
    while (decimals.size() > shape.requiredDecimals && decimals.endsWith(u'0'))
        decimals.chop(1);

    const qsizetype length =
        leadingZeros + integerDigits.size() + (shape.hasPoint ? 1 + decimals.size() : 0);
    if (length == 0)
        return QStringLiteral("0");
    const bool negative = value < 0 && hasNonZeroDigit(rounded);
    QString text;
    text.reserve(length + (negative ? 1 : 0));
    if (negative)
        text += u'-';
    text.resize(text.size() + leadingZeros, u'0');
    text += integerDigits;
    if (shape.hasPoint) {
        text += u'.';
        text += decimals;
    }
    return text;
}

QString plain(double value) {
    if (!std::isfinite(value))
        return QStringLiteral("-");
    if (value == 0)
        return QStringLiteral("0");
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

} // namespace numbertext
