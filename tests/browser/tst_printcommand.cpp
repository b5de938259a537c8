/*
 * Drives the browser's Print button end to end. A fixture lists sounding files and rows are
 * selected, while PdfPrintDialogs takes the place of the two print dialogs, confirms both and
 * sends the pages to a PDF file. The tests count the dialogs shown and check the PDF and the texts
 * of the selected records. They also show that a print with no point selected opens no dialog.
 */
#include "browser/mainwindow.h"
#include "browser/printdialogs.h"
#include "browserfixture.h"
#include "sounding/soundingwindow.h"
#include "widgets/cmetrobutton.h"

#include <QLineEdit>
#include <QPrinter>
#include <QTest>

namespace {

// Both dialogs confirmed; the pages go to a PDF file.
class PdfPrintDialogs final : public PrintDialogs {
public:
    // Confirms page setup and leaves the printer as it is.
    bool pageSetup(QPrinter&) override {
        ++shown;
        return true;
    }
    // Sends the output to pdfPath as a PDF, so no real printer is involved.
    bool print(QPrinter& printer) override {
        ++shown;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
        return true;
    }

    QString pdfPath;
    // Counts both dialogs, so 2 means page setup and print were both shown.
    int shown = 0;
};

} // namespace

class PrintCommandTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void printsTheSelectedPoints();
    void printKeepsUnsavedEdits();
    void withoutAPointNothingIsPrinted_data();
    void withoutAPointNothingIsPrinted();
};

void PrintCommandTest::printsTheSelectedPoints() {
    OpenedBrowser opened;
    opened.addSounding("12_1_a.vornu", soundingFile("Ratapiha", "12", "1"));
    opened.addSounding("12_2_a.vornu", soundingFile("Ratapiha", "12", "2"));
    PdfPrintDialogs dialogs;
    // The PDF is written one level above the data folder.
    dialogs.pdfPath = opened.dataFolder() + QStringLiteral("/../print.pdf");
    seams::Override<PrintDialogs> dialogsOverride(dialogs);
    opened.window();
    // Row 0 is the job; expanding it lists its two points as rows 1 and 2.
    opened.rows().setExpanded(0, true);
    // Rows are given out of list order; both points must still be printed.
    opened.select({2, 1});

    Q_EMIT opened.window().printButton()->Action();

    QCOMPARE(dialogs.shown, 2);
    // A PDF file begins with the bytes %PDF.
    QVERIFY(readBytes(dialogs.pdfPath).startsWith("%PDF"));
    // Both texts were built for the print, from files read on demand.
    for (int row : {1, 2})
        QVERIFY(opened.rows().rowTag(row)->tekla.startsWith(QStringLiteral("TP ")));
}

// A sounding of one row has no text to print even once its window has shown it; while its window
// holds edits not saved yet, the print takes the record as it is held and leaves it so.
void PrintCommandTest::printKeepsUnsavedEdits() {
    OpenedBrowser opened;
    const QString path =
        opened.addSounding("12_1_a.vornu", soundingFileOfOneRow("Ratapiha", "12", "1"));
    PdfPrintDialogs dialogs;
    dialogs.pdfPath = opened.dataFolder() + QStringLiteral("/../print.pdf");
    seams::Override<PrintDialogs> dialogsOverride(dialogs);
    opened.window();
    opened.rows().setExpanded(0, true);
    SoundingWindow* window = opened.openSoundingWindow(1);
    QVERIFY(window);
    QTest::keyClicks(window->headerField(HeaderLine::Supervisor), "K. Aho");
    const KairausPtr record = opened.rows().rowTag(1);
    // The header was typed but not saved, and no print text has been built yet.
    QVERIFY(record->hasUnsavedEdits());
    QVERIFY(record->tekla.isEmpty());

    Q_EMIT opened.window().printButton()->Action();
    QCOMPARE(dialogs.shown, 2);
    QCOMPARE(record->header(HeaderLine::Supervisor), "K. Aho");
    QVERIFY(record->hasUnsavedEdits());
    QCOMPARE(window->headerField(HeaderLine::Supervisor)->text(), "K. Aho");
    // The file on disk is byte for byte as written, so printing saved nothing.
    QCOMPARE(readBytes(path), soundingFileOfOneRow("Ratapiha", "12", "1"));
}

void PrintCommandTest::withoutAPointNothingIsPrinted_data() {
    QTest::addColumn<QList<int>>("selected");
    QTest::newRow("nothing selected") << QList<int>{};
    // Row 0 is the job row, not a point, so selecting it alone leaves nothing to print.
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

    Q_EMIT opened.window().printButton()->Action();

    // Neither dialog was shown, so no print began.
    QCOMPARE(dialogs.shown, 0);
}

QTEST_MAIN(PrintCommandTest)
#include "tst_printcommand.moc"
