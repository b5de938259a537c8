/*
 * Drives a sounding window on the fieldwork fixture through its commands, using the widgets a user
 * would touch. Those commands are annotating listed rows through the depth, soil and comment
 * pop-ups and the free-text editor, Save, Refresh, Print, the preferences and the graph page. Each
 * test starts from OpenedSoundingWindow, and many build their expected file bytes with withRow
 * from sixRows and firstRowAnnotated. Timers and print dialogs are replaced through
 * seams::Override for the scope of one test. The PDF helpers inflate the page streams and decode
 * the drawn glyph codes through the fonts' bfrange maps, so printed text can be compared as text.
 */
#include "../core/linkshapes.h"
#include "../record/filesizelimit.h"
#include "browser/printdialogs.h"
#include "graph/graphpage.h"
#include "soundingwindows.h"
#include "widgets/cmetrobutton.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWindow>

#include <zlib.h>

namespace {

// Both dialogs confirmed; the pages go to a PDF file.
class PdfPrintDialogs final : public PrintDialogs {
public:
    // The page setup is confirmed with the printer left as it is.
    bool pageSetup(QPrinter&) override { return true; }
    // Switching the printer to PDF output with a file name sends the print command's pages into a
    // file the test reads, rather than to a device.
    bool print(QPrinter& printer) override {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
        return true;
    }

    // Must be set before the print command runs; the test reads the PDF back from here.
    QString pdfPath;
};

// The fieldwork sounding of weight soundings with six rows; rows 0, 2 and 4 are listed, at
// entries 1, 2 and 3 of the depth list.
QByteArray sixRows() {
    return fieldworkSounding(2, 6);
}

// The bytes of `file` with the raw data line of `row` replaced by `line`.
QByteArray withRow(QByteArray file, int row, const QByteArray& line) {
    // The old line is rebuilt with the same parameters fieldworkSounding used: depth 20 * (row +
    // 1), method 2, flagged on even rows, codes 0. Row 2, for example, gives depth 00060, flagged.
    // If the fixture's rows change, replace finds nothing and the bytes come back as the plain
    // fixture.
    const QByteArray old = fixedDataLine(20 * (row + 1), 2, row % 2 == 0, 0, 0) + "\r\n";
    file.replace(old, line + "\r\n");
    return file;
}

void save(SoundingWindow& window) {
    // Emitting Action runs the same slot a click on the button runs.
    Q_EMIT window.saveButton()->Action();
}

// Annotates row 0 (depth entry 1): soil type 1, comment 3 and a free text.
void annotateFirstRow(SoundingWindow& window, const char* freeText = "silty, wet") {
    // Entry 1 of the depth pop-up is row 0, since entry 0 is the heading. Soil entry 1 and comment
    // entry 3 give codes 1 and 3. The typed text only starts the free-text timer. It is stored
    // when the timer fires, or when a row change, Save or an activation comes first. The stored
    // text loses its comma, giving firstRowAnnotated's "silty wet".
    window.syvyysPopup()->setCurrentIndex(1);
    window.maalajiPopup()->setCurrentIndex(1);
    window.kommenttiPopup()->setCurrentIndex(3);
    QTest::keyClicks(window.syvyysText(), freeText);
}

// The streams of a PDF file, inflated.
QList<QByteArray> pdfStreams(const QByteArray& pdf) {
    QList<QByteArray> streams;
    // The search also finds the "stream" inside each "endstream". The check for the three bytes
    // "end" before a match skips those.
    for (qsizetype at = pdf.indexOf("stream"); at >= 0; at = pdf.indexOf("stream", at + 1)) {
        const qsizetype begin = pdf.indexOf('\n', at) + 1;
        const qsizetype end = pdf.indexOf("endstream", begin);
        if (begin <= 0 || end < 0 || pdf.mid(at - 3, 3) == "end")
            continue;
        const QByteArray packed = pdf.mid(begin, end - begin);
        // 64 times the packed size plus 1024 bytes is the room given for inflating. If a stream
        // needs more, or is not zlib data, uncompress fails and the bytes are kept packed.
        QByteArray unpacked(64 * packed.size() + 1024, '\0');
        // On entry it holds the buffer's capacity; uncompress replaces it with the inflated
        // length.
        uLongf size = uLongf(unpacked.size());
        if (uncompress(reinterpret_cast<Bytef*>(unpacked.data()), &size,
                       reinterpret_cast<const Bytef*>(packed.constData()),
                       uLong(packed.size())) == Z_OK)
            streams << unpacked.left(qsizetype(size));
        else
            streams << packed;
        // The next search starts just past the start of "endstream", so its own "stream" is found
        // next and skipped.
        at = end;
    }
    return streams;
}

// Whether the glyphs a PDF file draws, decoded by one of its fonts' character maps and joined
// without blanks, hold `text`, read without blanks as well.
bool printedTextReads(const QByteArray& pdf, const QString& text) {
    // Text shown with Tj as hex strings is split into four-digit glyph codes. Each stream with a
    // bfrange map is then tried as the font's map on its own. Codes a map lacks decode as '?', so
    // text from two fonts matches only if the mapped parts alone hold it.
    const QList<QByteArray> streams = pdfStreams(pdf);
    static const QRegularExpression shown(QStringLiteral("<([0-9A-Fa-f]+)> Tj"));
    static const QRegularExpression range(
        QStringLiteral("<([0-9A-Fa-f]+)> <([0-9A-Fa-f]+)> (?:\\[([^\\]]*)\\]|<([0-9A-Fa-f]+)>)"));
    static const QRegularExpression hex(QStringLiteral("<([0-9A-Fa-f]+)>"));
    QList<QString> glyphCodes;
    for (const QByteArray& stream : streams) {
        for (const auto& match : shown.globalMatch(QString::fromLatin1(stream))) {
            const QString codes = match.captured(1);
            // Codes are taken four hex digits at a time, and a trailing group of fewer than four
            // digits is dropped.
            for (qsizetype i = 0; i + 4 <= codes.size(); i += 4)
                glyphCodes << codes.mid(i, 4).toUpper();
        }
    }
    for (const QByteArray& stream : streams) {
        if (!stream.contains("beginbfrange"))
            continue;
        QHash<QString, QChar> characters;
        for (const auto& match : range.globalMatch(QString::fromLatin1(stream))) {
            const uint first = match.captured(1).toUInt(nullptr, 16);
            // The form with a single target maps only the range's first code, to that one
            // character.
            if (!match.captured(4).isEmpty()) {
                characters.insert(match.captured(1).toUpper(),
                                  QChar(match.captured(4).toUShort(nullptr, 16)));
                continue;
            }
            // The array form maps consecutive codes from the first one, one target each. For
            // example, "<0003> <0005> [<0041> <0042> <0043>]" gives 0003→A, 0004→B and 0005→C.
            // Keys are rebuilt as four uppercase hex digits to match glyphCodes.
            uint glyph = first;
            for (const auto& target : hex.globalMatch(match.captured(3)))
                characters.insert(
                    QStringLiteral("%1").arg(glyph++, 4, 16, QLatin1Char('0')).toUpper(),
                    QChar(target.captured(1).toUShort(nullptr, 16)));
        }
        QString decoded;
        for (const QString& code : glyphCodes)
            decoded += characters.value(code, QChar(u'?'));
        static const QRegularExpression blanks(QStringLiteral("\\s"));
        // Blanks are removed from both sides, because the page draws no blank glyphs between
        // words.
        if (decoded.remove(blanks).contains(QString(text).remove(blanks)))
            return true;
    }
    return false;
}

// The stored form of annotateFirstRow's edit: 0.20 m, method 2, flagged, soil 01, comment 3, and
// the free text with its comma dropped.
const QByteArray firstRowAnnotated = fixedDataLine(20, 2, true, 1, 3, "silty wet");

} // namespace

class SoundingCommandsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void annotationsAreSavedIntoTheirColumnsAndReadBack();
    void choosingARowLoadsItsAnnotation();
    void freeTextIsStoredASecondAfterTheLastKeystroke();
    void freeTextTypedJustNowIsStoredFirst_data();
    void freeTextTypedJustNowIsStoredFirst();
    void saveAfterAFailedReadWritesNothing();
    void aFailedWriteLeavesTheFileWholeAndIsShownOnce();
    void saveThroughALinkReplacesTheFileItReaches_data();
    void saveThroughALinkReplacesTheFileItReaches();
    void annotationSurvivesAnActivationBeforeSave();
    void anotherWindowOnTheRecordShowsItsChangesWhenActivated();
    void refreshShowsTheFilesValuesAgain();
    void unsavedEditsAreMarkedInEveryWindowTitle_data();
    void unsavedEditsAreMarkedInEveryWindowTitle();
    void windowReopenedAfterCloseWithoutSaveShowsTheMark();
    void previewAndPrintoutCarryTheAnnotation();
    void configShowsThePreferencesOnTheirTeklaTab();
    void graphShowsTheGraphPage();
};

void SoundingCommandsTest::annotationsAreSavedIntoTheirColumnsAndReadBack() {
    OpenedSoundingWindow opened(sixRows());

    annotateFirstRow(*opened.window);
    // Entry 2 is row 2 and entry 3 is row 4. Choosing another row stores row 0's pending free text
    // first. Row 4 gets only a comment, so its soil stays 00.
    opened.window->syvyysPopup()->setCurrentIndex(2); // row 2
    opened.window->maalajiPopup()->setCurrentIndex(56);
    opened.window->kommenttiPopup()->setCurrentIndex(7);
    opened.window->syvyysPopup()->setCurrentIndex(3); // row 4
    opened.window->kommenttiPopup()->setCurrentIndex(1);
    save(*opened.window);

    QByteArray expected = withRow(sixRows(), 0, firstRowAnnotated);
    expected = withRow(expected, 2, fixedDataLine(60, 2, true, 56, 7));
    expected = withRow(expected, 4, fixedDataLine(100, 2, true, 0, 1));
    QCOMPARE(readBytes(opened.path), expected);
    QVERIFY(opened.seams.messages.shown.isEmpty());
    QVERIFY(!opened.record->hasUnsavedEdits());
    QVERIFY(!opened.window->busyWheel()->isVisibleTo(opened.window));

    Kairaus again;
    again.localFile = opened.path;
    QVERIFY(again.getFileLocal());
    // One soil and one comment code per data row. The unlisted rows 1, 3 and 5 keep 0.
    QCOMPARE(again.idata2, QList<qint64>({1, 0, 56, 0, 0, 0}));
    QCOMPARE(again.idata3, QList<qint64>({3, 0, 7, 0, 1, 0}));
    QCOMPARE(again.tx[0], QStringLiteral("silty wet"));
    // The raw lines read back equal those the record held when saved, so the saved record and the
    // file agree line for line.
    QCOMPARE(again.dFilePart, opened.record->dFilePart);

    save(*opened.window); // a second save writes the same bytes
    QCOMPARE(readBytes(opened.path), expected);
}

void SoundingCommandsTest::choosingARowLoadsItsAnnotation() {
    QByteArray bytes = withRow(sixRows(), 0, fixedDataLine(20, 2, true, 12, 4, "kivinen"));
    bytes = withRow(bytes, 2, fixedDataLine(60, 2, true, 12, 4));
    OpenedSoundingWindow opened(bytes);

    // Choosing a row loads its codes into the pop-ups and its text into the editor: 12, 4 and
    // "kivinen".
    opened.window->syvyysPopup()->setCurrentIndex(1);
    QCOMPARE(opened.window->maalajiPopup()->currentIndex(), 12);
    QCOMPARE(opened.window->kommenttiPopup()->currentIndex(), 4);
    QCOMPARE(opened.window->syvyysText()->text(), QStringLiteral("kivinen"));
    // A row with the same codes and an empty text: the user's next choice is stored, although
    // the load changed only the free text.
    opened.window->syvyysPopup()->setCurrentIndex(2);
    QCOMPARE(opened.window->syvyysText()->text(), QString());
    opened.window->maalajiPopup()->setCurrentIndex(3);
    // Row 2 already held soil 12, so only a stored change can make this 3.
    QCOMPARE(opened.record->idata2[2], 3);
    // The heading empties the editor and stores nothing.
    opened.window->syvyysPopup()->setCurrentIndex(0);
    QCOMPARE(opened.window->maalajiPopup()->currentIndex(), 0);
    QCOMPARE(opened.window->kommenttiPopup()->currentIndex(), 0);
    QCOMPARE(opened.window->syvyysText()->text(), QString());
    // Row 0 keeps what it was read with. Row 2 has the new soil 3 and its comment 4 from the file.
    // Choosing the heading changed neither row.
    QCOMPARE(opened.record->idata2, QList<qint64>({12, 0, 3, 0, 0, 0}));
    QCOMPARE(opened.record->idata3, QList<qint64>({4, 0, 4, 0, 0, 0}));
    // The loads set the editor's text without arming the free-text timer.
    QVERIFY(!opened.window->syvyysText_Timer()->isActive());
}

void SoundingCommandsTest::freeTextIsStoredASecondAfterTheLastKeystroke() {
    OpenedSoundingWindow opened(sixRows());
    QuickTimers timers;
    // QuickTimers divides every designed interval by ten while this Override lives, so the
    // one-second wait becomes the 100 ms checked below.
    const seams::Override<TimerIntervals> quick(timers);
    opened.window->syvyysPopup()->setCurrentIndex(1);

    QTest::keyClicks(opened.window->syvyysText(), "savinen");
    QVERIFY(opened.window->syvyysText_Timer()->isActive());
    QCOMPARE(opened.window->syvyysText_Timer()->interval(), 100);
    // While the timer runs, nothing has reached the record.
    QCOMPARE(opened.record->tx[0], QString());
    // QTRY polls until the 100 ms timer has fired and stored the text, failing only after 30 s.
    QTRY_COMPARE_WITH_TIMEOUT(opened.record->tx[0], QStringLiteral("savinen"), 30000);
    // Storing the free text also rebuilds the record's tekla text and the preview, where it
    // appears as an "HM" line.
    QVERIFY(opened.record->tekla.contains(QStringLiteral("HM savinen")));
    QVERIFY(opened.window->preview()->toPlainText().contains(QStringLiteral("HM savinen")));
}

void SoundingCommandsTest::freeTextTypedJustNowIsStoredFirst_data() {
    QTest::addColumn<QString>("then");

    QTest::newRow("Save") << "save";
    QTest::newRow("another row") << "row";
    QTest::newRow("activation") << "activation";
}

void SoundingCommandsTest::freeTextTypedJustNowIsStoredFirst() {
    QFETCH(QString, then);
    OpenedSoundingWindow opened(sixRows());
    opened.window->syvyysPopup()->setCurrentIndex(1);
    QTest::keyClicks(opened.window->syvyysText(), "hiekka");
    QVERIFY(opened.window->syvyysText_Timer()->isActive()); // a second has not passed

    // Each of the three actions must first store the text still waiting on the timer and stop the
    // timer. Only Save then writes it, so with the other two the record stays flagged and the file
    // unchanged.
    if (then == u"save")
        save(*opened.window);
    else if (then == u"row")
        opened.window->syvyysPopup()->setCurrentIndex(2);
    else
        SoundingOnDisk::activate(*opened.window);

    QCOMPARE(opened.record->tx, QStringList({"hiekka", "", "", "", "", ""}));
    QVERIFY(!opened.window->syvyysText_Timer()->isActive());
    const bool saved = readBytes(opened.path).contains(fixedDataLine(20, 2, true, 0, 0, "hiekka"));
    QCOMPARE(saved, then == u"save");
    QCOMPARE(opened.record->hasUnsavedEdits(), then != u"save");
}

void SoundingCommandsTest::saveAfterAFailedReadWritesNothing() {
    OpenedSoundingWindow opened(sixRows());
    const QByteArray damaged = "Ratapiha\r\n4021\r\n17\r\n"; // too short to be a sounding
    // The record has no unsaved edits, so the activation reads this file. The read leaves the
    // record not done and the header fields empty, and it shows no message: the only one collected
    // comes from Save.
    writeBytes(opened.path, damaged);
    SoundingOnDisk::activate(*opened.window);
    QVERIFY(!opened.record->done());
    QCOMPARE(opened.window->headerField(HeaderLine::Project)->text(), QString());

    save(*opened.window);
    QCOMPARE(opened.seams.messages.shown,
             QStringList{"The sounding is not complete and was not saved."});
    // Save refuses an incomplete record and writes nothing, and the busy wheel is hidden again
    // after the refusal.
    QCOMPARE(readBytes(opened.path), damaged);
    QVERIFY(!opened.window->busyWheel()->isVisibleTo(opened.window));
}

void SoundingCommandsTest::aFailedWriteLeavesTheFileWholeAndIsShownOnce() {
    // Twenty rows make the file large enough that half its size cuts the write short.
    const QByteArray before = fieldworkSounding(2, 20);
    OpenedSoundingWindow opened(before);
    annotateFirstRow(*opened.window);

    {
        // The limit lasts only for this block, so the later save writes the whole file.
        const FileSizeLimit limit(before.size() / 2);
        save(*opened.window);
    }
    QCOMPARE(opened.seams.messages.shown, QStringList{"Error accessing file"});
    QCOMPARE(readBytes(opened.path), before);
    // Only the original file is left in the folder: a failed save leaves no other file behind, and
    // the original keeps its bytes.
    QCOMPARE(QDir(QFileInfo(opened.path).path()).entryList(QDir::Files),
             QStringList{"7_1_a.vornu"});
    QVERIFY(opened.record->hasUnsavedEdits());
    QVERIFY(!opened.window->busyWheel()->isVisibleTo(opened.window));

    // The message's closing activates the window: the annotation stays, and a later save
    // writes it.
    SoundingOnDisk::activate(*opened.window);
    QCOMPARE(opened.record->idata2[0], 1);
    save(*opened.window);
    // Still one message: the second save succeeded and showed nothing.
    QCOMPARE(opened.seams.messages.shown.size(), 1);
    QVERIFY(readBytes(opened.path).contains(firstRowAnnotated));
}

void SoundingCommandsTest::saveThroughALinkReplacesTheFileItReaches_data() {
    addLinkShapeRows();
}

// The window's path is made a link after the file was read: the Save writes the file the link
// reaches, or through a loop fails as any failed write does.
void SoundingCommandsTest::saveThroughALinkReplacesTheFileItReaches() {
    QFETCH(LinkShape, shape);
    OpenedSoundingWindow opened(sixRows());
    annotateFirstRow(*opened.window);
    const LinkShapeFixture linked(shape, opened.path);
    QVERIFY(linked.build("an earlier sounding"));
    const TreeListing before(linked.tree);

    save(*opened.window);
    // A shape whose link reaches no file is the loop case. There the save must fail with the usual
    // message and keep the edits unsaved. Every other shape writes the annotated bytes to the file
    // the link reaches.
    const bool saved = !linked.reached().isEmpty();
    QCOMPARE(opened.seams.messages.shown,
             saved ? QStringList() : QStringList{"Error accessing file"});
    QCOMPARE(opened.record->hasUnsavedEdits(), !saved);
    linked.verifyWritten(before, withRow(sixRows(), 0, firstRowAnnotated));
}

void SoundingCommandsTest::annotationSurvivesAnActivationBeforeSave() {
    OpenedSoundingWindow opened(sixRows());
    annotateFirstRow(*opened.window);
    SoundingWindow* other = opened.openWindow(); // a second window on the same record

    // The record holds unsaved edits, so neither activation reads the file. The first one stores
    // the free text still waiting on its timer.
    SoundingOnDisk::activate(*opened.window);
    SoundingOnDisk::activate(*other);
    QCOMPARE(opened.record->idata2[0], 1);
    QCOMPARE(opened.record->tx[0], QStringLiteral("silty wet"));
    QCOMPARE(readBytes(opened.path), sixRows());

    // Both windows share the record, so Save from the second writes the annotation typed in the
    // first.
    save(*other);
    QCOMPARE(readBytes(opened.path), withRow(sixRows(), 0, firstRowAnnotated));
}

// A window's file is unchanged, so its activation reads nothing; what another window on its
// record changed meanwhile is shown all the same.
void SoundingCommandsTest::anotherWindowOnTheRecordShowsItsChangesWhenActivated() {
    OpenedSoundingWindow opened(sixRows());
    SoundingWindow* other = opened.openWindow();

    // The user line is "MV" in the fixture; typing appends to it.
    QTest::keyClicks(opened.window->headerField(HeaderLine::User), " + JL");
    SoundingOnDisk::activate(*other);
    QCOMPARE(other->headerField(HeaderLine::User)->text(), QStringLiteral("MV + JL"));

    // Refresh reads the file again into the shared record, so the other window, on its next
    // activation, shows "MV".
    Q_EMIT opened.window->refreshButton()->Action(); // the edit is dropped
    SoundingOnDisk::activate(*other);
    QCOMPARE(other->headerField(HeaderLine::User)->text(), QStringLiteral("MV"));
}

void SoundingCommandsTest::refreshShowsTheFilesValuesAgain() {
    OpenedSoundingWindow opened(sixRows());
    QTest::keyClicks(opened.window->headerField(HeaderLine::Project), " (edited)");
    annotateFirstRow(*opened.window);

    // Refresh replaces the header edit and the annotation with the file's values. It resets the
    // pop-ups and the editor, clears the flag and writes nothing.
    Q_EMIT opened.window->refreshButton()->Action();
    QCOMPARE(opened.window->headerField(HeaderLine::Project)->text(), fieldworkHeader[0]);
    QCOMPARE(opened.record->header(HeaderLine::Project), fieldworkHeader[0]);
    QCOMPARE(opened.record->idata2[0], 0);
    QCOMPARE(opened.record->tx[0], QString());
    QCOMPARE(opened.window->syvyysPopup()->currentIndex(), 0);
    QCOMPARE(opened.window->maalajiPopup()->currentIndex(), 0);
    QCOMPARE(opened.window->syvyysText()->text(), QString());
    QVERIFY(!opened.record->hasUnsavedEdits());
    QVERIFY(!opened.window->busyWheel()->isVisibleTo(opened.window));
    QCOMPARE(readBytes(opened.path), sixRows());
}

void SoundingCommandsTest::unsavedEditsAreMarkedInEveryWindowTitle_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("fileAfter");

    QTest::newRow("Save") << "save" << withRow(sixRows(), 0, firstRowAnnotated);
    QTest::newRow("Refresh") << "refresh" << sixRows();
    QTest::newRow("Refresh of the graph page") << "graph refresh" << sixRows();
}

// The platform's modified mark stands in the title of every window on the record while the record
// holds edits its file does not.
void SoundingCommandsTest::unsavedEditsAreMarkedInEveryWindowTitle() {
    QFETCH(QString, command);
    QFETCH(QByteArray, fileAfter);
    OpenedSoundingWindow opened(sixRows());
    SoundingWindow* other = opened.openWindow();
    // The "[*]" placeholder is what lets setWindowModified show or hide the mark.
    QVERIFY(opened.window->windowTitle().contains(QStringLiteral("[*]")));
    QVERIFY(!opened.window->isWindowModified() && !other->isWindowModified());

    annotateFirstRow(*opened.window);
    // Choosing the heading stores the waiting free text, so the record is flagged before any timer
    // fires.
    opened.window->syvyysPopup()->setCurrentIndex(0); // the free text is stored with the row change
    QVERIFY(opened.record->hasUnsavedEdits());
    QVERIFY(opened.window->isWindowModified());
    // The mark follows the record, not the window, so the second window shows it without having
    // been touched.
    QVERIFY(other->isWindowModified());
    // The native title has the placeholder replaced by "*" while modified, and removed once the
    // edits are gone.
    QCOMPARE(opened.window->windowHandle()->title(), QStringLiteral("Painokairaus   7_1_a.vornu*"));

    if (command == u"save")
        save(*opened.window);
    else if (command == u"refresh")
        Q_EMIT opened.window->refreshButton()->Action();
    else
        Q_EMIT opened.window->graph()->refreshButton()->Action();
    QVERIFY(!opened.record->hasUnsavedEdits());
    QVERIFY(!opened.window->isWindowModified());
    QVERIFY(!other->isWindowModified());
    QCOMPARE(opened.window->windowHandle()->title(), QStringLiteral("Painokairaus   7_1_a.vornu"));
    QCOMPARE(readBytes(opened.path), fileAfter);
}

void SoundingCommandsTest::windowReopenedAfterCloseWithoutSaveShowsTheMark() {
    OpenedSoundingWindow opened(sixRows());
    QPointer<SoundingWindow> closed = opened.window;
    QTest::keyClicks(closed->headerField(HeaderLine::User), " + JL");
    Q_EMIT closed->closeButton()->Action();
    // The close button's deletion is deferred, so the posted deletes are run before checking that
    // the window is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!closed);

    SoundingWindow* reopened = opened.openWindow();
    // The record still holds the edit unsaved, so this activation does not read the file, and the
    // reopened window shows the edit and the mark.
    SoundingOnDisk::activate(*reopened);
    QCOMPARE(reopened->headerField(HeaderLine::User)->text(), QStringLiteral("MV + JL"));
    QVERIFY(reopened->isWindowModified());
    QCOMPARE(readBytes(opened.path), sixRows()); // the values are not in the file
}

void SoundingCommandsTest::previewAndPrintoutCarryTheAnnotation() {
    OpenedSoundingWindow opened(sixRows());
    PdfPrintDialogs dialogs;
    dialogs.pdfPath = QDir(opened.seams.folders.root()).filePath(QStringLiteral("sounding.pdf"));
    const seams::Override<PrintDialogs> printing(dialogs);
    annotateFirstRow(*opened.window);
    opened.window->syvyysPopup()->setCurrentIndex(0); // the free text is stored with the row change
    QTest::keyClicks(opened.window->headerField(HeaderLine::Project), " B");

    const QStringList preview = opened.window->preview()->toPlainText().split(u'\n');
    // The row at 0.20 m is found as a line of leading blanks, ".20" and a closing "Gr". The next
    // two lines are the comment and the free text, where the text's blank shows as an underscore.
    const qsizetype row = preview.indexOf(QRegularExpression(QStringLiteral("^ +\\.20 .* Gr$")));
    // The row must not be the first line; on failure the whole preview is printed.
    QVERIFY2(row > 0, qPrintable(preview.join(u"\n")));
    QCOMPARE(preview.mid(row + 1, 2), QStringList({"HM Kommentti_3", "HM silty_wet"}));

    Q_EMIT opened.window->printButton()->Action();
    const QByteArray pdf = readBytes(dialogs.pdfPath);
    QVERIFY(pdf.startsWith("%PDF"));
    // The page draws no blanks; the printed lines follow each other.
    QVERIFY(printedTextReads(pdf, QStringLiteral(".20 912 12 Gr HM Kommentti_3 HM silty_wet .60")));
    // A comment that was not chosen is not found, so the positive checks above do not pass on any
    // decoded page.
    QVERIFY(!printedTextReads(pdf, QStringLiteral("HM Kommentti_4")));
    // The box on the first page: project, job, date, supervisor and handler, edits included.
    QVERIFY(
        printedTextReads(pdf, QStringLiteral("Ratapiha, etelä B 4021 15.6.2026 K. Aho M. Virta")));
}

void SoundingCommandsTest::configShowsThePreferencesOnTheirTeklaTab() {
    OpenedSoundingWindow opened(sixRows());
    // The tab is moved away first, so finding tab 1 afterwards shows the command chose it.
    prefWindow().Tabs()->setCurrentIndex(2);

    Q_EMIT opened.window->configButton()->Action();
    QVERIFY(prefWindow().isVisible());
    QCOMPARE(prefWindow().Tabs()->currentIndex(), 1);
}

void SoundingCommandsTest::graphShowsTheGraphPage() {
    OpenedSoundingWindow opened(sixRows());
    opened.window->syvyysPopup()->setCurrentIndex(1);

    Q_EMIT opened.window->graphButton()->Action();
    // Switching to the graph page keeps the chosen depth entry.
    QCOMPARE(opened.window->pages()->currentWidget(), opened.window->graphPage());
    QCOMPARE(opened.window->syvyysPopup()->currentIndex(), 1);
}

QTEST_MAIN(SoundingCommandsTest)
#include "tst_soundingcommands.moc"
