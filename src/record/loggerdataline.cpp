#include "record/loggerdataline.h"

#include "core/textrules.h"

#include <QStringBuilder>

#include <algorithm>
#include <array>

namespace loggerdataline {

namespace {

constexpr std::size_t rawFieldCount = 26;

// The fields every template shares; each template changes a few of them. The fields are views of
// texts that outlive the line: literals, the logger's fields and `zeroDepth`.
std::array<QStringView, rawFieldCount> commonFields(QStringView zeroDepth, QStringView soilCode) {
    const QStringView four = u"0000";
    const QStringView signedFour = u"+0000";
    return {zeroDepth, four, four, four, four, four,     four,   four,         QStringView(),
            u"0",      u"0", u"1", u"0", four, u"000",   u"000", signedFour,   signedFour,
            four,      four, four, four, u"0", soilCode, u"0",   QStringView()};
}

} // namespace

bool hasTemplate(const QString& method) {
    return method == u"1" || method == u"2" || method == u"3" || method == u"4" || method == u"5";
}

void appendRawDataLine(QString& text, const QString& method, const QList<QStringView>& fields,
                       const QString& soilCode) {
    const QStringView d1 = fields[1];
    const QStringView d2 = fields[2];
    const QStringView withoutFirst = d1.mid(1);
    // Logger soil codes from 100 up mark the second variant of methods "1" and "2".
    const bool variantB = textrules::val(fields[3]) >= 100;
    const QStringView one = u"1";
    const QString zeroD2 = u'0' % d2;
    const QString zeroDepth = u'0' % fields[0];

    std::array<QStringView, rawFieldCount> f = commonFields(zeroDepth, soilCode);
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
        f[8] = u"2";
        f[1] = d1;
        if (variantB) {
            f[9] = one;
            f[10] = one;
            f[14] = d2;
        } else {
            f[13] = zeroD2;
        }
    } else if (method == u"3") {
        f[8] = u"3";
        f[5] = zeroD2;
        f[15] = withoutFirst;
    } else {
        // "4" is written as a press-hammer sounding, "5" as a vibratory one.
        f[8] = method == u"4" ? one : QStringView(u"6");
        f[9] = one;
        f[14] = withoutFirst;
    }
    // Written straight into the text: a logger dump holds hundreds of thousands of lines.
    qsizetype length = qsizetype(f.size()) - 1;
    for (const QStringView field : f)
        length += field.size();
    const qsizetype start = text.size();
    text.resize(start + length);
    QChar* out = text.data() + start;
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (i > 0)
            *out++ = u',';
        out = std::copy(f[i].begin(), f[i].end(), out);
    }
}

} // namespace loggerdataline
