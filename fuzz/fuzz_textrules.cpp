// The shared text and number rules on any text: numbers read from the start of a text, pieces cut
// at a separator, line ends made uniform, and bytes decoded line by line.

#include "fuzzsupport.h"

#include "core/textrules.h"

#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <limits>

using fuzzsupport::check;

namespace {

void checkNumbers(const QString& text) {
    const double value = textrules::val(text);
    const qint64 whole = textrules::intVal(text);
    check(std::isfinite(value), "a number read from a text is finite", text);
    check(textrules::flagVal(text) == (value != 0.0), "a flag is true for any number but 0", text);
    const qint64 narrowed =
        std::clamp<qint64>(whole, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    check(textrules::int32Val(text) == narrowed, "the int reading saturates the 64-bit one", text);
    // Away from the precision limit of a double, the integer is the number cut toward zero.
    const double fraction = std::abs(value - std::trunc(value));
    if (std::abs(value) < 1e12 && fraction > 1e-3 && fraction < 1 - 1e-3)
        check(whole == textrules::saturatingInt64(value), "the integer is the number cut", text);
    check(textrules::saturatingInt(value) == textrules::saturatingInt64(value) ||
              std::abs(value) > std::numeric_limits<int>::max(),
          "an int from a double saturates", text);
}

void checkPieces(const QString& text) {
    for (const QString& separator :
         {QStringLiteral(","), QStringLiteral("e"), QStringLiteral("ab")}) {
        const QStringList pieces = textrules::splitPieces(text, separator);
        check(pieces.join(separator) == text, "pieces joined give the text", text);
        check(pieces.size() == (text.isEmpty() ? 0 : text.count(separator) + 1),
              "one piece per separator plus one", text);
    }
}

void checkLineEnds(const QString& text) {
    const QString normal = textrules::normaliseLineEnds(text);
    check(!normal.contains(u'\r'), "no CR is left", text);
    const qsizetype lineEnds = text.count(u'\n') + text.count(u'\r') - text.count(u"\r\n");
    check(normal.count(u'\n') == lineEnds, "every line end becomes one LF", text);
}

// A line decodes as UTF-8 when it is valid UTF-8, a mark at its start kept, else as Latin-1.
QString decodedLine(QByteArrayView line) {
    // Stateless: a sequence cut short at the line's end is an error, not a wait for more bytes.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString decoded = utf8.decode(line);
    return utf8.hasError() ? QString::fromLatin1(line) : decoded;
}

void checkDecoding(const QByteArray& bytes) {
    const QString decoded = textrules::decodeLines(bytes);
    // Only a mark at the very start of the text is dropped.
    const QByteArrayView text =
        bytes.startsWith("\xEF\xBB\xBF") ? QByteArrayView(bytes).sliced(3) : QByteArrayView(bytes);
    QString expected;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\n' && text[i] != '\r')
            continue;
        expected += decodedLine(text.sliced(start, i - start));
        if (i < text.size())
            expected += QLatin1Char(text[i]);
        start = i + 1;
    }
    check(decoded == expected, "lines decode as UTF-8 or Latin-1, verbatim",
          QStringLiteral("decoded:  %1\nexpected: %2")
              .arg(QString::fromLatin1(decoded.toUtf8().toHex(' ')),
                   QString::fromLatin1(expected.toUtf8().toHex(' '))));
    check(textrules::decodeLines(textrules::encodeLines(decoded)) == decoded,
          "decoded text encodes back to the same text", decoded);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzzsupport::bytesOf(data, size);
    const QString text = QString::fromUtf8(bytes);
    checkNumbers(text);
    checkNumbers(QString::fromLatin1(bytes));
    checkPieces(text);
    checkLineEnds(text);
    checkDecoding(bytes);
    return 0;
}
