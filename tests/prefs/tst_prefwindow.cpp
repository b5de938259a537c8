/*
 * Tests the preferences window: how it loads a preferences file, how its controls feed the live
 * export settings and the built output text, and what it writes when it is closed or the program
 * quits. A fresh `Preferences` object gives each test its own store, optionally seeded with file
 * bytes, and closes the shared window when the test ends. `prefWindow()` hands back one shared
 * window until it is closed. Closing writes the file, and flushing deferred deletes lets the next
 * call build a new window from what was stored. The helpers turn settings and control states into
 * "name=value" strings, so a test can check exactly which entries one change alters.
 */
#include "core/easyprefs.h"
#include "core/kielet.h"
#include "infra/teklabuilder.h"
#include "prefs/folderbutton.h"
#include "prefs/preferencetable.h"
#include "prefs/prefwindow.h"
#include "record/codetables.h"
#include "record/kairaus.h"
#include "record/soundingfileformat.h"
#include "widgets/folderchooser.h"

#include "../record/filesizelimit.h"
#include "../support/finnishtranslation.h"
#include "../support/testseams.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

#include <functional>

namespace {

// The test's own preferences store, loaded from the given file (none: no file yet). The
// preferences window that the test leaves open is closed at the end, in the test's folders.
class Preferences {
public:
    // A null array, the default, writes no file, so the store starts with nothing on disk. A
    // non-null array, even an empty one, is written as the file before the store is loaded.
    explicit Preferences(const QByteArray& fileBytes = QByteArray()) {
        if (!fileBytes.isNull()) {
            // The folder is created first so that the seeded file can be written into it.
            QDir().mkpath(seams.folders.preferencesFolder());
            writeBytes(seams.folders.preferencesFolder() + QStringLiteral("/") +
                           EasyPrefs::kBundleIdentifier,
                       fileBytes);
        }
        // Runs after the write so that loading sees the seeded file.
        EasyPrefs::InitPrefFile();
    }
    // The body runs before the `seams` member is destroyed, so the window's closing still writes
    // into this test's folders. Deleting the closed window afterwards stops it from reaching into
    // the next test.
    ~Preferences() {
        closePrefWindow();
        deleteClosedWindows();
    }
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // Tests compare this with an empty array to mean that nothing has been written yet.
    QByteArray file() const { return readBytes(EasyPrefs::prefFilePath()); }
    // Sending the posted DeferredDelete events destroys windows that closing queued for deletion.
    // After this call a `QPointer` to the closed window reads null, and the next `prefWindow()`
    // builds a new window.
    static void deleteClosedWindows() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Holds the test's folders and the messages shown, which tests read through
    // `seams.messages.shown`.
    TestSeams seams;
};

// Every setting of a snapshot as "name=value", for comparing two snapshots whole.
QStringList fieldsOf(const ExportSettings& s) {
    const auto flag = [](bool on) { return on ? QStringLiteral("on") : QStringLiteral("off"); };
    // The order is fixed and each value is turned into text, so a failed QCOMPARE shows which
    // field differs. `changed()` can also report a single field by its name.
    return {"layout=" + QString::number(int(s.layout)),
            "textTanko=" + s.textTanko,
            "textKarki=" + s.textKarki,
            "checkTP=" + flag(s.checkTP),
            "checkPK=" + flag(s.checkPK),
            "checkLA=" + flag(s.checkLA),
            "checkNN=" + flag(s.checkNN),
            "textNN=" + s.textNN,
            "checkKN=" + flag(s.checkKN),
            "textKN=" + s.textKN,
            "textKN2=" + s.textKN2,
            "checkHM=" + flag(s.checkHM),
            "checkTarkka=" + flag(s.checkTarkka),
            "checkiFO=" + flag(s.checkiFO),
            "checkiOM=" + flag(s.checkiOM),
            "textiOM=" + s.textiOM,
            "checkiOR=" + flag(s.checkiOR),
            "textiOR=" + s.textiOR,
            "checkiPK=" + flag(s.checkiPK),
            "checkiLA=" + flag(s.checkiLA),
            "checkiGR=" + flag(s.checkiGR),
            "checkiHM=" + flag(s.checkiHM),
            "forceInKg=" + flag(s.forceInKg),
            "coordinateSystem=" + s.coordinateSystem,
            "heightSystem=" + s.heightSystem};
}

// What a first closing writes when nothing was changed, but for the window's frame.
const QStringList firstRunLines{
    "tekTP=true",     "tekPK=false",  "tekLA=false", "tekNN=false", "tekHM=false",
    "tekTarkka=true", "textNN=60",    "tekKN=false", "textKN=1.20", "textKN2=-2",
    "textTanko=6",    "textKarki=16", "infFO=true",  "infOM=true",  "textOM=",
    "infOR=true",     "textOR=",      "infGR=true",  "infLA=true",  "infPK=true",
    "infHM=false",    "textKJ1=",     "textKJ2=",    "savePath=",   "saveTo=false"};

// Formats the window's geometry as the line a closing stores. For example, a window at 40,50 of
// size 228 by 362 gives "prefwin=40,50,228,362".
QString frameLine(const QWidget& window) {
    const QRect frame = window.geometry();
    return QStringLiteral("prefwin=%1,%2,%3,%4")
        .arg(frame.left())
        .arg(frame.top())
        .arg(frame.width())
        .arg(frame.height());
}

// Every line ends with a newline, like a stored file. For example, {"a=1","b=2"} gives
// "a=1\nb=2\n".
QString fileText(const QStringList& lines) {
    return lines.join(u'\n') + u'\n';
}

// A finished weight sounding of two depths, the first marked for export.
Kairaus weightSounding() {
    // The header starts as `headerLineCount` empty lines, and only the four set here get text. The
    // two depth lines and one closing line follow, all joined with CRLF.
    QStringList lines(Kairaus::headerLineCount);
    lines[0] = QStringLiteral("Koe kohde 1");
    lines[1] = QStringLiteral("1234");
    lines[2] = QStringLiteral("17");
    lines[8] = QStringLiteral("12062023");
    lines << "00120,0153,0000,0000,0000,0000,0000,0000,2,0,0,1,0,0012,000,000,+0000,+0000,"
             "0000,0000,0000,0000,0,01,0,"
          << "00140,0102,0000,0000,0000,0000,0000,0000,2,0,0,0,0,0008,000,000,+0000,+0000,"
             "0000,0000,0000,0000,0,00,0,"
          << "1,6";
    Kairaus record;
    // QVERIFY returns from its function on failure, which a function returning `Kairaus` cannot
    // do, so it runs inside an immediately called lambda. On failure the test is marked failed and
    // whatever was read so far is still returned.
    [&] { QVERIFY(soundingfileformat::readInto(record, lines.join(QStringLiteral("\r\n")))); }();
    return record;
}

// A control of the window that carries a setting: its state as text, and a change of it as the
// user makes it.
struct SettingControl {
    // The preference's key, also used to match rows of the data tables.
    QString name;
    // The control's state as text, for example "on"/"off" for a box or "none" for a group with
    // nothing checked.
    std::function<QString()> state;
    // Left empty for controls the user cannot change, such as labels, so a test must only call it
    // for changeable keys.
    std::function<void()> change;
};

// Every control of the window that carries a preference, named by the preference's key.
QList<SettingControl> settingControls(const PrefWindow& window) {
    // Walks the preference table in order and keeps each key whose control is one of the handled
    // widget types. A key whose control is null or of another type is left out.
    QList<SettingControl> controls;
    for (const Preference& preference : preferenceTable()) {
        const QString& name = preference.key;
        QObject* control = window.control(preference.key);
        // Boxes and groups are changed by `click()` rather than `setChecked`, so their handlers
        // run as they would for the user.
        if (auto* box = qobject_cast<QCheckBox*>(control)) {
            controls.append(
                {name, [box] { return box->isChecked() ? "on" : "off"; }, [box] { box->click(); }});
        } else if (auto* field = qobject_cast<QLineEdit*>(control)) {
            controls.append(
                {name, [field] { return field->text(); }, [field] { field->setText("7"); }});
        } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
            // `setEditText` reaches `currentText()` only on an editable combo box; the lists in
            // this window take typed text.
            controls.append({name, [combo] { return combo->currentText(); },
                             [combo] { combo->setEditText("7"); }});
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            controls.append({name, [label] { return label->text(); }, {}});
        } else if (auto* group = qobject_cast<QButtonGroup*>(control)) {
            // `checkedId()` is -1 when no button is checked, shown as "none" so it cannot be taken
            // for a button id.
            const auto state = [group] {
                const int on = group->checkedId();
                return on < 0 ? QStringLiteral("none") : QString::number(on);
            };
            // Always clicks the button with id 1, the second choice, since each group starts with
            // button 0 checked.
            controls.append({name, state, [group] { group->button(1)->click(); }});
        }
    }
    return controls;
}

// Every setting control's state as "name=state".
QStringList statesOf(const QList<SettingControl>& controls) {
    // Gives one "key=state" entry per control, in table order.
    QStringList states;
    for (const SettingControl& control : controls)
        states << control.name + u'=' + control.state();
    return states;
}

// The entries of `after` that are not in `before`.
QStringList changed(const QStringList& before, const QStringList& after) {
    // Reports only entries of `after` that `before` lacks, in `after`'s order; removed entries are
    // not listed. For example, before {"a=1","b=2"} and after {"a=1","b=3"} give {"b=3"}.
    QStringList differing;
    for (const QString& entry : after)
        if (!before.contains(entry))
            differing << entry;
    return differing;
}

// A folder chooser answering from a script.
class ScriptedFolderChooser final : public FolderChooser {
public:
    // Counts each request and returns the scripted answer; an empty answer stands for a cancelled
    // dialog.
    QString chooseFolder(QWidget*) override {
        ++asked;
        return answer;
    }
    QString answer;
    int asked = 0;
};

} // namespace

// Each private slot is one test case, and a slot ending in `_data` supplies the rows for the slot
// of the same name.
class PrefWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void freshStoreGivesTheDefaults();
    void firstCloseWritesEveryClosingKeyInOrder();
    void switchedChoiceIsStoredAtOnce_data();
    void switchedChoiceIsStoredAtOnce();
    void changedControlsReachTheNextBuild();
    void quittingWritesTheChangedValues();
    void closingReplacesTheFirstCommaAndBlank();
    void storedValuesAreLoadedWithoutHandlers();
    void eachKeyLoadsItsOwnControl_data();
    void eachKeyLoadsItsOwnControl();
    void eachControlFeedsItsOwnSetting_data();
    void eachControlFeedsItsOwnSetting();
    void eachBoxGuardsItsOwnHeaderLine_data();
    void eachBoxGuardsItsOwnHeaderLine();
    void storedChoiceOutsideTheGroup_data();
    void storedChoiceOutsideTheGroup();
    void storedFrameKeepsTheDesignedHeight_data();
    void storedFrameKeepsTheDesignedHeight();
    void withoutStoredFrameThePlatformPlaces();
    void neverShownWindowKeepsTheStoredFrame_data();
    void neverShownWindowKeepsTheStoredFrame();
    void windowKind();
    void captionsInTheSystemLanguage();
    void controlsAtTheirDesignedPlaces_data();
    void controlsAtTheirDesignedPlaces();
    void systemListsAcceptTypedText();
    void saveFolderChoice();
    void failedWriteIsReported_data();
    void failedWriteIsReported();
};

// With no file, the window is built hidden and holds the default settings, with the first button
// of each group checked.
void PrefWindowTest::freshStoreGivesTheDefaults() {
    Preferences preferences;
    PrefWindow& window = prefWindow();
    QVERIFY(!window.isVisible());
    QCOMPARE(fieldsOf(window.exportSettings()), fieldsOf(ExportSettings()));
    QVERIFY(window.tekinfButton(0)->isChecked());
    QVERIFY(window.VirudEersion(0)->isChecked());
    QVERIFY(!window.VirudEersion(1)->isChecked());
    QVERIFY(window.CheckKGKN(0)->isChecked());
    // An index of -1 means the list has no current item, since no system was stored.
    QCOMPARE(window.CoordinateSystem()->currentIndex(), -1);
    QCOMPARE(window.HeightSystem()->currentIndex(), -1);
    QVERIFY(!window.CheckSaveTo()->isChecked());
    QCOMPARE(window.savePath()->text(), QString());
    // An index outside a group gives null rather than a button; 2 and -1 are checked here.
    QCOMPARE(window.tekinfButton(2), nullptr);
    QCOMPARE(window.VirudEersion(-1), nullptr);
    // Every reader gets the same window until it is closed.
    QCOMPARE(&prefWindow(), &window);
    // The live settings come from the same window, so they also equal the defaults.
    QCOMPARE(fieldsOf(liveExportSettings()), fieldsOf(ExportSettings()));
    // Creating the window wrote nothing.
    QCOMPARE(preferences.file(), QByteArray());
}

// The window has a frame to store only once it has been shown.
void PrefWindowTest::firstCloseWritesEveryClosingKeyInOrder() {
    Preferences preferences;
    QPointer<PrefWindow> window = &prefWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window, 30000));
    const QString frame = frameLine(*window);
    // The shown window keeps its designed size of 228 by 362 wherever the platform places it.
    QVERIFY(frame.endsWith(u",228,362"));
    window->close();
    // A first closing writes the default lines in their fixed order, with the frame line last.
    QCOMPARE(QString::fromUtf8(preferences.file()), fileText(firstRunLines + QStringList{frame}));
    QVERIFY(preferences.seams.messages.shown.isEmpty());

    // Closing alone leaves the window object alive; only the flushed deferred delete destroys it,
    // which nulls the `QPointer`.
    Preferences::deleteClosedWindows();
    QVERIFY(!window);
}

void PrefWindowTest::switchedChoiceIsStoredAtOnce_data() {
    QTest::addColumn<QString>("key");
    // The group column picks which radio group's second button the test clicks.
    QTest::addColumn<int>("group"); // 0 layout, 1 logger, 2 force unit
    QTest::newRow("layout") << "tekinf" << 0;
    QTest::newRow("logger generation") << "vornuver" << 1;
    QTest::newRow("force unit") << "infKGKN" << 2;
}

void PrefWindowTest::switchedChoiceIsStoredAtOnce() {
    QFETCH(QString, key);
    QFETCH(int, group);
    Preferences preferences;
    PrefWindow& window = prefWindow();
    QRadioButton* second = group == 0   ? window.tekinfButton(1)
                           : group == 1 ? window.VirudEersion(1)
                                        : window.CheckKGKN(1);
    second->click();
    // A "1" rather than the "absent" fallback shows that the click stored the key in memory at
    // once.
    QCOMPARE(EasyPrefs::GetPrefString(key, "absent"), "1");
    QCOMPARE(preferences.file(), QByteArray()); // the file waits for the closing

    window.close();
    // Stored before the closing stored anything else, the choice comes first. The window was
    // never shown, so it has no frame to store.
    QCOMPARE(QString::fromUtf8(preferences.file()),
             fileText(QStringList{key + "=1"} + firstRunLines));
}

// Values set on the controls are read live, with no closing needed, by the next settings snapshot
// and the next text build.
void PrefWindowTest::changedControlsReachTheNextBuild() {
    Preferences preferences;
    PrefWindow& window = prefWindow();
    window.CheckNN()->setChecked(true);
    window.TextNN()->setText("75");
    window.CheckTP()->setChecked(false);
    window.CheckKN()->setChecked(true);
    window.TextKN()->setText("1,5");
    window.TextKN2()->setText("");
    window.TextTanko()->setText("8");
    window.TextiOM()->setText("Firma Oy Ab");
    window.CoordinateSystem()->setEditText("ETRS-GK25");
    // Index 4 of the height list is "N2000", as `systemListsAcceptTypedText` also checks.
    window.HeightSystem()->setCurrentIndex(4);
    window.CheckiGR()->setChecked(false);
    // The second force-unit button turns `forceInKg` on.
    window.CheckKGKN(1)->click();

    ExportSettings expected;
    expected.checkNN = true;
    expected.textNN = "75";
    expected.checkTP = false;
    expected.checkKN = true;
    expected.textKN = "1,5";
    expected.textKN2 = "";
    expected.textTanko = "8";
    expected.textiOM = "Firma Oy Ab";
    expected.coordinateSystem = "ETRS-GK25";
    expected.heightSystem = "N2000";
    expected.checkiGR = false;
    expected.forceInKg = true;
    QCOMPARE(fieldsOf(liveExportSettings()), fieldsOf(expected));

    // A build right now uses them.
    const Kairaus record = weightSounding();
    const CodeTables tables = CodeTables::filled();
    QVERIFY(exporttext::teklaText(record, liveExportSettings(), tables)->contains("\r\nNN 75\r\n"));
    // Switching to the second layout brings in the OM line. The build writes the OM text with its
    // first blank as an underscore, although the setting still holds the blank.
    window.tekinfButton(1)->click();
    QVERIFY(exporttext::teklaText(record, liveExportSettings(), tables)
                ->contains("\r\nOM Firma_Oy Ab\r\n"));
}

// Quitting through `closePrefWindow` writes the changed values just as a user's close does.
void PrefWindowTest::quittingWritesTheChangedValues() {
    Preferences preferences;
    prefWindow().TextNN()->setText("75");
    prefWindow().CheckPK()->setChecked(true);
    prefWindow().VirudEersion(1)->click();

    closePrefWindow();
    const QString written = QString::fromUtf8(preferences.file());
    // The group choice was stored at the click, so it opens the written file.
    QVERIFY(written.startsWith("vornuver=1\n"));
    QVERIFY(written.contains("\ntextNN=75\n"));
    QVERIFY(written.contains("\ntekPK=true\n"));
    closePrefWindow(); // no window now: nothing happens

    // The next window starts from what was written.
    Preferences::deleteClosedWindows();
    // Reloads the store from the written file so that the next window built reads it.
    EasyPrefs::InitPrefFile();
    QCOMPARE(prefWindow().TextNN()->text(), "75");
    QVERIFY(prefWindow().CheckPK()->isChecked());
    QVERIFY(prefWindow().VirudEersion(1)->isChecked());
}

// A closing rewrites the first comma of the KN value as a dot and the first blank of the OM and OR
// texts as an underscore, and leaves KN2 as typed. For example, "1,2,5" becomes "1.2,5" and "a  b
// c" becomes "a_ b c".
void PrefWindowTest::closingReplacesTheFirstCommaAndBlank() {
    Preferences preferences;
    PrefWindow& window = prefWindow();
    window.TextKN()->setText("1,2,5");
    window.TextiOM()->setText("a  b c");
    window.TextiOR()->setText("Tilaaja Oy");
    window.TextKN2()->setText("x, y");
    // Before the closing, the live setting still holds the raw text.
    QCOMPARE(liveExportSettings().textiOM, "a  b c");

    window.close();
    QCOMPARE(EasyPrefs::GetPrefString("textKN", {}), "1.2,5");
    QCOMPARE(EasyPrefs::GetPrefString("textOM", {}), "a_ b c");
    QCOMPARE(EasyPrefs::GetPrefString("textOR", {}), "Tilaaja_Oy");
    QCOMPARE(EasyPrefs::GetPrefString("textKN2", {}), "x, y");
    QCOMPARE(window.TextKN()->text(), "1,2,5"); // the closed window keeps what was typed

    // With the old window closed, this call builds a new one, which loads the rewritten values.
    const ExportSettings next = liveExportSettings(); // a fresh window
    QCOMPARE(next.textKN, "1.2,5");
    QCOMPARE(next.textiOM, "a_ b c");
    QCOMPARE(next.textiOR, "Tilaaja_Oy");
}

void PrefWindowTest::storedValuesAreLoadedWithoutHandlers() {
    // Stores values in unusual forms: "01" for a group, "TRUE" in capitals for a box, and "OWN",
    // which no list contains.
    const QByteArray stored = "tekinf=01\nvornuver=1\ntekTP=false\ntekHM=TRUE\ntextNN=75\n"
                              "textKN=2.5\ninfFO=false\ntextOM=Firma_Oy\ntextKJ1=OWN\n"
                              "textKJ2=N2000\ninfKGKN=1\nsavePath=/kept/path\nsaveTo=true\n";
    Preferences preferences(stored);
    PrefWindow& window = prefWindow();

    QVERIFY(window.tekinfButton(1)->isChecked());
    QVERIFY(window.VirudEersion(1)->isChecked());
    QVERIFY(window.CheckKGKN(1)->isChecked());
    QVERIFY(!window.CheckTP()->isChecked());
    QVERIFY(window.CheckHM()->isChecked());
    QVERIFY(!window.CheckiFO()->isChecked());
    QCOMPARE(window.TextNN()->text(), "75");
    QCOMPARE(window.TextKN()->text(), "2.5");
    QCOMPARE(window.TextiOM()->text(), "Firma_Oy");
    QCOMPARE(window.CoordinateSystem()->currentText(), "OWN");
    // Shown as edit text, a stored system outside the list leaves the count at eight.
    QCOMPARE(window.CoordinateSystem()->count(), 8); // shown, not added to the list
    QCOMPARE(window.HeightSystem()->currentText(), "N2000");
    QVERIFY(window.CheckSaveTo()->isChecked());
    QCOMPARE(window.savePath()->text(), "/kept/path");

    // No handler ran: the choices were not stored again, and the folder was not replaced.
    QCOMPARE(EasyPrefs::GetPrefString("tekinf", {}), "01");
    // The file is unchanged byte for byte. Loading ran no handler, so no choice was stored again
    // and the save folder was not replaced by the desktop path that checking `saveTo` fills in.
    QCOMPARE(preferences.file(), stored);
}

void PrefWindowTest::eachKeyLoadsItsOwnControl_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("state");
    // Each row is named by its key and gives a stored value and the control state it should
    // produce.
    const auto row = [](const QString& key, const QString& value, const QString& state) {
        QTest::newRow(qPrintable(key)) << key << value << state;
    };
    row("tekinf", "1", "1");
    row("vornuver", "1", "1");
    row("tekTP", "false", "off");
    row("tekPK", "true", "on");
    row("tekLA", "true", "on");
    row("tekNN", "true", "on");
    row("tekHM", "true", "on");
    row("tekTarkka", "false", "off");
    row("textNN", "75", "75");
    row("tekKN", "true", "on");
    row("textKN", "2.5", "2.5");
    row("textKN2", "-3", "-3");
    row("textTanko", "8", "8");
    row("textKarki", "10", "10");
    row("infFO", "false", "off");
    row("infOM", "false", "off");
    row("textOM", "Firma", "Firma");
    row("infOR", "false", "off");
    row("textOR", "Tilaaja", "Tilaaja");
    row("infGR", "false", "off");
    row("infLA", "false", "off");
    row("infPK", "false", "off");
    row("infHM", "true", "on");
    row("textKJ1", "KKJ3", "KKJ3");
    row("textKJ2", "N60", "N60");
    row("infKGKN", "1", "1");
    row("savePath", "/kept/path", "/kept/path");
    row("saveTo", "true", "on");
}

// The inner block takes the default states and destroys its store, closing that window. The second
// store then builds a new window from a file of one line, and only that key's control may differ
// from the defaults.
void PrefWindowTest::eachKeyLoadsItsOwnControl() {
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, state);
    QStringList defaults;
    {
        Preferences preferences;
        defaults = statesOf(settingControls(prefWindow()));
    }
    Preferences preferences((key + u'=' + value + u'\n').toUtf8());
    const QStringList loaded = statesOf(settingControls(prefWindow()));
    QCOMPARE(changed(defaults, loaded), QStringList{key + u'=' + state});
}

void PrefWindowTest::eachControlFeedsItsOwnSetting_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("field");
    // Maps each preference key to the `ExportSettings` field its control should feed.
    const QList<std::pair<const char*, const char*>> rows{
        {"tekinf", "layout"},         {"textTanko", "textTanko"}, {"textKarki", "textKarki"},
        {"tekTP", "checkTP"},         {"tekPK", "checkPK"},       {"tekLA", "checkLA"},
        {"tekNN", "checkNN"},         {"textNN", "textNN"},       {"tekKN", "checkKN"},
        {"textKN", "textKN"},         {"textKN2", "textKN2"},     {"tekHM", "checkHM"},
        {"tekTarkka", "checkTarkka"}, {"infFO", "checkiFO"},      {"infOM", "checkiOM"},
        {"textOM", "textiOM"},        {"infOR", "checkiOR"},      {"textOR", "textiOR"},
        {"infPK", "checkiPK"},        {"infLA", "checkiLA"},      {"infGR", "checkiGR"},
        {"infHM", "checkiHM"},        {"infKGKN", "forceInKg"},   {"textKJ1", "coordinateSystem"},
        {"textKJ2", "heightSystem"}};
    for (const auto& [key, field] : rows)
        QTest::newRow(key) << QString(key) << QString(field);
}

// Changing one control must change exactly one snapshot field, the one named in the row.
void PrefWindowTest::eachControlFeedsItsOwnSetting() {
    QFETCH(QString, key);
    QFETCH(QString, field);
    Preferences preferences;
    PrefWindow& window = prefWindow();
    // Reads the window's own snapshot, so no store is written and no new window is built.
    const QStringList before = fieldsOf(window.exportSettings());
    for (const SettingControl& setting : settingControls(window))
        if (setting.name == key)
            setting.change();
    const QStringList differing = changed(before, fieldsOf(window.exportSettings()));
    QCOMPARE(differing.size(), 1);
    QCOMPARE(differing[0].section(u'=', 0, 0), field);
}

// `infra` picks the layout, `box` names the box, and `line` is the exact output line that box
// adds.
void PrefWindowTest::eachBoxGuardsItsOwnHeaderLine_data() {
    QTest::addColumn<bool>("infra");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("line");
    QTest::newRow("Tekla TP") << false << "tekTP"
                              << "TP 12062023";
    QTest::newRow("Tekla PK") << false << "tekPK"
                              << "PK 0 0 0 0";
    QTest::newRow("Tekla LA") << false << "tekLA"
                              << "LA ";
    QTest::newRow("Tekla NN") << false << "tekNN"
                              << "NN 60";
    QTest::newRow("Infra FO") << true << "infFO"
                              << "FO 2.2 Vornu-Viewer 2";
    QTest::newRow("Infra OM") << true << "infOM"
                              << "OM -";
    QTest::newRow("Infra OR") << true << "infOR"
                              << "OR -";
    QTest::newRow("Infra PK") << true << "infPK"
                              << "PK - - - -";
    QTest::newRow("Infra LA") << true << "infLA"
                              << "LA  -";
    QTest::newRow("Infra GR") << true << "infGR"
                              << "GR  Vornu 14102014 Tamek";
}

// Every optional box of the chosen layout is turned on, and the built text must hold the row's
// line. Clicking the row's box turns it off, and the rebuilt text must equal the first build minus
// only that line, with the rest in the same order.
void PrefWindowTest::eachBoxGuardsItsOwnHeaderLine() {
    QFETCH(bool, infra);
    QFETCH(QString, box);
    QFETCH(QString, line);
    Preferences preferences;
    PrefWindow& window = prefWindow();
    // Every optional line of the layout on.
    window.tekinfButton(infra ? 1 : 0)->click();
    for (QCheckBox* option :
         {window.CheckTP(), window.CheckPK(), window.CheckLA(), window.CheckNN(), window.CheckiFO(),
          window.CheckiOM(), window.CheckiOR(), window.CheckiPK(), window.CheckiLA(),
          window.CheckiGR()})
        option->setChecked(true);
    const Kairaus record = weightSounding();
    const CodeTables tables = CodeTables::filled();
    const QStringList every =
        exporttext::teklaText(record, liveExportSettings(), tables)->split("\r\n");
    QVERIFY(every.contains(line));

    // The box is already checked, so its change, a click, turns it off.
    for (const SettingControl& setting : settingControls(window))
        if (setting.name == box)
            setting.change();
    QStringList expected = every;
    // `removeOne` drops only the first matching line, so a second identical line would still be
    // expected.
    expected.removeOne(line);
    QCOMPARE(exporttext::teklaText(record, liveExportSettings(), tables)->split("\r\n"), expected);
}

// Each row stores out-of-range or unreadable values for all three group keys, beside a valid
// `textNN`.
void PrefWindowTest::storedChoiceOutsideTheGroup_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("7") << QByteArray("tekinf=7\nvornuver=7\ninfKGKN=7\ntextNN=75\n");
    QTest::newRow("negative") << QByteArray("tekinf=-1\nvornuver=-1\ninfKGKN=-1\ntextNN=75\n");
    QTest::newRow("not a number") << QByteArray("tekinf=x\nvornuver=x\ninfKGKN=x\ntextNN=75\n");
}

// Each group falls back to its first button, and the layout reads as the first one.
void PrefWindowTest::storedChoiceOutsideTheGroup() {
    QFETCH(QByteArray, stored);
    Preferences preferences(stored);
    PrefWindow& window = prefWindow();
    QVERIFY(window.tekinfButton(0)->isChecked());
    QVERIFY(window.VirudEersion(0)->isChecked());
    QVERIFY(window.CheckKGKN(0)->isChecked());
    QCOMPARE(window.exportSettings().layout, ExportLayout::Tekla);
    QCOMPARE(window.TextNN()->text(), "75"); // the rest still loads
}

// Whatever height is stored, the window keeps 362. For example, "prefwin=10,20,300,500" gives
// 10,20,300,362, and a stored width of 40000 gives 32000.
void PrefWindowTest::storedFrameKeepsTheDesignedHeight_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QRect>("frame");
    QTest::newRow("taller") << QByteArray("prefwin=10,20,300,500\n") << QRect(10, 20, 300, 362);
    QTest::newRow("designed") << QByteArray("prefwin=40,50,228,362\n") << QRect(40, 50, 228, 362);
    QTest::newRow("two fields") << QByteArray("prefwin=30,40\n") << QRect(30, 40, 64, 362);
    QTest::newRow("too wide") << QByteArray("prefwin=0,0,40000,10\n") << QRect(0, 0, 32000, 362);
}

void PrefWindowTest::storedFrameKeepsTheDesignedHeight() {
    QFETCH(QByteArray, stored);
    QFETCH(QRect, frame);
    Preferences preferences(stored);
    PrefWindow& window = prefWindow();
    QCOMPARE(window.geometry(), frame);
    // Equal minimum and maximum sizes keep the user from resizing the window.
    QCOMPARE(window.minimumSize(), frame.size()); // not resizable
    QCOMPARE(window.maximumSize(), frame.size());
    // A shown window stores where it stands (the platform may have kept it on the screen).
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, 30000));
    const QString shownFrame = frameLine(window);
    // Only the width and height are checked after showing, since the platform may move the window.
    QVERIFY(shownFrame.endsWith(QStringLiteral(",%1,362").arg(frame.width())));
    window.close();
    // The closing stores the frame the window has while shown, not the one read from the file.
    QCOMPARE("prefwin=" + EasyPrefs::GetPrefString("prefwin", {}), shownFrame);
}

void PrefWindowTest::withoutStoredFrameThePlatformPlaces() {
    Preferences preferences("textNN=75\n");
    PrefWindow& window = prefWindow();
    QCOMPARE(window.TextNN()->text(), "75");
    // Without a stored frame the window is never moved in code, so `WA_Moved` stays unset and the
    // platform chooses its place.
    QVERIFY(!window.testAttribute(Qt::WA_Moved)); // not pinned to the screen's corner
    QCOMPARE(window.size(), QSize(228, 362));
}

void PrefWindowTest::neverShownWindowKeepsTheStoredFrame_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("frameAfter");
    // "absent" is the fallback given to `GetPrefString`, so this row expects no frame key to exist
    // after closing.
    QTest::newRow("none stored") << QByteArray("textNN=60\n") << "absent";
    QTest::newRow("stored") << QByteArray("prefwin=10,20,300,500\ntextNN=60\n") << "10,20,300,500";
}

void PrefWindowTest::neverShownWindowKeepsTheStoredFrame() {
    QFETCH(QByteArray, stored);
    QFETCH(QString, frameAfter);
    Preferences preferences(stored);
    prefWindow().TextNN()->setText("75");
    // A window that was never shown has no frame of its own. The stored frame, or its absence, is
    // kept, while the changed text is still written.
    closePrefWindow(); // as the program quits, the window never shown
    QCOMPARE(EasyPrefs::GetPrefString("prefwin", "absent"), frameAfter);
    QVERIFY(QString::fromUtf8(preferences.file()).contains("textNN=75\n"));
}

// Checks a fixed-size, non-modal tool window with close and minimize hints but no maximize, three
// tabs starting on the first, and a tab widget filling the window.
void PrefWindowTest::windowKind() {
    Preferences preferences;
    PrefWindow& window = prefWindow();
    QCOMPARE(window.windowTitle(), "Config");
    QCOMPARE(window.size(), QSize(228, 362));
    QCOMPARE(window.minimumSize(), QSize(228, 362));
    QCOMPARE(window.maximumSize(), QSize(228, 362));
    const Qt::WindowFlags flags = window.windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!window.isModal());

    QTabWidget* tabs = window.Tabs();
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(0), "Config");
    QCOMPARE(tabs->tabText(1), "Tekla");
    QCOMPARE(tabs->tabText(2), "Infra");
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->geometry(), QRect(0, 0, 228, 362));

    // The save-folder choice is kept but never shown.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, 30000));
    QVERIFY(!window.CheckSaveTo()->isVisible());
    QVERIFY(!window.CanvasFolderButton()->isVisible());
    QVERIFY(!window.savePath()->isVisible());
    QCOMPARE(window.CanvasFolderButton()->focusPolicy(), Qt::NoFocus);
}

// The translation must be loaded, and a known translated caption is checked first, so each later
// caption comparison is made against translated text.
void PrefWindowTest::captionsInTheSystemLanguage() {
    FinnishTranslation finnish;
    QVERIFY(finnish.loaded);
    Preferences preferences;
    const PrefWindow& window = prefWindow();
    QCOMPARE(Kielet::loc_device(), "Laite");

    QCOMPARE(window.windowTitle(), Kielet::loc_config());
    QCOMPARE(window.Tabs()->tabText(0), Kielet::loc_config());
    QCOMPARE(window.Tabs()->tabText(1), Kielet::loc_tekla());
    QCOMPARE(window.Tabs()->tabText(2), Kielet::loc_infra());
    const QList<std::pair<QString, QString>> shownAndLocalised{
        {window.RodWeightLabel()->text(), Kielet::loc_tangonpaino()},
        {window.RodWeightUnit()->text(), Kielet::loc_tangonpaino1()},
        {window.ConeAreaLabel()->text(), Kielet::loc_karjenpintaala()},
        {window.ConeAreaUnit()->text(), Kielet::loc_karjenpintaala1()},
        {window.DeviceBox()->title(), Kielet::loc_device()},
        {window.VirudEersion(0)->text(), Kielet::loc_vornu2()},
        {window.VirudEersion(1)->text(), Kielet::loc_vornu1()},
        {window.tekinfButton(0)->text(), Kielet::loc_tekla()},
        {window.tekinfButton(1)->text(), Kielet::loc_infra()},
        {window.CheckSaveTo()->text(), Kielet::loc_teklatofolder()},
        {window.CheckKN()->text(), Kielet::loc_joskn()},
        {window.HalfTurnLabel()->text(), Kielet::loc_painokairaniskut()},
        {window.CheckHM()->text(), Kielet::loc_hmennensyvyytta()},
        {window.CheckTarkka()->text(), Kielet::loc_tarkkapainokaira()},
        {window.CheckiHM()->text(), Kielet::loc_hmennensyvyytta()},
        {window.CoordinateSystemLabel()->text(), Kielet::loc_koordinaattijarjestelma()},
        {window.HeightSystemLabel()->text(), Kielet::loc_korkeusjarjestelma()},
    };
    for (const auto& [shown, localised] : shownAndLocalised)
        QCOMPARE(shown, localised);
    // The design's fixed texts are the same in every language.
    QCOMPARE(window.FileFormatBox()->title(), "Tiedostomuoto");
    QCOMPARE(window.CheckNN()->text(), "NN =");
    QCOMPARE(window.ForceUnitLabel()->text(), "PA voima:");
}

// Each row gives a tab, a control name, and the control's designed rectangle in window
// coordinates.
void PrefWindowTest::controlsAtTheirDesignedPlaces_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("design");
    QTest::newRow("rod weight") << 0 << "TextTanko" << QRect(123, 108, 45, 22);
    QTest::newRow("cone area unit") << 0 << "ConeAreaUnit" << QRect(172, 141, 50, 20);
    QTest::newRow("device group") << 0 << "DeviceBox" << QRect(11, 189, 200, 91);
    QTest::newRow("WiFi above") << 0 << "VirudEersion0" << QRect(24, 217, 167, 20);
    QTest::newRow("serial below") << 0 << "VirudEersion1" << QRect(24, 249, 167, 20);
    QTest::newRow("Tekla left") << 0 << "tekinfButton0" << QRect(21, 320, 72, 20);
    QTest::newRow("Infra right") << 0 << "tekinfButton1" << QRect(107, 320, 72, 20);
    QTest::newRow("TP") << 1 << "CheckTP" << QRect(20, 38, 100, 20);
    QTest::newRow("NN value") << 1 << "TextNN" << QRect(139, 103, 49, 22);
    QTest::newRow("exact weight load") << 1 << "CheckTarkka" << QRect(20, 194, 188, 20);
    QTest::newRow("OM text") << 2 << "TextiOM" << QRect(81, 59, 127, 22);
    QTest::newRow("kg") << 2 << "CheckKGKN1" << QRect(158, 192, 39, 20);
    QTest::newRow("height system") << 2 << "HeightSystem" << QRect(20, 302, 188, 20);
}

// The window is shown and the row's tab selected so the control is visible. Its position is mapped
// into window coordinates, taking in the tab widget's offset, and compared with its size to the
// design.
void PrefWindowTest::controlsAtTheirDesignedPlaces() {
    QFETCH(int, tab);
    QFETCH(QString, control);
    QFETCH(QRect, design);
    Preferences preferences;
    PrefWindow& window = prefWindow();
    const QHash<QString, QWidget*> controls{{"TextTanko", window.TextTanko()},
                                            {"ConeAreaUnit", window.ConeAreaUnit()},
                                            {"DeviceBox", window.DeviceBox()},
                                            {"VirudEersion0", window.VirudEersion(0)},
                                            {"VirudEersion1", window.VirudEersion(1)},
                                            {"tekinfButton0", window.tekinfButton(0)},
                                            {"tekinfButton1", window.tekinfButton(1)},
                                            {"CheckTP", window.CheckTP()},
                                            {"TextNN", window.TextNN()},
                                            {"CheckTarkka", window.CheckTarkka()},
                                            {"TextiOM", window.TextiOM()},
                                            {"CheckKGKN1", window.CheckKGKN(1)},
                                            {"HeightSystem", window.HeightSystem()}};
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, 30000));
    window.Tabs()->setCurrentIndex(tab);
    QWidget* shown = controls.value(control);
    QVERIFY(shown->isVisible());
    QCOMPARE(QRect(shown->mapTo(&window, QPoint(0, 0)), shown->size()), design);
}

void PrefWindowTest::systemListsAcceptTypedText() {
    Preferences preferences;
    QComboBox* coordinates = prefWindow().CoordinateSystem();
    QCOMPARE(coordinates->count(), 8);
    QCOMPARE(coordinates->itemText(0), "HKI");
    QCOMPARE(coordinates->itemText(7), "ETRS-GK25");
    QCOMPARE(prefWindow().HeightSystem()->itemText(4), "N2000");
    // With no completer, typed text is not completed from the list items.
    QCOMPARE(coordinates->completer(), nullptr);

    coordinates->setFocus();
    QTest::keyClicks(coordinates, "KK");
    QCOMPARE(coordinates->currentText(), "KK"); // not completed to "KKJ2"
    // Return keeps the typed text as the current text without adding it as a list item.
    QTest::keyClick(coordinates, Qt::Key_Return);
    QCOMPARE(coordinates->count(), 8); // not added to the list
    QCOMPARE(liveExportSettings().coordinateSystem, "KK");

    // Rod weight and cone area take up to four digits.
    QLineEdit* rodWeight = prefWindow().TextTanko();
    rodWeight->clear();
    // The field keeps only digits, at most four. From "12a3.456", 'a' and '.' are rejected, '4'
    // makes "1234", and "56" would exceed four digits.
    QTest::keyClicks(rodWeight, "12a3.456");
    QCOMPARE(rodWeight->text(), "1234");
}

// The scripted chooser replaces the folder dialog while `chooserOverride` lives, so each click of
// the folder button asks it instead.
void PrefWindowTest::saveFolderChoice() {
    Preferences preferences;
    ScriptedFolderChooser chooser;
    seams::Override<FolderChooser> chooserOverride(chooser);
    PrefWindow& window = prefWindow();
    FolderButton* button = window.CanvasFolderButton();

    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // Checking the box fills in the desktop folder, with native separators, as both text and
    // tooltip. The button's tooltip shows only the folder's last name.
    window.CheckSaveTo()->setChecked(true);
    QCOMPARE(window.savePath()->text(), QDir::toNativeSeparators(desktop));
    QCOMPARE(window.savePath()->toolTip(), QDir::toNativeSeparators(desktop));
    QCOMPARE(button->toolTip(), QFileInfo(desktop).fileName());

    chooser.answer = preferences.seams.folders.root() + "/Vienti";
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(chooser.asked, 1);
    QCOMPARE(window.savePath()->text(), QDir::toNativeSeparators(chooser.answer));
    QCOMPARE(button->toolTip(), "Vienti");

    // An empty answer counts as a cancel: the chooser is still asked, but the path and tooltips
    // stay as they were.
    chooser.answer.clear(); // cancelled: nothing changes
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(chooser.asked, 2);
    QCOMPARE(button->toolTip(), "Vienti");

    // Unchecking the box clears the path and all three tooltips.
    window.CheckSaveTo()->setChecked(false);
    QCOMPARE(window.savePath()->text(), QString());
    QCOMPARE(window.savePath()->toolTip(), QString());
    QCOMPARE(button->toolTip(), QString());
}

void PrefWindowTest::failedWriteIsReported_data() {
    // The two rows cover the user's close and the program's quit, which both write the file.
    QTest::addColumn<bool>("quitting");
    QTest::newRow("closed by the user") << false;
    QTest::newRow("program quits") << true;
}

void PrefWindowTest::failedWriteIsReported() {
    QFETCH(bool, quitting);
    const QByteArray before = "textNN=60\n";
    Preferences preferences(before);
    prefWindow().TextNN()->setText("75");
    {
        // The limit lives only for the inner block, so it applies just to the write made by the
        // closing.
        const FileSizeLimit limit(before.size() + 10);
        if (quitting)
            closePrefWindow();
        else
            prefWindow().close();
    }
    QCOMPARE(preferences.file(), before); // the write failed and left the file whole
    // A single message is shown, naming the preferences file with native separators.
    QCOMPARE(preferences.seams.messages.shown,
             QStringList{"Error accessing file\n" +
                         QDir::toNativeSeparators(EasyPrefs::prefFilePath())});
    // The failed write leaves the changed value in the in-memory store.
    QCOMPARE(EasyPrefs::GetPrefString("textNN", {}), "75"); // still in memory
}

// QTEST_MAIN supplies `main()`, which creates the application and runs every test slot. The moc
// include is needed because the `Q_OBJECT` class is declared in this .cpp file.
QTEST_MAIN(PrefWindowTest)
#include "tst_prefwindow.moc"
