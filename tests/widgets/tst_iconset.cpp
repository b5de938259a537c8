/*
 * Tests the icons functions, each of which returns a named picture from the compiled vornu_icons
 * resources. A picture that loaded once is kept, and later calls, as well as icons::named, return
 * it with the same cache key. A picture that failed to load is tried again on the next call. The
 * first test removes and then restores the resources to show both rules, and it relies on running
 * before anything else has loaded save.
 */
#include "widgets/iconset.h"

#include <QSet>
#include <QTest>

#include <functional>

// The resource functions are declared at file scope, outside any namespace.
static void removeIconResources() {
    // Unregisters the compiled resource data, so resource paths stop resolving until
    // restoreIconResources registers it again.
    Q_CLEANUP_RESOURCE(vornu_icons);
}

static void restoreIconResources() {
    Q_INIT_RESOURCE(vornu_icons);
}

using Accessor = std::function<QPixmap()>;
// Registering the function type lets accessors travel in a test data column.
Q_DECLARE_METATYPE(Accessor)

// The named pictures load from the resources once and are shared by every caller.
class IconSetTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs first, while no picture has been loaded yet.
    void aPictureIsKeptAndAMissingOneTriedAgain() {
        const QPixmap first = icons::refresh();
        QVERIFY(!first.isNull());

        removeIconResources();
        // refresh was loaded above, so it comes back from the cache even with the resources gone.
        const QPixmap kept = icons::refresh();
        const QPixmap missing = icons::save();
        const QPixmap missingAgain = icons::save();
        restoreIconResources();

        QCOMPARE(kept.cacheKey(), first.cacheKey());
        QVERIFY(missing.isNull());
        QVERIFY(missingAgain.isNull());
        // Once the resources are restored, save loads, so the earlier failures were not
        // remembered. The two calls that follow then share one cache key.
        QVERIFY(!icons::save().isNull());
        QCOMPARE(icons::save().cacheKey(), icons::save().cacheKey());
    }

    void everyNamedPictureLoads_data() {
        QTest::addColumn<Accessor>("accessor");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");

        const QSize toolbar(48, 48);
        const QSize folderRow(48, 48);
        const QSize pointRow(32, 32);
        const QSize mark(24, 24);
        const QSize light(16, 16);
        auto row = [](const char* name, Accessor accessor, QSize size) {
            QTest::newRow(name) << accessor << QString::fromLatin1(name) << size;
        };
        row("browse", icons::browse, toolbar);
        row("close", icons::close, toolbar);
        row("delete", icons::delete_, toolbar);
        row("download", icons::download, mark);
        row("import", icons::import, toolbar);
        row("export", icons::export_, toolbar);
        row("folder", icons::folder, mark);
        row("info", icons::info, toolbar);
        row("job", icons::job, pointRow);
        row("job2", icons::job2, pointRow);
        row("open", icons::open, toolbar);
        row("print", icons::print, toolbar);
        row("read", icons::read, toolbar);
        row("refresh", icons::refresh, toolbar);
        row("save", icons::save, toolbar);
        row("settings", icons::settings, toolbar);
        row("upload", icons::upload, mark);
        row("zoom1", icons::zoom1, toolbar);
        row("zoomin", icons::zoomin, toolbar);
        row("zoomout", icons::zoomout, toolbar);
        row("folderclose", icons::folderclose, folderRow);
        row("foldercloseearth", icons::foldercloseearth, folderRow);
        row("folderopen", icons::folderopen, folderRow);
        row("folderopenearth", icons::folderopenearth, folderRow);
        row("GreenLED", icons::GreenLED, light);
        row("RedLED", icons::RedLED, light);
        row("selectall", icons::selectall, toolbar);
        row("Star", icons::Star, light);
    }

    void everyNamedPictureLoads() {
        QFETCH(Accessor, accessor);
        QFETCH(QString, name);
        QFETCH(QSize, size);

        const QPixmap picture = accessor();
        QVERIFY(!picture.isNull());
        // Sizes are compared in device-independent pixels, so a high-density screen does not
        // change them.
        QCOMPARE(picture.deviceIndependentSize().toSize(), size);
        QCOMPARE(accessor().cacheKey(), picture.cacheKey());
        QCOMPARE(icons::named(name).cacheKey(), picture.cacheKey());
        // The keys collect in the member set across rows, since QTest runs the slots in
        // declaration order on one test object.
        QVERIFY(pictures.insert(picture.cacheKey()) != pictures.end());
    }

    // 28 names are listed above, so 28 distinct keys mean no two names share a picture.
    void everyNameHasItsOwnPicture() { QCOMPARE(pictures.size(), 28); }

    void namesKeepTheirCapitals() {
        QVERIFY(!icons::named(QStringLiteral("GreenLED")).isNull());
        // Lookup by name is case-sensitive.
        QVERIFY(icons::named(QStringLiteral("greenled")).isNull());
    }

    void theApplicationIconLoads() { QVERIFY(!icons::application().isNull()); }

private:
    QSet<qint64> pictures;
};

QTEST_MAIN(IconSetTest)
#include "tst_iconset.moc"
