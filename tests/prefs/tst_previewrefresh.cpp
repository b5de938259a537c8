/*
 * Checks which preference changes make the preferences window rebuild the tekla text and preview
 * of every open sounding window, and which changes leave them alone. Each test builds a
 * RunningProgram before any window, so the windows, declared later, are destroyed before the main
 * and preferences windows go. markStale plants a marker in a window's preview and record, and any
 * rebuild overwrites it. verifyRebuilt then compares the record with exporttext::teklaText under
 * the current export settings, and the preview with that text's normalised line ends.
 */
#include "browser/mainwindow.h"
#include "core/easyprefs.h"
#include "core/textrules.h"
#include "infra/teklabuilder.h"
#include "prefs/prefwindow.h"
#include "record/soundingfileformat.h"
#include "sounding/soundingwindow.h"

#include "../support/testseams.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {

// The program as it runs: the main window opened (and with it the preferences window) on the
// test's own folders.
class RunningProgram {
public:
    // The member seams is built before this body runs, so mainWindow() already opens the window on
    // the test's folders, and the seams are destroyed only after the destructor's teardown.
    RunningProgram() { mainWindow(); }
    ~RunningProgram() {
        delete &mainWindow();
        closePrefWindow();
        // A test function runs no event loop, so any deleteLater still queued is carried out here,
        // before the next test begins.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    TestSeams seams;
};

// A finished sounding of the given method with three depths.
KairausPtr sounding(int method) {
    QStringList lines(Kairaus::headerLineCount);
    lines[0] = QStringLiteral("Koe kohde 1");
    lines[1] = QStringLiteral("1234");
    lines[2] = QString::number(method);
    lines[8] = QStringLiteral("12062023");
    const QString row = QStringLiteral("%1,0153,0020,0012,0000,0000,0001,0000,%2,0,0,1,0,0012,000,"
                                       "000,+0000,+0000,0000,0000,0000,0000,0,01,0,");
    lines << row.arg("00120").arg(method) << row.arg("00140").arg(method)
          << row.arg("00160").arg(method) << "1,6";
    auto record = std::make_shared<Kairaus>();
    // QVERIFY returns from the function it sits in and needs a void one, so the lambda lets a
    // failed read be reported while sounding still returns its record.
    [&] { QVERIFY(soundingfileformat::readInto(*record, lines.join(QStringLiteral("\r\n")))); }();
    return record;
}

// An open sounding window showing `record` (none: a window whose file could not be read).
std::unique_ptr<SoundingWindow> soundingWindow(KairausPtr record) {
    auto window = std::make_unique<SoundingWindow>();
    window->setOKairaus(std::move(record));
    return window;
}

// The marker text is unlike anything the builder writes, so a window still showing it was not
// rebuilt.
const QString stale = QStringLiteral("stale preview");

// The marker also goes into tekla, so seeing builder output in both places shows both were written
// afresh. A window without a record has only its preview marked.
void markStale(SoundingWindow& window) {
    window.preview()->setPlainText(stale);
    if (window.oKairaus())
        window.oKairaus()->tekla = stale;
}

// The window shows its sounding's text as the builder makes it with the current settings.
void verifyRebuilt(const SoundingWindow& window) {
    // Only for windows with a record, since it dereferences oKairaus. The preview holds plain line
    // ends: the CPTU tekla contains "\r\n" while its preview starts with a line ending in "\n".
    const Kairaus& record = *window.oKairaus();
    QCOMPARE(record.tekla,
             *exporttext::teklaText(record, prefWindow().exportSettings(), mainWindow().tables));
    QCOMPARE(window.preview()->toPlainText(), textrules::normaliseLineEnds(record.tekla));
}

} // namespace

class PreviewRefreshTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void layoutSwitchTurnsEveryPreviewToInfra();
    void changesThatRebuild_data();
    void changesThatRebuild();
    void exportOptionsRebuildEachTime();
    void editedTextShowsAtTheNextSwitch();
    void creatingTheWindowRebuildsNothing();
    void theNextPreferencesWindowRebuildsToo();
};

void PreviewRefreshTest::layoutSwitchTurnsEveryPreviewToInfra() {
    RunningProgram program;
    const auto pressHammer = soundingWindow(sounding(1));
    const auto cptu = soundingWindow(sounding(4));
    const auto unread = soundingWindow(nullptr);
    // A window being shown reads its sounding again from its file: this one has a file.
    pressHammer->oKairaus()->localFile =
        program.seams.folders.documentsFolder() + QStringLiteral("/1_1_a.vornu");
    QVERIFY(pressHammer->oKairaus()->saveFileLocal());
    pressHammer->show();
    // The marks come after show(), so the reading from file that showing does cannot be what
    // replaces them.
    markStale(*pressHammer);
    markStale(*cptu);

    prefWindow().tekinfButton(1)->click();
    for (const SoundingWindow* window : {pressHammer.get(), cptu.get()}) {
        verifyRebuilt(*window);
        QVERIFY(window->preview()->toPlainText().startsWith("FO 2.2 Vornu-Viewer 2\n"));
    }
    QVERIFY(cptu->oKairaus()->tekla.contains("\r\nTT CPTU - 4 - -\r\n"));
    // No marker was set here and the window has no record, so an empty preview means the switch
    // wrote nothing into it.
    QCOMPARE(unread->preview()->toPlainText(), QString()); // passed over
    // The chosen layout is stored under "tekinf" as the number of its button.
    QCOMPARE(EasyPrefs::GetPrefString("tekinf", {}), "1");

    prefWindow().tekinfButton(0)->click();
    QVERIFY(pressHammer->preview()->toPlainText().startsWith("TP 12062023\n"));
}

void PreviewRefreshTest::changesThatRebuild_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("rebuilds");
    // Only the layout and the force unit rebuild; the other three rows change settings without
    // touching open previews.
    QTest::newRow("layout") << "layout" << true;
    QTest::newRow("force unit") << "force unit" << true;
    QTest::newRow("logger generation") << "logger generation" << false;
    QTest::newRow("text field") << "text field" << false;
    QTest::newRow("combo box") << "combo box" << false;
}

void PreviewRefreshTest::changesThatRebuild() {
    QFETCH(QString, change);
    QFETCH(bool, rebuilds);
    RunningProgram program;
    const auto window = soundingWindow(sounding(2));
    markStale(*window);

    PrefWindow& preferences = prefWindow();
    // The final else serves the "combo box" row, which edits the coordinate system text.
    if (change == "layout")
        preferences.tekinfButton(1)->click();
    else if (change == "force unit")
        preferences.CheckKGKN(1)->click();
    else if (change == "logger generation")
        preferences.VirudEersion(1)->click();
    else if (change == "text field")
        preferences.TextNN()->setText("75");
    else
        preferences.CoordinateSystem()->setEditText("WGS84");

    if (rebuilds)
        verifyRebuilt(*window);
    else
        QCOMPARE(window->preview()->toPlainText(), stale);
}

void PreviewRefreshTest::exportOptionsRebuildEachTime() {
    RunningProgram program;
    const auto window = soundingWindow(sounding(2));
    PrefWindow& preferences = prefWindow();
    const QList<QCheckBox*> options{
        preferences.CheckTP(),     preferences.CheckLA(),  preferences.CheckNN(),
        preferences.CheckPK(),     preferences.CheckKN(),  preferences.CheckHM(),
        preferences.CheckTarkka(), preferences.CheckiFO(), preferences.CheckiOR(),
        preferences.CheckiPK(),    preferences.CheckiLA(), preferences.CheckiGR(),
        preferences.CheckiOM(),    preferences.CheckiHM()};
    for (QCheckBox* option : options) {
        // Toggling twice checks that turning an option off rebuilds just as turning it on does.
        for (int i = 0; i < 2; ++i) { // switched on and off again
            markStale(*window);
            option->toggle();
            verifyRebuilt(*window);
        }
    }
}

void PreviewRefreshTest::editedTextShowsAtTheNextSwitch() {
    RunningProgram program;
    const auto window = soundingWindow(sounding(2));
    PrefWindow& preferences = prefWindow();
    // This first toggle gives the preview builder text to compare against later. NN is still off
    // here, so there is no NN line yet.
    preferences.CheckPK()->toggle();
    const QString before = window->preview()->toPlainText();
    QVERIFY(!before.contains("NN "));

    // Editing the text alone leaves the preview as it was. The new value shows only once a
    // checkbox change rebuilds.
    preferences.TextNN()->setText("75");
    QCOMPARE(window->preview()->toPlainText(), before);
    preferences.CheckNN()->setChecked(true);
    QVERIFY(window->preview()->toPlainText().contains("\nNN 75\n"));
}

void PreviewRefreshTest::creatingTheWindowRebuildsNothing() {
    RunningProgram program;
    const auto window = soundingWindow(sounding(2));
    // Every export option away from its default, and the layout and unit switched.
    PrefWindow& first = prefWindow();
    first.tekinfButton(1)->click();
    first.CheckKGKN(1)->click();
    // findChildren reaches every checkbox in the window, so each export option leaves its default.
    for (QCheckBox* option : first.findChildren<QCheckBox*>())
        option->toggle();
    first.close();
    // Closing and flushing removes the window, so the next prefWindow() call makes a new one that
    // shows the stored choices, as the two checks confirm.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    markStale(*window);
    PrefWindow& second = prefWindow();
    QVERIFY(second.tekinfButton(1)->isChecked());
    QVERIFY(!second.CheckTP()->isChecked());
    // Loading the stored choices into the new window's controls triggers no rebuild.
    QCOMPARE(window->preview()->toPlainText(), stale);
}

void PreviewRefreshTest::theNextPreferencesWindowRebuildsToo() {
    RunningProgram program;
    const auto window = soundingWindow(sounding(2));
    const QPointer<PrefWindow> first = &prefWindow();
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The QPointer turning null shows the window was deleted, not just hidden.
    QVERIFY(!first);

    markStale(*window);
    prefWindow().CheckTP()->toggle();
    // A fresh preferences window still rebuilds a sounding window that was opened before it.
    verifyRebuilt(*window);
}

// QTEST_MAIN creates the application object that the widgets need.
QTEST_MAIN(PreviewRefreshTest)
#include "tst_previewrefresh.moc"
