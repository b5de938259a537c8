/*
 * Drives the pasted-text window through its OK and Cancel buttons and checks what lands in the
 * data folder and which messages appear. Each test gets fresh TestSeams. openWindow shows the
 * window that pastedTextWindow() hands out and fills in the text. cleanup deletes that window, so
 * the next call builds a new, empty one. An accepted text writes one sounding file and the window
 * closes and later deletes itself. A refused text or a failed write leaves the window open with
 * the text unchanged. Incomplete records are reported while the window is still visible.
 */
#include "core/easyprefs.h"
#include "logger/pastedtextwindow.h"
#include "testseams.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// One record header followed by a single data line that has no ending letter.
const QByteArray sounding = "e1234,5678,12,03,0042,1,f0125,0456,123,3,";

// The sounding file written from `sounding` on 15 June 2026.
QByteArray expectedFile() {
    // Twenty empty header lines with the header's fields at fixed indexes, then the data line and
    // a closing "0,0", for 22 lines in all.
    QList<QByteArray> lines(20);
    lines[1] = "1234";
    lines[2] = "5678";
    lines[8] = "12032026";
    lines[9] = "0042";
    lines << "00125,0456,0000,0123,0000,0000,0000,0000,1,0,0,1,0,0000,000,000,+0000,+0000,0000,"
             "0000,0000,0000,0,07,0,"
          << "0,0";
    // Every line, the last one too, ends in CR LF.
    return lines.join("\r\n") + "\r\n";
}

// Records each message and whether the window was still open when it was shown.
class MessagesWhileOpen final : public Messages {
public:
    explicit MessagesWhileOpen(QWidget* shownOver)
        : window(shownOver) {}
    // Records visibility at the moment of the call, which is how the test tells "before closing"
    // from "after".
    void showMessage(const QString& text) override {
        shown << text;
        windowOpen << (window && window->isVisible());
    }
    bool askYesNo(const QString& /*title*/, const QString& /*text*/) override { return false; }

    // QPointer reads as null once the window is deleted, so a message shown after deletion records
    // false instead of touching freed memory.
    QPointer<QWidget> window;
    QStringList shown;
    QList<bool> windowOpen;
};

const QString refusal = QStringLiteral("Sallittu alkumerkki on a tai e");

} // namespace

class PastedTextWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void acceptedTextIsWrittenAndCloses();
    void refusedTextStaysForCorrection_data();
    void refusedTextStaysForCorrection();
    void skippedRecordsAreToldBeforeClosing();
    void failedConversionKeepsTheText();
    void cancelWritesNothing();
    void resizingKeepsTheButtonsAtTheCorner();

private:
    QPointer<PastedTextWindow> openWindow(const QString& text);
    QString dataFolder() const;
    QStringList dataFiles() const;

    std::unique_ptr<TestSeams> seams;
};

void PastedTextWindowTest::init() {
    seams = std::make_unique<TestSeams>();
}

// Deleting the shared window makes the next test's pastedTextWindow() build a new one, so no text
// or state carries over between tests.
void PastedTextWindowTest::cleanup() {
    delete &pastedTextWindow();
    seams.reset();
}

// Returns a QPointer so tests can watch the window delete itself after it is accepted.
QPointer<PastedTextWindow> PastedTextWindowTest::openWindow(const QString& text) {
    PastedTextWindow& window = pastedTextWindow();
    window.show();
    window.pastedText()->setPlainText(text);
    return &window;
}

QString PastedTextWindowTest::dataFolder() const {
    return QDir(seams->folders.documentsFolder()).filePath(QStringLiteral("VornU_data"));
}

QStringList PastedTextWindowTest::dataFiles() const {
    return QDir(dataFolder()).entryList(QDir::Files, QDir::Name);
}

void PastedTextWindowTest::acceptedTextIsWrittenAndCloses() {
    QPointer<PastedTextWindow> window = openWindow(QString::fromLatin1(sounding));
    QCOMPARE(window->windowTitle(), QStringLiteral("Raaka Data"));
    window->okButton()->click();
    QVERIFY(!window->isVisible());
    QCOMPARE(window->result(), int(QDialog::Accepted));
    QCOMPARE(dataFiles(), QStringList{"1234_5678_0042.vornu"});
    QCOMPARE(readBytes(dataFolder() + "/1234_5678_0042.vornu"), expectedFile());
    QVERIFY(seams->messages.shown.isEmpty()); // no message of success
    // The window deletes itself some time after it closes; the long timeout allows for a busy
    // machine.
    QTRY_VERIFY_WITH_TIMEOUT(!window, 30000);
    QVERIFY(pastedTextWindow().pastedText()->toPlainText().isEmpty()); // the next one starts empty
}

// None of the rows starts with the record's leading letter, including a text that is valid except
// for one leading blank or line break.
void PastedTextWindowTest::refusedTextStaysForCorrection_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("blank first") << " " + QString::fromLatin1(sounding);
    QTest::newRow("line break first") << "\n" + QString::fromLatin1(sounding);
    QTest::newRow("another letter") << QStringLiteral("x1234,5678");
}

// After a refusal the window must still be usable: the same window, given valid text, converts it
// on the next click.
void PastedTextWindowTest::refusedTextStaysForCorrection() {
    QFETCH(QString, text);
    QPointer<PastedTextWindow> window = openWindow(text);
    window->okButton()->click();
    QCOMPARE(seams->messages.shown, QStringList{refusal});
    QVERIFY(window->isVisible());
    QCOMPARE(window->pastedText()->toPlainText(), text);
    QVERIFY(dataFiles().isEmpty());

    // Mended, the text is converted.
    window->pastedText()->setPlainText(QString::fromLatin1(sounding));
    window->okButton()->click();
    QVERIFY(!window->isVisible());
    QCOMPARE(readBytes(dataFolder() + "/1234_5678_0042.vornu"), expectedFile());
}

// The window's own Messages is replaced for this test, so visibility is recorded at the moment the
// message is shown. The first record's file is still written.
void PastedTextWindowTest::skippedRecordsAreToldBeforeClosing() {
    // The second record's header is short.
    QPointer<PastedTextWindow> window =
        openWindow(QString::fromLatin1(sounding + "e77,1,12f0100,"));
    MessagesWhileOpen messages(window);
    seams::Override<Messages> messagesOverride(messages);
    window->okButton()->click();
    QCOMPARE(messages.shown, QStringList{"Some incomplete records were not imported."});
    QCOMPARE(messages.windowOpen, QList<bool>{true});
    QVERIFY(!window->isVisible());
    QCOMPARE(dataFiles(), QStringList{"1234_5678_0042.vornu"});
}

void PastedTextWindowTest::failedConversionKeepsTheText() {
    // With a plain file standing at the folder's path, the converter cannot write, which exercises
    // the failure path.
    writeBytes(dataFolder(), "not a folder"); // a file stands where the data folder should be
    QPointer<PastedTextWindow> window = openWindow(QString::fromLatin1(sounding));
    window->okButton()->click();
    QCOMPARE(seams->messages.shown, QStringList{"Error accessing file"});
    QVERIFY(window->isVisible());
    QCOMPARE(window->pastedText()->toPlainText(), QString::fromLatin1(sounding));
}

void PastedTextWindowTest::cancelWritesNothing() {
    QPointer<PastedTextWindow> window = openWindow(QString::fromLatin1(sounding));
    window->cancelButton()->click();
    QVERIFY(!window->isVisible());
    QCOMPARE(window->result(), int(QDialog::Rejected));
    QVERIFY(dataFiles().isEmpty());
    QVERIFY(seams->messages.shown.isEmpty());
}

// The margins follow the numbers: the editor is 616 - 40 = 576 wide and 364 - 20 - 52 = 292 high.
// OK sits at 616 - 20 - 80 = 516 and at y 364 - 40 = 324. Cancel sits 12 px to its left, at 516 -
// 12 - 80 = 424.
void PastedTextWindowTest::resizingKeepsTheButtonsAtTheCorner() {
    QPointer<PastedTextWindow> window = openWindow(QString());
    window->resize(616, 364);
    QCOMPARE(window->pastedText()->geometry(), QRect(20, 20, 576, 292));
    QCOMPARE(window->okButton()->geometry(), QRect(516, 324, 80, 20));
    QCOMPARE(window->cancelButton()->geometry(), QRect(424, 324, 80, 20));
    QCOMPARE(window->minimumSize(), QSize(64, 64));
}

QTEST_MAIN(PastedTextWindowTest)
#include "tst_pastedtextwindow.moc"
