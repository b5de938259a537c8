/*
 * Tests CustomCanvas, a ring that fills a sector in proportion to CurrentSegment out of
 * NoOfSegments. setCurrentSegment stores the value and recomputes the sweep that percentage
 * returns. sectorPolygon and captionAt are static helpers that the tests call directly. Painting
 * goes through one buffer shared by all canvases, sized to the widget times the scale factor.
 * Painting tests pin the scale through a seam override and sample pixels of a grabbed image for
 * ring colour, track grey or background.
 */
#include "core/seams.h"
#include "fixedscale.h"
#include "widgets/customcanvas.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <limits>

namespace {

// The ring colour set on each painted canvas. isRingColour compares exactly, so blended edge
// pixels do not match it.
const QColor ringBlue(0x02, 0x80, 0xE4);

QImage paintRing(CustomCanvas& ring) {
    return ring.grab().toImage();
}

bool isRingColour(QRgb pixel) {
    return pixel == ringBlue.rgb();
}

bool isTrack(QRgb pixel) {
    return pixel == QColor(0xAAAAAA).rgb();
}

} // namespace

// The ring's filled segments, its sector at every scale, and its off-screen picture.
class RingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void settingTheFilledSegments_data() {
        QTest::addColumn<qint64>("segments");
        QTest::addColumn<QList<qint64>>("sets");
        QTest::addColumn<qint64>("current");
        QTest::addColumn<double>("sweep");

        using List = QList<qint64>;
        QTest::newRow("half") << qint64(100) << List{50} << qint64(50) << 3.14159;
        QTest::newRow("all") << qint64(100) << List{100} << qint64(100) << 6.28318;
        // 101 is above the count of 100, so the stored value becomes 0. The sweep stays at the 25
        // of 100 set before, which is 6.28318 / 4.
        QTest::newRow("above the count stores 0 and keeps the sweep")
            << qint64(100) << List{25, 101} << qint64(0) << 6.28318 / 4;
        // Setting 0 likewise stores 0 and leaves the sweep of 4 of 8 in place.
        QTest::newRow("0 keeps the sweep") << qint64(8) << List{4, 0} << qint64(0) << 3.14159;
        // With no segments the sweep stays 0. 50 is above the count of 0, so 0 is stored.
        QTest::newRow("no segments yet") << qint64(0) << List{50} << qint64(0) << 0.0;
        // A negative value with no segments is stored as given, and the sweep is still 0.
        QTest::newRow("negative of no segments") << qint64(0) << List{-5} << qint64(-5) << 0.0;
    }

    void settingTheFilledSegments() {
        QFETCH(qint64, segments);
        QFETCH(QList<qint64>, sets);
        QFETCH(qint64, current);
        QFETCH(double, sweep);

        CustomCanvas ring;
        ring.NoOfSegments = segments;
        for (qint64 value : sets)
            ring.setCurrentSegment(value);
        QCOMPARE(ring.CurrentSegment(), current);
        QVERIFY2(qAbs(ring.percentage() - sweep) < 1e-5,
                 qPrintable(QString::number(ring.percentage())));
    }

    void aNewCountNeedsTheSegmentsSetAgain() {
        CustomCanvas ring;
        ring.NoOfSegments = 100;
        ring.setCurrentSegment(50);
        // Changing NoOfSegments alone keeps the sweep of 50 of 100; only the next
        // setCurrentSegment uses the new count.
        ring.NoOfSegments = 200;
        QCOMPARE(ring.percentage(), 50.0 / 100 * CustomCanvas::fullSweep);
        ring.setCurrentSegment(50);
        QCOMPARE(ring.percentage(), 50.0 / 200 * CustomCanvas::fullSweep);
    }

    void sectorGeometry_data() {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QPolygon>("expected");

        // The vertices scale with the factor, so scale 2 roughly doubles each coordinate, with
        // rounding leaving some one off, such as 112 becoming 225.
        QTest::newRow("scale 1") << 1.0
                                 << QPolygon({QPoint(40, 40), QPoint(40, -40), QPoint(107, -3),
                                              QPoint(112, 73), QPoint(51, 119), QPoint(-20, 92),
                                              QPoint(40, 119)});
        QTest::newRow("scale 2") << 2.0
                                 << QPolygon({QPoint(80, 80), QPoint(80, -80), QPoint(214, -6),
                                              QPoint(225, 146), QPoint(102, 238), QPoint(-41, 184),
                                              QPoint(80, 239)});
    }

    void sectorGeometry() {
        QFETCH(double, scale);
        QFETCH(QPolygon, expected);
        QCOMPARE(CustomCanvas::sectorPolygon(QSize(80, 80), scale, 50.0 / 100 * 6.28318), expected);
    }

    void anOutOfRangeSweepStaysBounded_data() {
        QTest::addColumn<double>("sweep");
        QTest::addColumn<int>("vertices");

        // Huge and infinite sweeps give the same 10 vertices, and negative or NaN sweeps give 4,
        // so the polygon never grows with the size of the sweep.
        QTest::newRow("huge") << 5.8e19 << 10;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 10;
        QTest::newRow("negative") << -628.0 << 4;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 4;
    }

    void anOutOfRangeSweepStaysBounded() {
        QFETCH(double, sweep);
        QFETCH(int, vertices);
        QCOMPARE(CustomCanvas::sectorPolygon(QSize(80, 80), 1, sweep).size(), vertices);
    }

    void negativeCountsPaintABoundedRing() {
        CustomCanvas ring;
        ring.resize(80, 80);
        ring.RingColor = ringBlue;
        ring.NoOfSegments = -1;
        // The lowest qint64 with a negative count must still paint in bounded time. The 5-second
        // limit and the pixel at (70, 40) check that painting finishes with a normal-looking ring.
        ring.setCurrentSegment(std::numeric_limits<qint64>::min());
        QElapsedTimer clock;
        clock.start();
        const QImage image = paintRing(ring);
        QVERIFY(clock.elapsed() < 5000);
        QVERIFY(isRingColour(image.pixel(70, 40)) || isTrack(image.pixel(70, 40)));
    }

    void paintsTheSector_data() {
        QTest::addColumn<double>("scale");
        QTest::addColumn<qint64>("segments");
        QTest::addColumn<qint64>("current");
        QTest::addColumn<bool>("rightFilled");
        QTest::addColumn<bool>("leftFilled");
        QTest::addColumn<bool>("seam");

        QTest::newRow("half at scale 1")
            << 1.0 << qint64(100) << qint64(50) << true << false << false;
        QTest::newRow("half at scale 2")
            << 2.0 << qint64(100) << qint64(50) << true << false << false;
        QTest::newRow("4 of 8") << 1.0 << qint64(8) << qint64(4) << true << false << false;
        // In a full ring, both sides and the seam pixel (39, 5), just left of the top, are in ring
        // colour.
        QTest::newRow("full") << 1.0 << qint64(100) << qint64(100) << true << true << true;
        // With no segments the sides show the track, yet the seam pixel is still in ring colour.
        QTest::newRow("nothing yet") << 1.0 << qint64(0) << qint64(0) << false << false << true;
    }

    void paintsTheSector() {
        QFETCH(double, scale);
        QFETCH(qint64, segments);
        QFETCH(qint64, current);
        QFETCH(bool, rightFilled);
        QFETCH(bool, leftFilled);
        QFETCH(bool, seam);

        // The override pins the scale for this test, so the shared buffer can be checked at
        // exactly 80 x 80 times the scale.
        FixedScale fixed(scale);
        seams::Override<ScaleFactor> scaleOverride(fixed);
        CustomCanvas ring;
        ring.resize(80, 80);
        ring.NoOfSegments = segments;
        ring.setCurrentSegment(current);
        ring.RingColor = ringBlue;

        const QImage image = paintRing(ring);
        QCOMPARE(CustomCanvas::sharedBuffer().size(), QSize(80, 80) * scale);
        const QRgb right = image.pixel(70, 40);
        const QRgb left = image.pixel(10, 40);
        QVERIFY(rightFilled ? isRingColour(right) : isTrack(right));
        QVERIFY(leftFilled ? isRingColour(left) : isTrack(left));
        // The corners and the centre are not painted.
        QCOMPARE(qAlpha(image.pixel(1, 1)), qAlpha(ring.palette().window().color().rgba()));
        QVERIFY(!isTrack(image.pixel(40, 30)) && !isRingColour(image.pixel(40, 30)));
        if (!leftFilled)
            QCOMPARE(isRingColour(image.pixel(39, 5)), seam);
    }

    void theCaptionIsTheSegmentCount() {
        // 50 of 100 at 80 points: text size 13.333333, baseline at y = 45.
        const float textSize = 80 / 6.0f;
        // One more in the third argument moves the caption one pixel left, while the baseline
        // stays at 45.
        QCOMPARE(CustomCanvas::captionAt(80, 80, 20, textSize), QPoint(32, 45));
        QCOMPARE(CustomCanvas::captionAt(80, 80, 21, textSize), QPoint(31, 45));

        CustomCanvas ring;
        ring.resize(80, 80);
        ring.RingColor = ringBlue;
        ring.NoOfSegments = 8;
        ring.setCurrentSegment(4);
        const QImage image = paintRing(ring);
        // Pixels with blue above 0xA0 and red below 0x80 count as caption ink, which ringBlue
        // (0x02, 0x80, 0xE4) passes. More than 10 of them show that the count was drawn.
        int inked = 0;
        for (int x = 25; x < 55; ++x)
            for (int y = 30; y < 46; ++y)
                inked += qBlue(image.pixel(x, y)) > 0xA0 && qRed(image.pixel(x, y)) < 0x80;
        QVERIFY(inked > 10);
    }

    void theBufferFollowsSizeAndScale() {
        FixedScale fixed(1);
        seams::Override<ScaleFactor> scaleOverride(fixed);
        CustomCanvas small;
        small.resize(80, 80);
        CustomCanvas large;
        large.resize(120, 60);

        paintRing(small);
        QCOMPARE(CustomCanvas::sharedBuffer().size(), QSize(80, 80));
        // One buffer serves every canvas, so painting the larger one resizes it to 120 x 60.
        paintRing(large);
        QCOMPARE(CustomCanvas::sharedBuffer().size(), QSize(120, 60));
        fixed.scale = 1.5;
        small.resize(81, 80);
        paintRing(small);
        // 81 x 1.5 = 121.5 gives 121, so the fractional pixel is dropped rather than rounded up.
        QCOMPARE(CustomCanvas::sharedBuffer().size(), QSize(121, 120));
    }

    void anEmptyRingPaintsNothing() {
        CustomCanvas ring;
        ring.resize(0, 80);
        // A paint at zero width must leave the shared state usable for the normal paint that
        // follows.
        ring.grab();
        ring.resize(80, 80);
        QVERIFY(!paintRing(ring).isNull());
    }

    void openRaisesOpen() {
        CustomCanvas ring;
        QSignalSpy opened(&ring, &CustomCanvas::Open);
        ring.open();
        QCOMPARE(opened.count(), 1);
    }
};

QTEST_MAIN(RingTest)
#include "tst_customcanvas.moc"
