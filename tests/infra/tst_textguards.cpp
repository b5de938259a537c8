/*
 * Tests the text helpers the export uses. The guards kjkys, tyhjat, viivat and xyz put a
 * placeholder in place of an exactly empty string and leave any other string alone. Spacet gives
 * the blank padding for a width and a value length, and rightAligned pads on the left but never
 * cuts. charCount, leftChars and rightAligned count characters rather than UTF-16 code units, and
 * firstBlankToUnderscore changes only the first blank.
 */
#include "infra/textguards.h"

#include <QTest>

using namespace exporttext;

class TextGuardsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void guardsReplaceOnlyTheEmptyText();
    void blanksForAlignment_data();
    void blanksForAlignment();
    void rightAlignment_data();
    void rightAlignment();
    void charactersNotCodeUnits();
    void firstBlankOnly_data();
    void firstBlankOnly();
};

// Only the empty string is replaced, and strings of blanks pass through unchanged. The true form
// of xyz gives the "+0.0" seen for the third coordinate of XY lines.
void TextGuardsTest::guardsReplaceOnlyTheEmptyText() {
    QCOMPARE(kjkys(""), "?");
    QCOMPARE(kjkys(" "), " ");
    QCOMPARE(kjkys("N2000"), "N2000");
    QCOMPARE(tyhjat(""), "0");
    QCOMPARE(tyhjat("0"), "0");
    QCOMPARE(tyhjat(" "), " ");
    QCOMPARE(viivat(""), "-");
    QCOMPARE(viivat("0"), "0");
    QCOMPARE(viivat("  "), "  ");
    QCOMPARE(xyz("", true), "+0.0");
    QCOMPARE(xyz("", false), "0.0");
    QCOMPARE(xyz("12.5", true), "12.5");
    QCOMPARE(xyz("12.5", false), "12.5");
    QCOMPARE(xyz(" ", true), " ");
    QCOMPARE(poh(true), "H");
    QCOMPARE(poh(false), "P");
}

void TextGuardsTest::blanksForAlignment_data() {
    QTest::addColumn<qint64>("width");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<int>("blanks");

    // For widths 4 to 8, the padding is width minus length when the length is from 1 to width - 1.
    // For example, width 6 and length 2 give four blanks. An empty, negative, equal or wider
    // length gives none.
    for (qint64 width = 4; width <= 8; ++width) {
        QTest::addRow("width %lld, empty value", width) << width << qint64(0) << 0;
        QTest::addRow("width %lld, negative length", width) << width << qint64(-1) << 0;
        for (qint64 length = 1; length < width; ++length)
            QTest::addRow("width %lld, length %lld", width, length)
                << width << length << int(width - length);
        QTest::addRow("width %lld, as wide", width) << width << width << 0;
        QTest::addRow("width %lld, wider", width) << width << width + 3 << 0;
    }
    // Widths 2 and 3 follow other rules. Width 2 always gives one blank. Width 3 gives two blanks
    // for length 1 and one blank otherwise, even when the value is empty or longer.
    QTest::newRow("width 2, empty") << qint64(2) << qint64(0) << 1;
    QTest::newRow("width 2, long") << qint64(2) << qint64(9) << 1;
    QTest::newRow("width 3, length 1") << qint64(3) << qint64(1) << 2;
    QTest::newRow("width 3, empty") << qint64(3) << qint64(0) << 1;
    QTest::newRow("width 3, length 2") << qint64(3) << qint64(2) << 1;
    QTest::newRow("width 3, long") << qint64(3) << qint64(5) << 1;
    // Widths outside 2 to 8, including negative ones, give no blanks.
    QTest::newRow("width 1") << qint64(1) << qint64(0) << 0;
    QTest::newRow("width 9") << qint64(9) << qint64(1) << 0;
    QTest::newRow("negative width") << qint64(-5) << qint64(1) << 0;
}

void TextGuardsTest::blanksForAlignment() {
    QFETCH(qint64, width);
    QFETCH(qint64, length);
    QFETCH(int, blanks);
    QCOMPARE(Spacet(width, length), QString(blanks, u' '));
}

void TextGuardsTest::rightAlignment_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("width");
    QTest::addColumn<QString>("aligned");

    QTest::newRow("padded") << "12.34" << qint64(7) << "  12.34";
    QTest::newRow("one character") << "0" << qint64(5) << "    0";
    QTest::newRow("as wide") << "1234567" << qint64(7) << "1234567";
    QTest::newRow("wider, never cut") << "12345678" << qint64(7) << "12345678";
    // An empty text stays empty instead of becoming a run of blanks.
    QTest::newRow("empty takes no room") << "" << qint64(5) << "";
}

void TextGuardsTest::rightAlignment() {
    QFETCH(QString, text);
    QFETCH(qint64, width);
    QFETCH(QString, aligned);
    QCOMPARE(rightAligned(text, width), aligned);
}

void TextGuardsTest::charactersNotCodeUnits() {
    // A surrogate pair counts as a single character. So clef plus "ä" counts 2, aligning clef to
    // width 5 adds four blanks, and keeping four characters keeps the pair whole.
    const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E"); // one character, two code units
    QCOMPARE(charCount(clef + QString::fromUtf8("\xC3\xA4")), 2);
    QCOMPARE(rightAligned(clef, 5), QStringLiteral("    ") + clef);
    QCOMPARE(leftChars(clef + QStringLiteral("abcd"), 4), clef + QStringLiteral("abc"));
    QCOMPARE(leftChars("Pekka Virtanen", 4), "Pekk");
    QCOMPARE(leftChars("AB", 4), "AB");
    QCOMPARE(leftChars("", 4), "");
}

void TextGuardsTest::firstBlankOnly_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("replaced");

    QTest::newRow("one blank") << "Kommentti 1"
                               << "Kommentti_1";
    QTest::newRow("later blanks stay") << "iso kivi tässä"
                                       << "iso_kivi tässä";
    // Only the first of two adjacent blanks changes.
    QTest::newRow("double blank") << "a  b"
                                  << "a_ b";
    QTest::newRow("only a blank") << " "
                                  << "_";
    QTest::newRow("no blank") << "kivi"
                              << "kivi";
    QTest::newRow("empty") << ""
                           << "";
}

void TextGuardsTest::firstBlankOnly() {
    QFETCH(QString, text);
    QFETCH(QString, replaced);
    QCOMPARE(firstBlankToUnderscore(text), replaced);
}

QTEST_GUILESS_MAIN(TextGuardsTest)
#include "tst_textguards.moc"
