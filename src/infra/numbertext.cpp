#include "infra/numbertext.h"

#include <QLocale>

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

} // namespace

QString withPicture(double value, QStringView picture) {
    if (!std::isfinite(value))
        return QStringLiteral("-");
    const PictureShape shape = shapeOf(picture);
    // QString::number never uses the system language, so the point is always ".".
    const QString rounded = QString::number(std::abs(value), 'f', shape.decimals);
    const qsizetype point = rounded.indexOf(u'.');
    QString integerDigits = point < 0 ? rounded : rounded.left(point);
    QString decimals = point < 0 ? QString() : rounded.mid(point + 1);

    if (integerDigits == u"0")
        integerDigits.clear();
    if (integerDigits.size() < shape.requiredIntegerDigits)
        integerDigits.prepend(QString(shape.requiredIntegerDigits - integerDigits.size(), u'0'));
    while (decimals.size() > shape.requiredDecimals && decimals.endsWith(u'0'))
        decimals.chop(1);

    QString text = shape.hasPoint ? integerDigits + u'.' + decimals : integerDigits;
    if (text.isEmpty())
        return QStringLiteral("0");
    if (value < 0 && hasNonZeroDigit(rounded))
        text.prepend(u'-');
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
