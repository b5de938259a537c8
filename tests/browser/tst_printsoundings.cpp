#include "browser/printdialogs.h"
#include "browser/textprinter.h"

#include "../support/testseams.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// How many body lines fit on a page of `printer`: the body starts three lines below the top line,
// lines follow one text height apart, and a line whose advance passes 20 points above the bottom
// line is the last of its page.
int linesPerPage(QPrinter& printer) {
    const double pt = printer.logicalDpiY() / 72.0;
    QFont pageFont;
    pageFont.setPointSizeF(9);
    const QFontMetricsF page(pageFont, &printer);
    QFont courier(QStringLiteral("Courier"));
    courier.setStyleHint(QFont::TypeWriter);
    courier.setPointSizeF(9);
    const QFontMetricsF body(courier, &printer);

    const double bodyTop = 8 * pt + page.ascent() + 3 * page.height();
    const double limit = printer.height() - 8 * pt - page.height() + page.ascent() - 20 * pt;
    return int(std::floor((limit - bodyTop) / body.height())) + 1;
}

// Dialogs answered from a script; a confirmed print goes to a PDF file on A4 paper.
class ScriptedPrintDialogs final : public PrintDialogs {
public:
    bool pageSetup(QPrinter& printer) override {
        ++pageSetups;
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        return confirmPageSetup;
    }
    bool print(QPrinter& printer) override {
        ++prints;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
        pageCapacity = linesPerPage(printer);
        return confirmPrint;
    }

    bool confirmPageSetup = true;
    bool confirmPrint = true;
    QString pdfPath;
    int pageSetups = 0;
    int prints = 0;
    int pageCapacity = 0;
};

// Counts the page objects of a PDF file (the page tree "/Pages" is not a page).
int pdfPageCount(const QByteArray& pdf) {
    const QByteArray pageType("/Type /Page");
    int pages = 0;
    for (qsizetype at = pdf.indexOf(pageType); at >= 0; at = pdf.indexOf(pageType, at + 1)) {
        const qsizetype after = at + pageType.size();
        if (after >= pdf.size() || pdf.at(after) != 's')
            ++pages;
    }
    return pages;
}

QString soundingText(int lineCount) {
    QStringList lines;
    for (int i = 1; i <= lineCount; ++i)
        lines << QStringLiteral("%1.00 123 45 6").arg(i);
    return lines.join(QStringLiteral("\r\n"));
}

const QStringList headers{QStringLiteral("Ratapiha"), QStringLiteral("4021"),
                          QStringLiteral("15.6.2026"), QStringLiteral("M. Virta"),
                          QStringLiteral("K. Aho")};

} // namespace

class TestPrintSoundings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void noSoundingShowsNoDialog();
    void cancelledDialogPrintsNothing_data();
    void cancelledDialogPrintsNothing();
    void threeSoundingsToPdf();

private:
    std::unique_ptr<TestSeams> testSeams;
    std::unique_ptr<ScriptedPrintDialogs> dialogs;
    std::unique_ptr<seams::Override<PrintDialogs>> dialogsOverride;
};

void TestPrintSoundings::init() {
    dialogsOverride.reset();
    testSeams = std::make_unique<TestSeams>();
    dialogs = std::make_unique<ScriptedPrintDialogs>();
    dialogs->pdfPath = testSeams->folders.root() + QStringLiteral("/print.pdf");
    dialogsOverride = std::make_unique<seams::Override<PrintDialogs>>(*dialogs);
}

void TestPrintSoundings::noSoundingShowsNoDialog() {
    printSoundingTexts({}, headers);
    QCOMPARE(dialogs->pageSetups, 0);
    QCOMPARE(dialogs->prints, 0);
}

void TestPrintSoundings::cancelledDialogPrintsNothing_data() {
    QTest::addColumn<bool>("confirmPageSetup");
    QTest::addColumn<int>("printDialogsShown");

    QTest::newRow("page setup cancelled: no print dialog") << false << 0;
    QTest::newRow("print dialog cancelled") << true << 1;
}

void TestPrintSoundings::cancelledDialogPrintsNothing() {
    QFETCH(bool, confirmPageSetup);
    QFETCH(int, printDialogsShown);
    dialogs->confirmPageSetup = confirmPageSetup;
    dialogs->confirmPrint = false;

    printSoundingTexts({soundingText(3)}, headers);

    QCOMPARE(dialogs->pageSetups, 1);
    QCOMPARE(dialogs->prints, printDialogsShown);
    QVERIFY(!QFile::exists(dialogs->pdfPath));
}

// Each sounding's text is followed by one empty line and the print ends with one more: with the
// first two texts one line short of a page and the third two lines short, the print fills
// exactly three pages and no empty page follows.
void TestPrintSoundings::threeSoundingsToPdf() {
    QPrinter probe(QPrinter::HighResolution);
    dialogs->pageSetup(probe);
    dialogs->print(probe);
    const int capacity = dialogs->pageCapacity;
    QVERIFY2(capacity > 20, qPrintable(QString::number(capacity)));
    dialogs->pageSetups = 0;
    dialogs->prints = 0;

    printSoundingTexts(
        {soundingText(capacity - 1), soundingText(capacity - 1), soundingText(capacity - 2)},
        headers);

    QCOMPARE(dialogs->pageSetups, 1);
    QCOMPARE(dialogs->prints, 1);
    QCOMPARE(dialogs->pageCapacity, capacity);
    QCOMPARE(pdfPageCount(readBytes(dialogs->pdfPath)), 3);
}

QTEST_MAIN(TestPrintSoundings)
#include "tst_printsoundings.moc"
