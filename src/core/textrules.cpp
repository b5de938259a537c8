#include "core/textrules.h"

#include <QStringDecoder>

#include <array>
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

// The digits of a number read as one whole number, while it has at most 15 of them.
struct DigitRun {
    static constexpr int maxDigits = 15;
    qint64 digits = 0;
    int count = 0;
    int afterPoint = 0;

    void add(QChar digit, bool fraction) {
        if (++count <= maxDigits)
            digits = digits * 10 + (digit.unicode() - u'0');
        afterPoint += fraction ? 1 : 0;
    }

    // A number of at most 15 digits needs no general conversion: its digits are exact in a
    // double, and so is the power of ten it is divided by, so the one division rounds correctly,
    // to the very double the general conversion gives. Reading sounding files reads millions of
    // such numbers.
    bool exact() const { return count <= maxDigits; }
    double value(bool negative) const {
        static constexpr std::array<double, maxDigits + 1> powersOfTen = {
            1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        const double magnitude = double(digits) / powersOfTen[afterPoint];
        return negative ? -magnitude : magnitude;
    }
};

} // namespace

double val(QStringView text) {
    qsizetype i = skipBlanks(text);
    const qsizetype start = i;
    const bool negative = i < text.size() && text[i] == u'-';
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    DigitRun run;
    for (; i < text.size() && isDigit(text[i]); ++i)
        run.add(text[i], false);
    if (i < text.size() && text[i] == u'.') {
        for (++i; i < text.size() && isDigit(text[i]); ++i)
            run.add(text[i], true);
    }
    if (run.count == 0)
        return 0.0;
    if (run.exact())
        return run.value(negative);
    bool ok = false;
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
    // A byte-order mark is dropped at the very start of the text only; one anywhere else is a
    // character of its line and stays, so every line reads back as it was written.
    constexpr QByteArrayView byteOrderMark = "\xEF\xBB\xBF";
    const QByteArrayView text = bytes.startsWith(byteOrderMark)
                                    ? QByteArrayView(bytes).sliced(byteOrderMark.size())
                                    : QByteArrayView(bytes);
    constexpr auto keepMarks =
        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom;
    // Most texts are valid UTF-8 throughout: then so is every line, and the whole text decodes at
    // once to the same characters.
    QStringDecoder whole(QStringDecoder::Utf8, keepMarks);
    QString decoded = whole.decode(text);
    if (!whole.hasError())
        return decoded;
    QString result;
    result.reserve(text.size());
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r')
            ++end;
        const QByteArrayView line = text.sliced(start, end - start);
        QStringDecoder utf8(QStringDecoder::Utf8, keepMarks);
        QString decodedLine = utf8.decode(line);
        if (utf8.hasError())
            decodedLine = QString::fromLatin1(line);
        result += decodedLine;
        qsizetype next = end;
        while (next < text.size() && (text[next] == '\n' || text[next] == '\r'))
            ++next;
        result += QString::fromLatin1(text.sliced(end, next - end));
        start = next;
    }
    return result;
}

QByteArray encodeLines(const QString& text) {
    // decodeLines() drops a mark at the very start: a text beginning with the character U+FEFF
    // keeps it behind a second one.
    if (text.startsWith(QChar(0xFEFF)))
        return "\xEF\xBB\xBF" + text.toUtf8();
    return text.toUtf8();
}

} // namespace textrules
