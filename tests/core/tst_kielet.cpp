/*
 * Checks the texts of Kielet in three states: with no translation object alive, where each text
 * gives its built-in default, mostly English; while a FinnishTranslation lives, where texts and
 * soil-type rows come from the Finnish translation; and after that object is gone, where the
 * defaults must come back. The table allTexts pairs each text function with its name, so loops can
 * call every text and report a failing one by name. The set sameInFinnish lists the names whose
 * Finnish text must equal the default. Soil types are read through soilCode and soilName, which
 * fix the column passed to loc_maalaji.
 */
#include "core/kielet.h"
#include "core/soiltypenames.h"
#include "core/translation.h"
#include "finnishtranslation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSet>
#include <QTest>
#include <QTranslator>

namespace {

using TextOperation = QString (*)();

// Pairs a text function with its name as a C string, so QVERIFY2 can print the name on failure and
// sameInFinnish can be looked up by it.
struct NamedText {
    const char* name;
    TextOperation operation;
};

// Every general text operation.
const NamedText allTexts[] = {
    {"loc_20cm", &Kielet::loc_20cm},
    {"loc_aika", &Kielet::loc_aika},
    {"loc_alkusyvyys", &Kielet::loc_alkusyvyys},
    {"loc_all", &Kielet::loc_all},
    {"loc_aloitustieto", &Kielet::loc_aloitustieto},
    {"loc_bar", &Kielet::loc_bar},
    {"loc_browse", &Kielet::loc_browse},
    {"loc_close", &Kielet::loc_close},
    {"loc_config", &Kielet::loc_config},
    {"loc_connected", &Kielet::loc_connected},
    {"loc_connectvornuwifi", &Kielet::loc_connectvornuwifi},
    {"loc_dataimported", &Kielet::loc_dataimported},
    {"loc_date", &Kielet::loc_date},
    {"loc_delete", &Kielet::loc_delete},
    {"loc_device", &Kielet::loc_device},
    {"loc_devicenotfound", &Kielet::loc_devicenotfound},
    {"loc_download", &Kielet::loc_download},
    {"loc_drillingnotready", &Kielet::loc_drillingnotready},
    {"loc_emptycable", &Kielet::loc_emptycable},
    {"loc_erroraccessingfile", &Kielet::loc_erroraccessingfile},
    {"loc_export", &Kielet::loc_export},
    {"loc_graph", &Kielet::loc_graph},
    {"loc_hmennensyvyytta", &Kielet::loc_hmennensyvyytta},
    {"loc_huokospaine", &Kielet::loc_huokospaine},
    {"loc_huokospainelb", &Kielet::loc_huokospainelb},
    {"loc_huuhtelupaine", &Kielet::loc_huuhtelupaine},
    {"loc_info", &Kielet::loc_info},
    {"loc_infra", &Kielet::loc_infra},
    {"loc_iskut", &Kielet::loc_iskut},
    {"loc_jobnumber", &Kielet::loc_jobnumber},
    {"loc_jobpoint", &Kielet::loc_jobpoint},
    {"loc_joskn", &Kielet::loc_joskn},
    {"loc_karjenpintaala", &Kielet::loc_karjenpintaala},
    {"loc_karjenpintaala1", &Kielet::loc_karjenpintaala1},
    {"loc_karki", &Kielet::loc_karki},
    {"loc_karkilb", &Kielet::loc_karkilb},
    {"loc_kasittelija", &Kielet::loc_kasittelija},
    {"loc_kg", &Kielet::loc_kg},
    {"loc_kn", &Kielet::loc_kn},
    {"loc_kommentti", &Kielet::loc_kommentti},
    {"loc_koordinaattijarjestelma", &Kielet::loc_koordinaattijarjestelma},
    {"loc_korkeusjarjestelma", &Kielet::loc_korkeusjarjestelma},
    {"loc_lopetustieto", &Kielet::loc_lopetustieto},
    {"loc_m", &Kielet::loc_m},
    {"loc_machinenumber", &Kielet::loc_machinenumber},
    {"loc_new", &Kielet::loc_new},
    {"loc_nm1", &Kielet::loc_nm1},
    {"loc_nonewdata", &Kielet::loc_nonewdata},
    {"loc_nopeus", &Kielet::loc_nopeus},
    {"loc_notconnected", &Kielet::loc_notconnected},
    {"loc_open", &Kielet::loc_open},
    {"loc_painokairaniskut", &Kielet::loc_painokairaniskut},
    {"loc_pointnumber", &Kielet::loc_pointnumber},
    {"loc_poytakirja", &Kielet::loc_poytakirja},
    {"loc_print", &Kielet::loc_print},
    {"loc_projectname", &Kielet::loc_projectname},
    {"loc_puolikierros", &Kielet::loc_puolikierros},
    {"loc_pyoritys", &Kielet::loc_pyoritys},
    {"loc_read", &Kielet::loc_read},
    {"loc_readingdata", &Kielet::loc_readingdata},
    {"loc_recordsskipped", &Kielet::loc_recordsskipped},
    {"loc_refresh", &Kielet::loc_refresh},
    {"loc_rpm", &Kielet::loc_rpm},
    {"loc_s", &Kielet::loc_s},
    {"loc_s20cm", &Kielet::loc_s20cm},
    {"loc_save", &Kielet::loc_save},
    {"loc_saved", &Kielet::loc_saved},
    {"loc_searchingdevice", &Kielet::loc_searchingdevice},
    {"loc_selectall", &Kielet::loc_selectall},
    {"loc_show", &Kielet::loc_show},
    {"loc_syvyys", &Kielet::loc_syvyys},
    {"loc_syvyysm", &Kielet::loc_syvyysm},
    {"loc_tangonpaino", &Kielet::loc_tangonpaino},
    {"loc_tangonpaino1", &Kielet::loc_tangonpaino1},
    {"loc_tarkastaja", &Kielet::loc_tarkastaja},
    {"loc_tarkkapainokaira", &Kielet::loc_tarkkapainokaira},
    {"loc_tekla", &Kielet::loc_tekla},
    {"loc_teklatofolder", &Kielet::loc_teklatofolder},
    {"loc_user", &Kielet::loc_user},
    {"loc_vaanto", &Kielet::loc_vaanto},
    {"loc_vaippavastus", &Kielet::loc_vaippavastus},
    {"loc_vaippavastuslb", &Kielet::loc_vaippavastuslb},
    {"loc_voima", &Kielet::loc_voima},
    {"loc_vornu1", &Kielet::loc_vornu1},
    {"loc_vornu2", &Kielet::loc_vornu2},
    {"loc_wingmemory", &Kielet::loc_wingmemory},
    {"loc_xaxel", &Kielet::loc_xaxel},
    {"loc_xcoord", &Kielet::loc_xcoord},
    {"loc_ycoord", &Kielet::loc_ycoord},
    {"loc_youreallywanttodeleteselecteddrillings",
     &Kielet::loc_youreallywanttodeleteselecteddrillings},
    {"loc_zcoord", &Kielet::loc_zcoord},
    {"loc_zoom", &Kielet::loc_zoom},
    {"loc_zoomin", &Kielet::loc_zoomin},
    {"loc_zoomout", &Kielet::loc_zoomout},
    {"loc_maalaji", &Kielet::loc_maalaji},
};

// Units, product names and the texts that are Finnish already read the same in Finnish.
const QSet<QString> sameInFinnish = {
    "loc_bar",
    "loc_infra",
    "loc_kg",
    "loc_kn",
    "loc_karjenpintaala1",
    "loc_m",
    "loc_nm1",
    "loc_painokairaniskut",
    "loc_s",
    "loc_s20cm",
    "loc_tangonpaino",
    "loc_tangonpaino1",
    "loc_tarkkapainokaira",
    "loc_tekla",
    "loc_vornu2",
};

// Reads the code column of a soil-type row; rows outside the table are expected to give empty
// text.
QString soilCode(int row) {
    return Kielet::loc_maalaji(row, Kielet::SoilColumn::code);
}
QString soilName(int row) {
    return Kielet::loc_maalaji(row, Kielet::SoilColumn::name);
}

} // namespace

// Lets a plain function pointer travel through a QTest data column, as
// oddDefaultsComeBackExactly_data needs.
Q_DECLARE_METATYPE(TextOperation)

class KieletTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void oddDefaultsComeBackExactly_data();
    void oddDefaultsComeBackExactly();
    void soilTypeDefaults();
    void soilRowOutsideTheTableIsEmpty();
    void onlyFinnishHasATranslation();
    void finnishServesEveryText();
    void finnishSoilTypes();
    void untranslatedTextsFallBackToDefaults();
};

// Each row holds a default that is easy to change by accident: an empty text, a non-ASCII
// character, an underscore marking where a two-line axis title breaks, trailing punctuation, inner
// blanks or a Finnish default. Each must come back character for character.
void KieletTest::oddDefaultsComeBackExactly_data() {
    QTest::addColumn<TextOperation>("operation");
    QTest::addColumn<QString>("expected");

    // A null QString is expected, and it compares equal to an empty one, so any non-empty default
    // fails this row.
    QTest::newRow("empty unit") << &Kielet::loc_20cm << QString();
    QTest::newRow("superscript two") << &Kielet::loc_karjenpintaala1 << QStringLiteral("cm\u00B2");
    // Only the underscore marks the break; the blank before "water" stays a blank on the first
    // line.
    QTest::newRow("pore pressure line break")
        << &Kielet::loc_huokospainelb << QStringLiteral("Pore water_pressure");
    QTest::newRow("cone line break") << &Kielet::loc_karkilb << QStringLiteral("Cone_friction");
    QTest::newRow("skin line break")
        << &Kielet::loc_vaippavastuslb << QStringLiteral("Skin_friction");
    QTest::newRow("three full stops")
        << &Kielet::loc_readingdata << QStringLiteral("Reading data...");
    QTest::newRow("blanks round the slash")
        << &Kielet::loc_jobpoint << QStringLiteral("Jobs / Points");
    QTest::newRow("ends in greater-than") << &Kielet::loc_joskn << QStringLiteral("If kN >");
    QTest::newRow("misspelt coordinate") << &Kielet::loc_xcoord << QStringLiteral("X-coodinate:");
    QTest::newRow("key with umlauts") << &Kielet::loc_vaanto << QStringLiteral("Torque");
    // This default is already Finnish text, and its name is also in sameInFinnish, so the Finnish
    // translation must return the very same text.
    QTest::newRow("Finnish default") << &Kielet::loc_tangonpaino << QStringLiteral("Tangonpaino:");
    QTest::newRow("unsaved sounding")
        << &Kielet::loc_drillingnotready
        << QStringLiteral("The sounding is not complete and was not saved.");
    QTest::newRow("skipped records")
        << &Kielet::loc_recordsskipped
        << QStringLiteral("Some incomplete records were not imported.");
}

// Runs with no FinnishTranslation alive, because the other tests create theirs as locals, so the
// call gives the default text.
void KieletTest::oddDefaultsComeBackExactly() {
    QFETCH(TextOperation, operation);
    QFETCH(QString, expected);
    QCOMPARE(operation(), expected);
}

// The call without arguments gives the column heading; with a row and a column it gives one cell
// of the soil-type table.
void KieletTest::soilTypeDefaults() {
    QCOMPARE(Kielet::loc_maalaji(), QStringLiteral("Soil type"));
    QCOMPARE(soilName(0), QStringLiteral("Not selected"));
    QCOMPARE(soilName(7), QStringLiteral("Sand"));
    QCOMPARE(soilName(56), QStringLiteral("Concrete"));
    // Only gravel has a code text of its own; the last three rows have no text at all.
    QCOMPARE(soilCode(1), QStringLiteral("Gr"));
    // The row number is the failure message, so a wrongly filled code names its row; the name
    // check expects text for every row below namedSoilTypeRows and none from there to
    // soilTypeRows.
    for (int row = 0; row < Kielet::soilTypeRows; ++row) {
        if (row != 1)
            QVERIFY2(soilCode(row).isEmpty(), qPrintable(QString::number(row)));
        QCOMPARE(soilName(row).isEmpty(), row >= Kielet::namedSoilTypeRows);
    }
}

// Checks both sides of the table: just below row zero, the first row past the end and a row far
// beyond it, each empty in both columns.
void KieletTest::soilRowOutsideTheTableIsEmpty() {
    for (int row : {-1, Kielet::soilTypeRows, 99}) {
        QVERIFY(soilCode(row).isEmpty());
        QVERIFY(soilName(row).isEmpty());
    }
}

// One translator object is given three locales in turn; only Finnish for Finland must load, and
// English and Swedish, even Swedish for Finland, must report failure.
void KieletTest::onlyFinnishHasATranslation() {
    QTranslator translator;
    QVERIFY(loadTranslation(translator, QLocale(QLocale::Finnish, QLocale::Finland)));
    QVERIFY(!loadTranslation(translator, QLocale(QLocale::English, QLocale::UnitedStates)));
    QVERIFY(!loadTranslation(translator, QLocale(QLocale::Swedish, QLocale::Finland)));
}

// The defaults must be recorded before the FinnishTranslation is made, or the map would hold
// Finnish texts and every comparison would be against itself.
void KieletTest::finnishServesEveryText() {
    QHash<QString, QString> english;
    for (const NamedText& text : allTexts)
        english.insert(text.name, text.operation());

    FinnishTranslation finnish;
    QVERIFY(finnish.loaded);
    for (const NamedText& text : allTexts) {
        const QString translatedText = text.operation();
        // Even texts whose default is empty, such as loc_20cm, must have Finnish text; a new entry
        // in allTexts must also be placed in sameInFinnish or not, because every other text must
        // differ from its default.
        QVERIFY2(!translatedText.isEmpty(), text.name);
        if (sameInFinnish.contains(text.name))
            QCOMPARE(translatedText, english.value(text.name));
        else
            QVERIFY2(translatedText != english.value(text.name), text.name);
    }
    // Spot checks that the texts really are Finnish, not just different; the first also checks
    // that umlauts survive the translation.
    QCOMPARE(Kielet::loc_vaanto(), QStringLiteral("Vääntö"));
    QCOMPARE(Kielet::loc_save(), QStringLiteral("Tallenna"));
    // The chart still finds exactly one line break in each two-line axis title.
    for (TextOperation lineBroken :
         {&Kielet::loc_huokospainelb, &Kielet::loc_karkilb, &Kielet::loc_vaippavastuslb})
        QCOMPARE(lineBroken().count(u'_'), 1);
}

// Builds its own FinnishTranslation, so it does not depend on the order in which the tests run.
void KieletTest::finnishSoilTypes() {
    FinnishTranslation finnish;
    QVERIFY(finnish.loaded);
    QCOMPARE(Kielet::loc_maalaji(), QStringLiteral("Maalaji"));
    QCOMPARE(soilCode(1), QStringLiteral("Sr"));
    QCOMPARE(soilName(1), QStringLiteral("Sora"));
    // A row near the middle of the table has a Finnish code of four letters, though its default
    // code is empty.
    QCOMPARE(soilCode(17), QStringLiteral("HkMr"));
    QCOMPARE(soilCode(45), QStringLiteral("Ta"));
    QCOMPARE(soilName(45), QStringLiteral("Täyttö"));
    // Every offered soil type has a Finnish name; the three spare rows stay empty.
    for (int row = 0; row < Kielet::soilTypeRows; ++row)
        QCOMPARE(soilName(row).isEmpty(), row >= Kielet::namedSoilTypeRows);
}

// The inner block bounds the life of the FinnishTranslation: its destructor at the closing brace
// must restore every default checked after it.
void KieletTest::untranslatedTextsFallBackToDefaults() {
    {
        FinnishTranslation finnish;
        QVERIFY(finnish.loaded);
        // A soil type without an established abbreviation keeps the empty code text.
        QCOMPARE(soilCode(3), QString());
        // Row 58 has no name even with the translation loaded.
        QCOMPARE(soilName(58), QString());
    }
    // With the translation gone the defaults are back.
    QCOMPARE(Kielet::loc_save(), QStringLiteral("Save"));
    // Gravel's code goes back from the Finnish "Sr" to the default "Gr", so soil rows are restored
    // along with the plain texts.
    QCOMPARE(soilCode(1), QStringLiteral("Gr"));
    QCOMPARE(Kielet::loc_vaanto(), QStringLiteral("Torque"));
}

// Creates a QCoreApplication without a GUI and runs the private slots in the order they are
// declared.
QTEST_GUILESS_MAIN(KieletTest)
#include "tst_kielet.moc"
