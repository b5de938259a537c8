/*
 * Qt Test cases for SoundingWindow, the editor of a single sounding record, a Kairaus held in
 * shared ownership. Each case builds a window either directly or through OpenedSoundingWindow over
 * given file bytes. It then drives the window with typed keys, pastes, wheel events, emitted
 * button Action signals and activations. Afterwards it compares the widgets, the shared record,
 * the file on disk and the messages collected in the seams. Most cases are data-driven: a _data
 * slot adds rows and the matching slot fetches each column in order. The anonymous-namespace
 * helpers derive variant file bytes, and they map a pop-up's name to its widget and to the record
 * value it edits.
 */
#include "../record/openfilelimit.h"
#include "core/easyprefs.h"
#include "core/filestamp.h"
#include "graph/graphpage.h"
#include "record/codetables.h"
#include "soundingwindows.h"
#include "widgets/cmetrobutton.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QWheelEvent>
#include <QWindow>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>

namespace {

// Collects the item texts in index order, heading included, so index 0 of the result is the
// pop-up's heading; an empty pop-up gives an empty list.
QStringList popupTexts(const QComboBox* popup) {
    QStringList texts;
    for (int i = 0; i < popup->count(); ++i)
        texts << popup->itemText(i);
    return texts;
}

// Any name other than the first three falls through to the soil pop-up. A misspelt row name
// therefore tests the soil pop-up instead of failing.
QComboBox* popupNamed(const SoundingWindow& window, const QString& name) {
    if (name == u"aloitusPopup")
        return window.aloitusPopup();
    if (name == u"lopetusPopup")
        return window.lopetusPopup();
    if (name == u"kommenttiPopup")
        return window.kommenttiPopup();
    return window.maalajiPopup();
}

// The fieldwork sounding with header line `line` read from the file as `text`.
QByteArray withHeaderLine(HeaderLine line, const QString& text) {
    // Splitting on '\n' alone leaves each line's '\r' of the CRLF ending in place.
    QList<QByteArray> lines = fieldworkSounding(2).split('\n');
    // The replacement line gets its '\r' back, so after the join every line still ends in CRLF
    // like the rest of the file.
    lines[headerLineIndex(line)] = text.toUtf8() + '\r';
    return lines.join('\n');
}

// The fieldwork sounding with codes outside their tables: start 7, stop -2 and, in its first
// data row, soil 58 and comment 9.
QByteArray codesWithoutEntries() {
    // Both replacements match exact byte sequences; if the base sounding ever lacks them, the
    // bytes come back unchanged and the checks on the "before" codes fail.
    QByteArray bytes = fieldworkSounding(2);
    // The line holding start 2 and stop 5 becomes start 7 and stop -2.
    bytes.replace("\r\n2,5\r\n", "\r\n7,-2\r\n");
    // The first data row, as fixedDataLine renders it with soil 0 and comment 0, is swapped for
    // the same row with soil 58 and comment 9.
    bytes.replace(fixedDataLine(20, 2, true, 0, 0), fixedDataLine(20, 2, true, 58, 9));
    return bytes;
}

// The record's value that a code pop-up edits: soil and comment codes of the first data row.
qint64 storedCode(const Kairaus& record, const QString& popup) {
    // Start and stop are values of the whole record, while soil and comment come from index 0, the
    // first data row. So the soil and comment cases only make sense after the depth pop-up selects
    // that row.
    if (popup == u"aloitusPopup")
        return record.aodata1;
    if (popup == u"lopetusPopup")
        return record.aodata2();
    if (popup == u"kommenttiPopup")
        return record.idata3[0];
    // Every name not matched above, like in popupNamed, reads the soil code.
    return record.idata2[0];
}

} // namespace

// Each private slot is one test; a slot ending in _data supplies rows for the slot of the same
// name without it.
class SoundingWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void madeHiddenAtItsDesignSize();
    void popupsListTheirTablesBehindTheirHeadings_data();
    void popupsListTheirTablesBehindTheirHeadings();
    void xAxisFollowsThePreference_data();
    void xAxisFollowsThePreference();
    void refreshShowsEveryFieldOfEachMethod_data();
    void refreshShowsEveryFieldOfEachMethod();
    void titleShowsANameHoldingTheModifiedMarksPlaceholder();
    void headerEditRebuildsThePreviewOnlyForAnOpenedRecord_data();
    void headerEditRebuildsThePreviewOnlyForAnOpenedRecord();
    void numberFieldsTakeDigitsOnly();
    void numberFieldsRefuseTypedLettersWhateverTheyHold_data();
    void numberFieldsRefuseTypedLettersWhateverTheyHold();
    void pastedLineEndsAreNeitherShownNorStored_data();
    void pastedLineEndsAreNeitherShownNorStored();
    void popupsTakeTheWheelOnlyWithTheFocus_data();
    void popupsTakeTheWheelOnlyWithTheFocus();
    void choosingTheHeadingForACodeWithoutAnEntryStoresZero_data();
    void choosingTheHeadingForACodeWithoutAnEntryStoresZero();
    void startAndStopChoicesAreStoredAndPreviewed_data();
    void startAndStopChoicesAreStoredAndPreviewed();
    void codesOutsideTheirTablesShowTheHeadingAndStoreNothing();
    void controlsFollowTheWindowsEdges_data();
    void controlsFollowTheWindowsEdges();
    void showingReadsAtOnceAFileNotReadSinceItChanged_data();
    void showingReadsAtOnceAFileNotReadSinceItChanged();
    void activationReadsOnlyWithoutUnsavedEdits_data();
    void activationReadsOnlyWithoutUnsavedEdits();
    void activationReadsOnlyAFileChangedSinceTheWindowReadOrSavedIt_data();
    void activationReadsOnlyAFileChangedSinceTheWindowReadOrSavedIt();
    void activationAfterTheFileVanishedShowsTheEmptiedRecord();
    void aFileReadableAgainIsReadAfterAFailedRead_data();
    void aFileReadableAgainIsReadAfterAFailedRead();
    void theErrorMessagesOwnActivationDoesNotReadAgain();
    void closingSavesNothingAndDeletesTheWindow();
};

// Constructing the window without showing it must leave it hidden at 1000 by 630, with no record,
// the depth pop-up's first page current and no timer or busy wheel running.
void SoundingWindowTest::madeHiddenAtItsDesignSize() {
    TestSeams seams;
    WindowsCleanedUp cleanup;
    auto* window = new SoundingWindow;
    QVERIFY(window->isWindow());
    QVERIFY(!window->isVisible());
    QCOMPARE(window->size(), QSize(1000, 630));
    QCOMPARE(window->minimumSize(), QSize(800, 630));
    QCOMPARE(window->windowTitle(), QStringLiteral("Untitled"));
    QCOMPARE(window->oKairaus(), nullptr);
    // Deletion on close is what the last test relies on when the Close button's action ends in a
    // deferred delete.
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(window->rivinpituus, 103);
    QCOMPARE(window->graph()->zoom(), 1);
    QVERIFY(!window->syvVaihtuu);
    QCOMPARE(window->pages()->count(), 2);
    QCOMPARE(window->pages()->currentIndex(), 0);
    QCOMPARE(window->pages()->widget(1), window->graphPage());
    // isVisibleTo asks about the wheel relative to the window, so the answer does not depend on
    // the window itself being hidden.
    QVERIFY(!window->busyWheel()->isVisibleTo(window));
    QVERIFY(!window->syvyysText_Timer()->isActive());
    QCOMPARE(window->headerCaption(HeaderLine::Handler)->text(), QStringLiteral("Handler:"));
    QCOMPARE(window->graphButton()->Caption(), QStringLiteral("Graph"));
    QCOMPARE(window->syvyysText()->placeholderText(), QStringLiteral("Vapaa teksti"));
}

void SoundingWindowTest::popupsListTheirTablesBehindTheirHeadings_data() {
    // The soil types as the main window's opening fills them, read without opening one here,
    // where no test seams are installed yet.
    const CodeTable soilTypes = CodeTables::filled().maalaji;
    // Entries counts the heading too: the start pop-up's 7 means a heading plus six table texts.
    QTest::addColumn<QString>("popup");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QString>("third");
    QTest::addColumn<QString>("last");

    QTest::newRow("start") << "aloitusPopup"
                           << "Start info" << 7 << "Avaus porakoneella"
                           << "Jatkuu edellisestä kairauksesta";
    QTest::newRow("stop") << "lopetusPopup"
                          << "Stop info" << 9 << "Kivi, lohkare tai kallio"
                          << "Jatkuu toisena kairauksena";
    QTest::newRow("comment") << "kommenttiPopup"
                             << "Comment" << 8 << "Kommentti 3"
                             << "Kommentti 7";
    // The soil pop-up's texts at indexes 3 and 56 must equal the table's texts 3 and 56, so pop-up
    // index and table index line up past the heading.
    QTest::newRow("soil type") << "maalajiPopup"
                               << "Soil type" << 57 << soilTypes.text(3) << soilTypes.text(56);
}

// Only a freshly constructed window is inspected, so every pop-up must already be filled and
// showing its heading before any record is set.
void SoundingWindowTest::popupsListTheirTablesBehindTheirHeadings() {
    QFETCH(QString, popup);
    QFETCH(QString, heading);
    QFETCH(int, entries);
    QFETCH(QString, third);
    QFETCH(QString, last);
    TestSeams seams;
    WindowsCleanedUp cleanup;
    auto* window = new SoundingWindow;
    // Held as a const pointer, since the test only reads the pop-up.
    const QComboBox* shown = popupNamed(*window, popup);

    const QStringList texts = popupTexts(shown);
    QCOMPARE(texts.size(), entries);
    QCOMPARE(texts[0], heading);
    QCOMPARE(texts[3], third);
    QCOMPARE(texts.last(), last);
    QCOMPARE(shown->currentIndex(), 0);
}

void SoundingWindowTest::xAxisFollowsThePreference_data() {
    // A null stored value means the preference is left unset for that row.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<qint64>("axis");

    QTest::newRow("none stored: depth") << QString() << qint64(0);
    QTest::newRow("1: time") << "1" << qint64(1);
    QTest::newRow("0: depth") << "0" << qint64(0);
    // Only "1" picks the time axis; 2, which names no axis, and an unparsable text both fall back
    // to depth, button 0.
    QTest::newRow("2 names no axis: depth") << "2" << qint64(0);
    QTest::newRow("not a number: depth") << "time" << qint64(0);
}

void SoundingWindowTest::xAxisFollowsThePreference() {
    QFETCH(QString, stored);
    QFETCH(qint64, axis);
    TestSeams seams;
    WindowsCleanedUp cleanup;
    mainWindow(); // its opening loads the preferences
    if (!stored.isNull())
        EasyPrefs::SetPrefString(QStringLiteral("xaxis"), stored);
    SoundingOnDisk sounding(seams, fieldworkSounding(2));

    const SoundingWindow* window = sounding.openWindow();
    // The axis number doubles as the index of the graph's x button that must be checked.
    QVERIFY(window->graph()->xButton(int(axis))->isChecked());
    // Opening with an unusable value must not rewrite the stored preference.
    if (!stored.isNull())
        QCOMPARE(EasyPrefs::GetPrefString(QStringLiteral("xaxis"), QString()), stored);
}

void SoundingWindowTest::refreshShowsEveryFieldOfEachMethod_data() {
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("methodName");

    // The number is the sounding method passed to fieldworkSounding, and the text is what the
    // title must begin with for it.
    QTest::newRow("HP") << 1 << "Puristin-heijari";
    QTest::newRow("PA") << 2 << "Painokairaus";
    QTest::newRow("PO") << 3 << "Porakonekairaus";
    QTest::newRow("CPTU") << 4 << "CPTU";
    QTest::newRow("MWD") << 5 << "MWD";
    QTest::newRow("TR") << 6 << "Tärykairaus";
}

void SoundingWindowTest::refreshShowsEveryFieldOfEachMethod() {
    QFETCH(int, method);
    QFETCH(QString, methodName);
    OpenedSoundingWindow opened(fieldworkSounding(method));
    // What the user left in the editors goes with the refresh.
    opened.window->syvyysPopup()->setCurrentIndex(1);

    // The refresh rebuilds every editor from the record, so the depth choice made just above must
    // be reset to the heading.
    opened.window->paivita();
    // Title is method name, three spaces, file name, then Qt's [*] placeholder for the modified
    // mark.
    QCOMPARE(opened.window->windowTitle(), methodName + QStringLiteral("   7_1_a.vornu[*]"));
    // Rows 0, 2 and 4 are flagged; 4 is the last listed row and comes once more, as the
    // sounding is finished; row 5, the last, is never listed.
    QCOMPARE(popupTexts(opened.window->syvyysPopup()),
             QStringList({"Syvyys", ".20", ".60", "1.00", "1.00"}));
    QList<QVariant> tags;
    // Each entry's item data holds the data row it stands for, as a qsizetype; the heading holds
    // an invalid QVariant.
    for (int i = 0; i < opened.window->syvyysPopup()->count(); ++i)
        tags << opened.window->syvyysPopup()->itemData(i);
    QCOMPARE(tags,
             QList<QVariant>({QVariant(), QVariant::fromValue(qsizetype(0)),
                              QVariant::fromValue(qsizetype(2)), QVariant::fromValue(qsizetype(4)),
                              QVariant::fromValue(qsizetype(4))}));
    QCOMPARE(opened.window->syvyysPopup()->currentIndex(), 0);
    QCOMPARE(opened.window->maalajiPopup()->currentIndex(), 0);
    QCOMPARE(opened.window->kommenttiPopup()->currentIndex(), 0);
    QCOMPARE(opened.window->syvyysText()->text(), QString());

    QVERIFY(!opened.record->tekla.isEmpty());
    // The record's preview text uses CRLF, and the plain text editor gives back '\n' line ends, so
    // the record's text is normalised before comparing.
    QCOMPARE(opened.window->preview()->toPlainText(),
             QString(opened.record->tekla).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Each of the headerRows header fields must show the matching line of fieldworkHeader, taken
    // in HeaderLine order.
    for (int line = 0; line < SoundingWindow::headerRows; ++line)
        QCOMPARE(opened.window->headerField(static_cast<HeaderLine>(line))->text(),
                 fieldworkHeader[line]);
    QCOMPARE(opened.window->aloitusPopup()->currentText(), QStringLiteral("Lapiokaivuu"));
    QCOMPARE(opened.window->lopetusPopup()->currentText(), QStringLiteral("Kallio (koekuoppa)"));
    // Showing the record stored nothing in it.
    QVERIFY(!opened.record->hasUnsavedEdits());
    // The file keeps its exact bytes: refreshing writes nothing.
    QCOMPARE(readBytes(opened.path), fieldworkSounding(method));
}

void SoundingWindowTest::titleShowsANameHoldingTheModifiedMarksPlaceholder() {
    // The file name holds a literal [*], the same text Qt uses as the modified-mark placeholder.
    OpenedSoundingWindow opened(fieldworkSounding(2), QStringLiteral("7_[*]_a.vornu"));
    // windowHandle()->title() is the title after Qt has handled the placeholder. The literal [*]
    // inside the name must survive, and no mark may show before any edit.
    QCOMPARE(opened.window->windowHandle()->title(),
             QStringLiteral("Painokairaus   7_[*]_a.vornu"));
    QTest::keyClicks(opened.window->headerField(HeaderLine::User), "X");
    // One typed character marks the window modified, and the mark appears only at the end, where
    // the window's own placeholder sits.
    QCOMPARE(opened.window->windowHandle()->title(),
             QStringLiteral("Painokairaus   7_[*]_a.vornu*"));
}

void SoundingWindowTest::headerEditRebuildsThePreviewOnlyForAnOpenedRecord_data() {
    QTest::addColumn<bool>("avattu");
    QTest::addColumn<bool>("previewRebuilt");

    QTest::newRow("opened") << true << true;
    QTest::newRow("never opened") << false << false;
}

void SoundingWindowTest::headerEditRebuildsThePreviewOnlyForAnOpenedRecord() {
    QFETCH(bool, avattu);
    QFETCH(bool, previewRebuilt);
    OpenedSoundingWindow opened(fieldworkSounding(2));
    // The flag is forced both ways on a record that was just read, so only this flag separates the
    // two rows.
    opened.record->avattu = avattu;
    const QString before = opened.record->tekla;

    QLineEdit* point = opened.window->headerField(HeaderLine::Point);
    // Selecting all first makes the typed "88" replace the point text rather than extend it.
    point->selectAll();
    QTest::keyClicks(point, "88");
    QCOMPARE(opened.record->header(HeaderLine::Point), QStringLiteral("88"));
    QVERIFY(opened.record->hasUnsavedEdits());
    // The rebuilt preview shows the point with a leading space, so " 88" occurs only after a
    // rebuild.
    QCOMPARE(opened.record->tekla.contains(QStringLiteral(" 88")), previewRebuilt);
    QCOMPARE(opened.record->tekla == before, !previewRebuilt);
    // Rebuilt or not, the shown preview always matches the record's text.
    QCOMPARE(opened.window->preview()->toPlainText(),
             QString(opened.record->tekla).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void SoundingWindowTest::numberFieldsTakeDigitsOnly() {
    OpenedSoundingWindow opened(fieldworkSounding(2));

    QLineEdit* job = opened.window->headerField(HeaderLine::Job);
    job->clear();
    // The letter is refused and the digits stop at sixteen: of the 18 digits typed,
    // "1234567890123456" remains.
    QTest::keyClicks(job, "12a3456789012345678");
    QCOMPARE(job->text(), QStringLiteral("1234567890123456"));
    QLineEdit* startDepth = opened.window->headerField(HeaderLine::StartDepth);
    startDepth->clear();
    // Start depth keeps four digits, so "123456" is stored as "1234".
    QTest::keyClicks(startDepth, "123456");
    QCOMPARE(opened.record->header(HeaderLine::StartDepth), QStringLiteral("1234"));
    QLineEdit* date = opened.window->headerField(HeaderLine::Date);
    date->clear();
    // The date field takes letters, commas and spaces as typed.
    QTest::keyClicks(date, "15.6., klo 9");
    QCOMPARE(opened.record->header(HeaderLine::Date), QStringLiteral("15.6., klo 9"));

    // A text the program sets is shown and kept as it stands, letters and all.
    opened.record->header(HeaderLine::Job) = QStringLiteral("40-21b");
    opened.window->paivita();
    QCOMPARE(job->text(), QStringLiteral("40-21b"));
    QCOMPARE(opened.record->header(HeaderLine::Job), QStringLiteral("40-21b"));
}

void SoundingWindowTest::numberFieldsRefuseTypedLettersWhateverTheyHold_data() {
    QTest::addColumn<HeaderLine>("line");
    QTest::addColumn<QString>("read");
    // A negative count deletes that many characters and then undoes the deletion.
    QTest::addColumn<int>("backspaces"); // below 0: undone after
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");

    QTest::newRow("job number, letters") << HeaderLine::Job << "47/1" << 0 << "ab"
                                         << "47/1";
    // A field read with a slash still takes a typed digit at its end: "47/1" becomes "47/15".
    QTest::newRow("job number, digits") << HeaderLine::Job << "47/1" << 0 << "5"
                                        << "47/15";
    // Deleting "/1" leaves "47"; then the typed slash is refused and only the 3 is kept, giving
    // "473".
    QTest::newRow("job number, a removed character") << HeaderLine::Job << "47/1" << 2 << "/3"
                                                     << "473";
    QTest::newRow("job number, a second one") << HeaderLine::Job << "47/1" << 0 << "/"
                                              << "47/1";
    QTest::newRow("job number, a removed character undone")
        << HeaderLine::Job << "47/1" << -2 << "a"
        << "47/1";
    QTest::newRow("start depth, letters") << HeaderLine::StartDepth << "150cm" << 0 << "x"
                                          << "150cm";
    // "1500 cm" already holds four digits, so a fifth is refused even though letters and a space
    // sit among them.
    QTest::newRow("start depth, a fifth digit") << HeaderLine::StartDepth << "1500 cm" << 0 << "2"
                                                << "1500 cm";
    QTest::newRow("machine number, seventeen digits read")
        << HeaderLine::MachineNumber << "12345678901234567" << 0 << "8"
        << "12345678901234567";
    // With one of the seventeen digits deleted, sixteen remain and the typed 8 is still refused;
    // the cap stays at sixteen, while the seventeen read from the file were kept.
    QTest::newRow("machine number, one of seventeen removed")
        << HeaderLine::MachineNumber << "12345678901234567" << 1 << "8"
        << "1234567890123456";
}

void SoundingWindowTest::numberFieldsRefuseTypedLettersWhateverTheyHold() {
    QFETCH(HeaderLine, line);
    QFETCH(QString, read);
    QFETCH(int, backspaces);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    // The chosen header line is replaced in the file bytes, so the window reads the row's text as
    // a file value.
    OpenedSoundingWindow opened(withHeaderLine(line, read));
    QLineEdit* field = opened.window->headerField(line);
    // A value read from the file is shown and kept as it is.
    QCOMPARE(field->text(), read);
    QCOMPARE(opened.record->header(line), read);

    // Puts the cursor at the end without selecting, so backspaces remove the last characters and
    // typing appends.
    field->end(false);
    for (int i = 0; i < std::abs(backspaces); ++i)
        QTest::keyClick(field, Qt::Key_Backspace);
    if (backspaces < 0) // and undone
        QTest::keySequence(field, QKeySequence::Undo);
    QTest::keyClicks(field, typed);
    QCOMPARE(field->text(), stored);
    QCOMPARE(opened.record->header(line), stored);
}

void SoundingWindowTest::pastedLineEndsAreNeitherShownNorStored_data() {
    QTest::addColumn<bool>("freeText");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");

    // Both CRLF and a lone LF inside the text vanish, joining the pieces without spaces.
    QTest::newRow("project name") << false << "Ratapiha\r\netelä\nosa"
                                  << "Ratapihaeteläosa";
    // A trailing line end is dropped too, leaving no empty tail.
    QTest::newRow("project name, ending in a line end") << false << "Satama, itä\r\n"
                                                        << "Satama, itä";
    // A lone CR at the end is removed as well.
    QTest::newRow("free text") << true << "savinen\nhiekka\r"
                               << "savinenhiekka";
}

void SoundingWindowTest::pastedLineEndsAreNeitherShownNorStored() {
    QFETCH(bool, freeText);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    OpenedSoundingWindow opened(fieldworkSounding(2));
    if (freeText)
        opened.window->syvyysPopup()->setCurrentIndex(1); // the first data row
    QLineEdit* field =
        freeText ? opened.window->syvyysText() : opened.window->headerField(HeaderLine::Project);
    field->clear();
    QGuiApplication::clipboard()->setText(pasted);
    // Confirms the clipboard took the text, so a failure below points at the field and not at the
    // clipboard.
    QCOMPARE(QGuiApplication::clipboard()->text(), pasted);

    QTest::keySequence(field, QKeySequence::Paste);
    QCOMPARE(field->text(), shown);
    if (freeText)
        QTRY_COMPARE_WITH_TIMEOUT(opened.record->tx[0], shown, 30000);
    else
        QCOMPARE(opened.record->header(HeaderLine::Project), shown);
}

void SoundingWindowTest::popupsTakeTheWheelOnlyWithTheFocus_data() {
    QTest::addColumn<QString>("popup");
    QTest::addColumn<bool>("focused");

    // Four pop-ups times two rows: each is turned once with the pointer merely over it and once
    // while it holds the focus.
    for (const char* popup : {"aloitusPopup", "lopetusPopup", "maalajiPopup", "kommenttiPopup"}) {
        QTest::addRow("%s, pointer passing over", popup) << popup << false;
        QTest::addRow("%s, focused", popup) << popup << true;
    }
}

void SoundingWindowTest::popupsTakeTheWheelOnlyWithTheFocus() {
    QFETCH(QString, popup);
    QFETCH(bool, focused);
    OpenedSoundingWindow opened(fieldworkSounding(2));
    // Focus can only be taken inside the active window, so the window is activated and awaited
    // before setFocus.
    QApplication::setActiveWindow(opened.window);
    QVERIFY(QTest::qWaitForWindowActive(opened.window, 30000));
    // Selecting the first data row gives the soil and comment pop-ups a row to edit.
    opened.window->syvyysPopup()->setCurrentIndex(1); // the first data row
    QComboBox* turned = popupNamed(*opened.window, popup);
    if (focused) {
        turned->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(turned->hasFocus(), 30000);
    }
    const int before = turned->currentIndex();
    // The code is read before the turn so a change can be detected whatever value the file held.
    const qint64 code = storedCode(*opened.record, popup);

    // Two notches toward the user.
    const QPointF at = QRectF(turned->rect()).center();
    // An angle delta of -240 is two notches of 120 each; a negative y means turning toward the
    // user.
    QWheelEvent wheel(at, turned->mapToGlobal(at), QPoint(), QPoint(0, -240), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(turned, &wheel);

    // Without focus the turn must change nothing: not the index, the stored code or the unsaved
    // state. With focus, all three change.
    QCOMPARE(turned->currentIndex() != before, focused);
    QCOMPARE(storedCode(*opened.record, popup) != code, focused);
    QCOMPARE(opened.record->hasUnsavedEdits(), focused);
    // An unfocused pop-up must also not take the focus because of the wheel.
    QCOMPARE(turned->hasFocus(), focused);
}

void SoundingWindowTest::choosingTheHeadingForACodeWithoutAnEntryStoresZero_data() {
    QTest::addColumn<QString>("popup");
    QTest::addColumn<qint64>("before");
    QTest::addColumn<qint64>("chosen"); // the code the heading stores

    QTest::newRow("start") << "aloitusPopup" << qint64(7) << qint64(0);
    // For the stop pop-up the heading stores 6, and the row name calls this code "at the given
    // depth", where the other pop-ups' headings store 0.
    QTest::newRow("stop: at the given depth") << "lopetusPopup" << qint64(-2) << qint64(6);
    QTest::newRow("soil type") << "maalajiPopup" << qint64(58) << qint64(0);
    QTest::newRow("comment") << "kommenttiPopup" << qint64(9) << qint64(0);
}

void SoundingWindowTest::choosingTheHeadingForACodeWithoutAnEntryStoresZero() {
    QFETCH(QString, popup);
    QFETCH(qint64, before);
    QFETCH(qint64, chosen);
    // The file holds codes 7, -2, 58 and 9, none of which has a table entry, so each pop-up opens
    // on its heading.
    OpenedSoundingWindow opened(codesWithoutEntries());
    opened.window->syvyysPopup()->setCurrentIndex(1); // the first data row
    QComboBox* choice = popupNamed(*opened.window, popup);
    QCOMPARE(choice->currentIndex(), 0);
    QCOMPARE(storedCode(*opened.record, popup), before);
    QVERIFY(!opened.record->hasUnsavedEdits());
    QVERIFY(!opened.window->isWindowModified());

    // The user opens the pop-up and takes its heading, the entry it shows.
    choice->showPopup();
    QTRY_VERIFY_WITH_TIMEOUT(choice->view()->isVisible(), 30000);
    // The list highlights the current row, the heading, so Return picks it.
    QCOMPARE(choice->view()->currentIndex().row(), 0);
    QTest::keyClick(choice->view(), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!choice->view()->isVisible(), 30000);

    QCOMPARE(storedCode(*opened.record, popup), chosen);
    QVERIFY(opened.record->hasUnsavedEdits());
    QVERIFY(opened.window->isWindowModified());
    const QString line = opened.record->dFilePart[0];
    // In the first data line, field 23 holds the soil code, written with two digits, and field 24
    // holds the comment code. Only the picked pop-up's field turns to zero; the other keeps 58 or
    // 9 from the file.
    QCOMPARE(line.split(u',').value(23), popup == u"maalajiPopup" ? "00" : "58");
    QCOMPARE(line.split(u',').value(24), popup == u"kommenttiPopup" ? "0" : "9");
}

void SoundingWindowTest::startAndStopChoicesAreStoredAndPreviewed_data() {
    QTest::addColumn<bool>("stop");
    QTest::addColumn<int>("index");
    QTest::addColumn<qint64>("stored");
    QTest::addColumn<QString>("previewHas");
    QTest::addColumn<QString>("previewHasNot");

    // Preview check strings: the "previewHas" text must appear after the pick and the
    // "previewHasNot" text, present before it, must vanish.
    QTest::newRow("start 3") << false << 3 << qint64(3) << "HM Avaus_porakoneella"
                             << "HM Lapiokaivuu";
    // Taking the start heading stores 0, and the preview then shows the "-1 KK" text where the
    // start line was.
    QTest::newRow("start heading: none") << false << 0 << qint64(0) << "-1 KK"
                                         << "HM Lapiokaivuu";
    QTest::newRow("stop 8") << true << 8 << qint64(8) << "-1 JA"
                            << "-1 KK";
    // The stop heading stores 6, as in the heading test above, and its preview text replaces the
    // one read from the file.
    QTest::newRow("stop heading: at the given depth") << true << 0 << qint64(6) << "-1 MS"
                                                      << "-1 KK";
}

void SoundingWindowTest::startAndStopChoicesAreStoredAndPreviewed() {
    QFETCH(bool, stop);
    QFETCH(int, index);
    QFETCH(qint64, stored);
    QFETCH(QString, previewHas);
    QFETCH(QString, previewHasNot);
    OpenedSoundingWindow opened(fieldworkSounding(2));
    // The text that must later vanish is checked first, so its absence afterwards comes from the
    // pick and not from the file.
    QVERIFY(opened.record->tekla.contains(previewHasNot));

    (stop ? opened.window->lopetusPopup() : opened.window->aloitusPopup())->setCurrentIndex(index);
    QCOMPARE(stop ? opened.record->aodata2() : opened.record->aodata1, stored);
    QVERIFY(opened.record->hasUnsavedEdits());
    // The preview is rebuilt at once, without a refresh or save.
    QVERIFY(opened.window->preview()->toPlainText().contains(previewHas));
    QVERIFY(!opened.window->preview()->toPlainText().contains(previewHasNot));
}

void SoundingWindowTest::codesOutsideTheirTablesShowTheHeadingAndStoreNothing() {
    OpenedSoundingWindow opened(codesWithoutEntries());

    QCOMPARE(opened.window->aloitusPopup()->currentIndex(), 0);
    QCOMPARE(opened.window->lopetusPopup()->currentIndex(), 0);
    // Index 1 is the first data row, whose soil and comment codes were set outside their tables.
    opened.window->syvyysPopup()->setCurrentIndex(1); // row 0: soil 58, comment 9
    QCOMPARE(opened.window->maalajiPopup()->currentIndex(), 0);
    QCOMPARE(opened.window->kommenttiPopup()->currentIndex(), 0);
    // Showing the heading for unknown codes keeps the record's raw values and marks no edit.
    QCOMPARE(opened.record->aodata1, 7);
    QCOMPARE(opened.record->aodata2(), -2);
    QCOMPARE(opened.record->idata2[0], 58);
    QCOMPARE(opened.record->idata3[0], 9);
    QVERIFY(!opened.record->hasUnsavedEdits());

    // Picking an entry stores it.
    opened.window->maalajiPopup()->setCurrentIndex(1);
    QCOMPARE(opened.record->idata2[0], 1);
    QCOMPARE(opened.record->idata3[0], 9);
}

void SoundingWindowTest::controlsFollowTheWindowsEdges_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("headerField");
    QTest::addColumn<QRect>("depthPopup");
    QTest::addColumn<QRect>("stopPopup");
    QTest::addColumn<QRect>("saveButton");
    QTest::addColumn<QRect>("graphButton");
    QTest::addColumn<QRect>("busyWheel");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("preview");

    // At the 1000 by 630 design size, the bottom buttons sit at y 520, and the frame and preview
    // span to 11 pixels and 31 pixels from the right edge.
    QTest::newRow("design size") << QSize(1000, 630) << QRect(134, 299, 147, 22)
                                 << QRect(13, 332, 80, 20) << QRect(13, 487, 268, 22)
                                 << QRect(438, 520, 100, 100) << QRect(889, 520, 100, 100)
                                 << QRect(861, 601, 16, 18) << QRect(293, 11, 697, 498)
                                 << QRect(323, 38, 647, 451);
    // At the 800 minimum width, only right-anchored parts move: the graph button and busy wheel
    // shift 200 to the left, and the frame and preview lose 200 of width. The save button stays at
    // x 438.
    QTest::newRow("narrowest") << QSize(800, 630) << QRect(134, 299, 147, 22)
                               << QRect(13, 332, 80, 20) << QRect(13, 487, 268, 22)
                               << QRect(438, 520, 100, 100) << QRect(689, 520, 100, 100)
                               << QRect(661, 601, 16, 18) << QRect(293, 11, 497, 498)
                               << QRect(323, 38, 447, 451);
    // At 1200 by 700, every bottom-anchored part moves 70 down, for example the stop pop-up from
    // 487 to 557. The graph button moves 200 right, while the header field at 134,299 stays put.
    QTest::newRow("wider and taller")
        << QSize(1200, 700) << QRect(134, 299, 147, 22) << QRect(13, 402, 80, 20)
        << QRect(13, 557, 268, 22) << QRect(438, 590, 100, 100) << QRect(1089, 590, 100, 100)
        << QRect(1061, 671, 16, 18) << QRect(293, 11, 897, 568) << QRect(323, 38, 847, 521);
}

void SoundingWindowTest::controlsFollowTheWindowsEdges() {
    QFETCH(QSize, size);
    QFETCH(QRect, headerField);
    QFETCH(QRect, depthPopup);
    QFETCH(QRect, stopPopup);
    QFETCH(QRect, saveButton);
    QFETCH(QRect, graphButton);
    QFETCH(QRect, busyWheel);
    QFETCH(QRect, frame);
    QFETCH(QRect, preview);
    OpenedSoundingWindow opened(fieldworkSounding(2));

    opened.window->resize(size);
    // The page stack always fills the whole client area.
    QCOMPARE(opened.window->pages()->geometry(), QRect(QPoint(0, 0), size));
    QCOMPARE(opened.window->headerField(HeaderLine::Handler)->geometry(), headerField);
    QCOMPARE(opened.window->syvyysPopup()->geometry(), depthPopup);
    QCOMPARE(opened.window->lopetusPopup()->geometry(), stopPopup);
    QCOMPARE(opened.window->saveButton()->geometry(), saveButton);
    QCOMPARE(opened.window->graphButton()->geometry(), graphButton);
    QCOMPARE(opened.window->busyWheel()->geometry(), busyWheel);
    QCOMPARE(opened.window->previewFrame()->geometry(), frame);
    QCOMPARE(opened.window->preview()->geometry(), preview);
}

void SoundingWindowTest::showingReadsAtOnceAFileNotReadSinceItChanged_data() {
    QTest::addColumn<bool>("readBefore"); // by the record's holder, as a click on its point does
    QTest::addColumn<bool>("changed");    // on disk after that
    QTest::addColumn<bool>("read");       // at the showing

    QTest::newRow("read just before: not read again") << true << false << false;
    QTest::newRow("changed on disk since it was read") << true << true << true;
    QTest::newRow("never read, as the listing makes a record") << false << false << true;
}

// The showing reads the file at once, whether or not the platform activates the window, unless
// the record holds what the file holds since it was read; the platform's activation that follows
// reads nothing more. A value held in the record alone shows whether a read replaced it.
void SoundingWindowTest::showingReadsAtOnceAFileNotReadSinceItChanged() {
    QFETCH(bool, readBefore);
    QFETCH(bool, changed);
    QFETCH(bool, read);
    TestSeams seams;
    WindowsCleanedUp cleanup;
    SoundingOnDisk sounding(seams, soundingFileBytes("As read first"));
    if (!readBefore) {
        // A record that has only a file name and a local path, as a listing would make it, without
        // any read.
        sounding.record = std::make_shared<Kairaus>();
        sounding.record->setFName(QStringLiteral("7_1_a.vornu"));
        sounding.record->localFile = sounding.path;
    }
    const QString heldOnly = QStringLiteral("held in memory only");
    // The marker lives only in memory, so it is gone exactly when a read replaces the record's
    // contents.
    sounding.record->header(HeaderLine::User) = heldOnly;
    auto* window = new SoundingWindow;
    window->setOKairaus(sounding.record);
    QCOMPARE(window->oKairaus(), sounding.record); // held, not copied
    // Before the window is shown, the fields mirror the record as it stands, so a record never
    // read shows an empty project.
    QCOMPARE(window->headerField(HeaderLine::Project)->text(),
             readBefore ? QStringLiteral("As read first") : QString());
    QCOMPARE(window->headerField(HeaderLine::User)->text(), heldOnly);

    if (changed)
        writeBytes(sounding.path, soundingFileBytes("Changed on disk"));
    window->show();
    const QString project =
        changed ? QStringLiteral("Changed on disk") : QStringLiteral("As read first");
    // After a read, the user line must be empty, which is what this file holds.
    QCOMPARE(sounding.record->header(HeaderLine::User), read ? QString() : heldOnly);
    QCOMPARE(sounding.record->header(HeaderLine::Project), project);
    QCOMPARE(window->headerField(HeaderLine::Project)->text(), project);
    QCOMPARE(window->headerField(HeaderLine::User)->text(),
             sounding.record->header(HeaderLine::User));

    // The marker is put back so the next activation can be checked for reading again.
    sounding.record->header(HeaderLine::User) = heldOnly;
    SoundingOnDisk::activate(*window);
    QCOMPARE(sounding.record->header(HeaderLine::User), heldOnly); // the file was read once
    QVERIFY(seams.messages.shown.isEmpty());
}

void SoundingWindowTest::activationReadsOnlyWithoutUnsavedEdits_data() {
    QTest::addColumn<bool>("edited");
    QTest::addColumn<QString>("projectAfter");

    QTest::newRow("no unsaved edits: the file is read") << false << "Changed on disk";
    QTest::newRow("a typed header line is kept") << true << "As read firstX";
}

void SoundingWindowTest::activationReadsOnlyWithoutUnsavedEdits() {
    QFETCH(bool, edited);
    QFETCH(QString, projectAfter);
    // The file's project text is "As read first", so a typed X yields the kept "As read firstX".
    OpenedSoundingWindow opened(soundingFileBytes("As read first"));

    if (edited) {
        // The cursor goes to the end so that X is appended to the project text.
        opened.window->headerField(HeaderLine::Project)->end(false);
        QTest::keyClicks(opened.window->headerField(HeaderLine::Project), "X");
    }
    // Renaming in memory before activating lets the title prove that a refresh ran, whether or not
    // the file was read.
    opened.record->setFName(QStringLiteral("renamed.vornu"));
    writeBytes(opened.path, soundingFileBytes("Changed on disk"));
    SoundingOnDisk::activate(*opened.window);

    QCOMPARE(opened.record->header(HeaderLine::Project), projectAfter);
    QCOMPARE(opened.window->headerField(HeaderLine::Project)->text(), projectAfter);
    // A read clears the unsaved state, while a kept edit leaves it set.
    QCOMPARE(opened.record->hasUnsavedEdits(), edited);
    // The title shows the new name: the window was refreshed.
    QVERIFY(opened.window->windowTitle().endsWith(QStringLiteral("   renamed.vornu[*]")));
}

void SoundingWindowTest::activationReadsOnlyAFileChangedSinceTheWindowReadOrSavedIt_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QByteArray>("project"); // in the file after the change
    QTest::addColumn<bool>("read");

    QTest::newRow("unchanged") << "none" << QByteArray("As read first") << false;
    // The window's own save records the file as it wrote it, so the activation after it reads
    // nothing.
    QTest::newRow("saved by the window") << "save" << QByteArray("As read firstX") << false;
    // "Same 13 bytes" has the 13 characters of "As read first", so only the time, moved by one
    // nanosecond, tells the files apart.
    QTest::newRow("same size, a nanosecond newer")
        << "newer" << QByteArray("Same 13 bytes") << true;
    // "Changed on disk" has 15 characters, so the size alone flags the change while the time is
    // kept.
    QTest::newRow("other size, same time") << "keep time" << QByteArray("Changed on disk") << true;
    // Only Refresh reads a file whose size and time are as the window last saw them.
    QTest::newRow("same size and time") << "keep time" << QByteArray("Same 13 bytes") << false;
}

// An activation reads only what may have changed on disk; a change made to the record in memory
// shows whether it did.
void SoundingWindowTest::activationReadsOnlyAFileChangedSinceTheWindowReadOrSavedIt() {
    QFETCH(QString, change);
    QFETCH(QByteArray, project);
    QFETCH(bool, read);
    OpenedSoundingWindow opened(soundingFileBytes("As read first"));
    // Consumes the activation that follows the showing, so the one under test compares against the
    // state the window read.
    SoundingOnDisk::activate(*opened.window); // the platform's activation right after the showing
    const std::filesystem::path file(QFile::encodeName(opened.path).toStdString());
    // The time stamp is taken right after the read, to be restored or advanced after rewriting the
    // file below.
    const std::filesystem::file_time_type modified = std::filesystem::last_write_time(file);

    if (change == u"save") {
        QTest::keyClicks(opened.window->headerField(HeaderLine::Project), "X");
        // Emitting the save button's Action saves at once; the file bytes then must carry the
        // typed X.
        Q_EMIT opened.window->saveButton()->Action();
        QCOMPARE(readBytes(opened.path), soundingFileBytes(project));
    } else if (change != u"none") {
        writeBytes(opened.path, soundingFileBytes(project));
        std::filesystem::last_write_time(
            file, change == u"newer" ? modified + std::chrono::nanoseconds(1) : modified);
    }
    // The project as held before the activation, expected to survive when nothing is read.
    const QString held = opened.record->header(HeaderLine::Project);
    opened.record->header(HeaderLine::User) = QStringLiteral("held in memory only");
    SoundingOnDisk::activate(*opened.window);
    QCOMPARE(opened.record->header(HeaderLine::User),
             read ? QString() : QStringLiteral("held in memory only"));
    QCOMPARE(opened.record->header(HeaderLine::Project), read ? QString::fromUtf8(project) : held);
    QCOMPARE(opened.window->headerField(HeaderLine::Project)->text(),
             opened.record->header(HeaderLine::Project));

    Q_EMIT opened.window->refreshButton()->Action(); // Refresh always reads
    // Refresh reads even the same-size, same-time file, so the marker is gone in every row.
    QCOMPARE(opened.record->header(HeaderLine::User), QString());
    QCOMPARE(opened.record->header(HeaderLine::Project), QString::fromUtf8(project));
    QCOMPARE(opened.window->headerField(HeaderLine::Project)->text(), QString::fromUtf8(project));
    QVERIFY(opened.seams.messages.shown.isEmpty());
}

void SoundingWindowTest::activationAfterTheFileVanishedShowsTheEmptiedRecord() {
    OpenedSoundingWindow opened(fieldworkSounding(2));
    // Removing the file makes the next activation's read fail for lack of the file.
    QVERIFY(QFile::remove(opened.path));

    SoundingOnDisk::activate(*opened.window);
    // A vanished file shows no error message, unlike a path that cannot be read.
    QVERIFY(opened.seams.messages.shown.isEmpty());
    QCOMPARE(opened.window->headerField(HeaderLine::Project)->text(), QString());
    // The emptied record leaves only the heading in the depth pop-up, start at index 0 and stop at
    // index 6.
    QCOMPARE(opened.window->syvyysPopup()->count(), 1);
    QCOMPARE(opened.window->aloitusPopup()->currentIndex(), 0);
    QCOMPARE(opened.window->lopetusPopup()->currentIndex(), 6);
    // Showing the emptied record creates no file.
    QVERIFY(!QFile::exists(opened.path));
}

void SoundingWindowTest::aFileReadableAgainIsReadAfterAFailedRead_data() {
    QTest::addColumn<bool>("byTheWindow");
    // The read fails while the file stays exactly as it was: no file can be opened.
    QTest::addColumn<bool>("tooManyFilesOpen");

    QTest::newRow("the window's activation failed to read") << true << false;
    QTest::newRow("another holder of the record failed to read") << false << false;
    QTest::newRow("the window's Refresh failed, too many files open") << true << true;
    QTest::newRow("another holder failed, too many files open") << false << true;
}

// A read that failed leaves nothing to compare the file with: once the file is readable again,
// with the very size and modification time it had when it was read, the next activation reads it.
void SoundingWindowTest::aFileReadableAgainIsReadAfterAFailedRead() {
    QFETCH(bool, byTheWindow);
    QFETCH(bool, tooManyFilesOpen);
    const QByteArray bytes = soundingFileBytes("As read first");
    OpenedSoundingWindow opened(bytes);
    const std::filesystem::path file(QFile::encodeName(opened.path).toStdString());
    const std::filesystem::file_time_type modified = std::filesystem::last_write_time(file);
    // Size and modification time as read, to be matched again once the file is restored.
    const std::optional<FileStamp> asRead = FileStamp::of(opened.path);
    QVERIFY(asRead);
    const auto failToRead = [&] {
        if (!byTheWindow) {
            // Another holder of the same record reads it itself; its read must fail.
            QVERIFY(!opened.record->getFileLocal());
            return;
        }
        // An activation reads only a file changed since; Refresh reads whatever the file is.
        if (tooManyFilesOpen)
            Q_EMIT opened.window->refreshButton()->Action();
        else
            SoundingOnDisk::activate(*opened.window);
        // A second activation follows, as when the closing error box hands the focus back; it must
        // read nothing.
        SoundingOnDisk::activate(*opened.window); // the closing message box's, which reads nothing
    };

    if (tooManyFilesOpen) {
        // While this object lives, the probe below shows that no file can be opened at all. The
        // limit ends at the end of the block, before the file is read again.
        const OpenFileLimit limit;
        QFile probe(opened.path);
        QVERIFY(!probe.open(QIODevice::ReadOnly)); // no file can be opened now
        failToRead();
    } else {
        // For a while a folder stands where the file was.
        QVERIFY(QFile::remove(opened.path));
        // A folder at the file's path makes the read fail while the path still exists.
        QVERIFY(QDir().mkpath(opened.path));
        failToRead();
        QVERIFY(QDir().rmdir(opened.path));
        writeBytes(opened.path, bytes);
        // Restoring the bytes and the time gives back the exact stamp, so only the failed read can
        // make the next activation read.
        std::filesystem::last_write_time(file, modified);
    }
    // Exactly one message is shown, whether the read failed once or the failure was followed by
    // the message box's activation.
    QCOMPARE(opened.seams.messages.shown, QStringList{"Error accessing file"});
    // The failed read cleared the record.
    QCOMPARE(opened.record->header(HeaderLine::Project), QString());
    QCOMPARE(FileStamp::of(opened.path), asRead);

    // Size and time equal the stamp from the first read, yet the activation reads, because the
    // failed read left nothing to compare with.
    SoundingOnDisk::activate(*opened.window);
    QCOMPARE(opened.record->header(HeaderLine::Project), QStringLiteral("As read first"));
    QCOMPARE(opened.window->headerField(HeaderLine::Project)->text(),
             QStringLiteral("As read first"));
    // The successful read adds no message.
    QCOMPARE(opened.seams.messages.shown.size(), 1);
}

void SoundingWindowTest::theErrorMessagesOwnActivationDoesNotReadAgain() {
    OpenedSoundingWindow opened(soundingFileBytes("As read first"));
    QVERIFY(QFile::remove(opened.path));
    // A folder at the path fails the read with a message, unlike a vanished file.
    QVERIFY(QDir().mkpath(opened.path)); // the file can no longer be read

    SoundingOnDisk::activate(*opened.window);
    QCOMPARE(opened.seams.messages.shown, QStringList{"Error accessing file"});
    // The closing message box gives the window back its focus.
    SoundingOnDisk::activate(*opened.window);
    QCOMPARE(opened.seams.messages.shown.size(), 1);
    // Only the activation right after the message is skipped; the next one reads, fails and shows
    // a second message.
    SoundingOnDisk::activate(*opened.window); // the user's next activation reads again
    QCOMPARE(opened.seams.messages.shown.size(), 2);
}

void SoundingWindowTest::closingSavesNothingAndDeletesTheWindow() {
    const QByteArray before = soundingFileBytes("As read first");
    OpenedSoundingWindow opened(before);
    // A QPointer turns null once the window is deleted, so the deletion can be checked without
    // touching freed memory.
    QPointer<SoundingWindow> window = opened.window;
    // Types into the project field so an unsaved edit is pending when the window closes.
    QTest::keyClicks(window->headerField(HeaderLine::Project), "X");

    Q_EMIT window->closeButton()->Action();
    QVERIFY(window); // not deleted inside its own handler
    // Running the posted deferred deletes makes the close's deletion take effect here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
    // The typed X never reached the file, and no question or message was shown: closing neither
    // saves nor asks to save.
    QCOMPARE(readBytes(opened.path), before);
    QVERIFY(opened.seams.messages.shown.isEmpty() && opened.seams.messages.asked.isEmpty());
    QVERIFY(opened.record->header(HeaderLine::Project).endsWith(u'X')); // the record lives on
}

// Creates the application object the widgets need and runs every slot of the test class.
QTEST_MAIN(SoundingWindowTest)
#include "tst_soundingwindow.moc"
