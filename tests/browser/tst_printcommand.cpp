#include "app/cmetrobutton.h"
#include "browser/mainwindow.h"
#include "browser/printdialogs.h"
#include "browserfixture.h"

#include <QPrinter>
#include <QTest>

namespace {

// Both dialogs confirmed; the pages go to a PDF file.
class PdfPrintDialogs final : public PrintDialogs {
public:
    bool pageSetup(QPrinter&) override {
        ++shown;
        return true;
    }
    bool print(QPrinter& printer) override {
        ++shown;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
        return true;
    }

    QString pdfPath;
    int shown = 0;
};

} // namespace

class PrintCommandTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void printsTheSelectedPoints();
    void withoutAPointNothingIsPrinted_data();
    void withoutAPointNothingIsPrinted();
};

void PrintCommandTest::printsTheSelectedPoints() {
    OpenedBrowser opened;
    opened.addSounding("12_1_a.vornu", soundingFile("Ratapiha", "12", "1"));
    opened.addSounding("12_2_a.vornu", soundingFile("Ratapiha", "12", "2"));
    PdfPrintDialogs dialogs;
    dialogs.pdfPath = opened.dataFolder() + QStringLiteral("/../print.pdf");
    seams::Override<PrintDialogs> dialogsOverride(dialogs);
    opened.window();
    opened.rows().setExpanded(0, true);
    opened.select({2, 1});

    Q_EMIT opened.window().cMetroButton6()->Action();

    QCOMPARE(dialogs.shown, 2);
    QVERIFY(readBytes(dialogs.pdfPath).startsWith("%PDF"));
    // Both texts were built for the print, from files read on demand.
    for (int row : {1, 2})
        QVERIFY(opened.rows().rowTag(row)->tekla.startsWith(QStringLiteral("TP ")));
}

void PrintCommandTest::withoutAPointNothingIsPrinted_data() {
    QTest::addColumn<QList<int>>("selected");
    QTest::newRow("nothing selected") << QList<int>{};
    QTest::newRow("only a job row") << QList<int>{0};
}

void PrintCommandTest::withoutAPointNothingIsPrinted() {
    QFETCH(QList<int>, selected);
    OpenedBrowser opened;
    opened.addSounding("12_1_a.vornu", soundingFile("Ratapiha", "12", "1"));
    PdfPrintDialogs dialogs;
    seams::Override<PrintDialogs> dialogsOverride(dialogs);
    opened.window();
    opened.select(selected);

    Q_EMIT opened.window().cMetroButton6()->Action();

    QCOMPARE(dialogs.shown, 0);
}

QTEST_MAIN(PrintCommandTest)
#include "tst_printcommand.moc"
