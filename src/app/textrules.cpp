/*
 * Reads numbers from text the forgiving way and decodes bytes into lines. val and intVal take the
 * leading number after blanks and a sign, ignore whatever follows, and give zero when there is
 * none. Integer reads and double conversions clamp to the type's range instead of overflowing.
 * decodeLines reads bytes line by line as UTF-8, falling back to Latin-1 for a line that is not.
 */
#include "app/textrules.h"

#include <QStringDecoder>

#include <cmath>
#include <limits>

namespace textrules {

namespace {

constexpr qint64 int64Max = std::numeric_limits<qint64>::max();
constexpr qint64 int64Min = std::numeric_limits<qint64>::min();

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Where the number of a text begins: after leading blanks, at its sign.
qsizetype skipBlanks(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    return i;
}

} // namespace

double val(QStringView text) {
    qsizetype i = skipBlanks(text);
    const qsizetype start = i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    const qsizetype digitsStart = i;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    bool anyDigit = i > digitsStart;
    if (i < text.size() && text[i] == u'.') {
        const qsizetype fractionStart = ++i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
        anyDigit = anyDigit || i > fractionStart;
    }
    if (!anyDigit)
        return 0.0;
    bool ok = false;
    // Only the scanned prefix is converted, so "  -3.5kg" gives -3.5, while "." or "-" gives 0
    // through the anyDigit check above; exponents are never scanned, so "1e3" gives 1.
    const double value = text.mid(start, i - start).toString().toDouble(&ok);
    return ok ? value : 0.0;
}

qint64 intVal(QStringView text) {
    qsizetype i = skipBlanks(text);
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    qint64 value = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        const int digit = text[i].unicode() - u'0';
        if (negative) {
            // A negative number is built downwards so that the minimum, which has no positive
            // counterpart in qint64, can still be reached; the test stops before value * 10 -
            // digit would pass it, so "-9223372036854775809" returns int64Min.
            if (value < (int64Min + digit) / 10)
                return int64Min;
            value = value * 10 - digit;
        } else {
            if (value > (int64Max - digit) / 10)
                return int64Max;
            value = value * 10 + digit;
        }
    }
    return value;
}

int int32Val(QStringView text) {
    const qint64 value = intVal(text);
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

bool flagVal(QStringView text) {
    return val(text) != 0.0;
}

qint64 saturatingInt64(double value) {
    if (std::isnan(value))
        return 0;
    // 2^63 is exactly representable; anything at or above it does not fit.
    constexpr double limit = 9223372036854775808.0;
    if (value >= limit)
        return int64Max;
    if (value < -limit)
        return int64Min;
    // The conversion truncates toward zero, so 2.9 gives 2 and -2.9 gives -2.
    return static_cast<qint64>(value);
}

int saturatingInt(double value) {
    const qint64 wide = saturatingInt64(value);
    if (wide > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (wide < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(wide);
}

QStringList splitPieces(const QString& text, const QString& separator) {
    // Without this check an empty text would split into one empty piece.
    if (text.isEmpty())
        return {};
    return text.split(separator);
}

bool textEq(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString normaliseLineEnds(const QString& text) {
    QString result = text;
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(u'\r', u'\n');
    return result;
}

QString decodeLines(const QByteArray& bytes) {
    QString result;
    result.reserve(bytes.size());
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = start;
        // A line ends at any run of CR and LF bytes; each run is copied below unchanged, so line
        // ends stay as they were.
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        const QByteArrayView line(bytes.constData() + start, end - start);
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString decoded = utf8.decode(line);
        // A line that is not valid UTF-8 is read as Latin-1 instead, byte for byte; decoding each
        // line apart keeps one such line from changing how the others are read.
        if (utf8.hasError())
            decoded = QString::fromLatin1(line);
        result += decoded;
        qsizetype next = end;
        while (next < bytes.size() && (bytes[next] == '\n' || bytes[next] == '\r'))
            ++next;
        result += QString::fromLatin1(bytes.constData() + end, next - end);
        start = next;
    }
    return result;
}

} // namespace textrules
