/*
 * Checks that Anchors, given a container and the size its layout was designed for, moves or
 * stretches each placed control as the container is resized, so that every locked edge keeps its
 * designed distance from the matching container edge. Each test places controls with place,
 * resizes the container and compares the widget geometry. Some tests also read or replace the
 * stored rectangle through geometry and setGeometry. The rows show three rules: a stored rectangle
 * may go negative while the widget is clamped at zero width, an unsized container counts as
 * designed, and a deleted control is dropped.
 */
#include "widgets/anchors.h"

#include <QTest>
#include <QWidget>

// The controls of a window keep their locked edges as the window is resized.
class AnchorsTest : public QObject {
    Q_OBJECT

private:
    // The designed rectangle leaves 664 - 212 - 240 = 212 pixels to the right and 522 - 32 - 484 =
    // 6 below, and each expected rectangle below keeps those margins for the edges it locks.
    static constexpr QSize design{664, 522};
    static constexpr QRect designRect{212, 32, 240, 484};

private Q_SLOTS:
    void followsLockedEdges_data() {
        QTest::addColumn<int>("locks");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("expected");

        const int all = Anchors::Left | Anchors::Top | Anchors::Right | Anchors::Bottom;
        QTest::newRow("designed size") << all << design << designRect;
        // With both sides of each axis locked the control stretches: width 800 - 212 - 212 = 376
        // and height 600 - 32 - 6 = 562.
        QTest::newRow("all four locks stretch")
            << all << QSize(800, 600) << QRect(212, 32, 376, 562);
        QTest::newRow("left and top stay")
            << int(Anchors::Left | Anchors::Top) << QSize(800, 600) << designRect;
        // With only the far edges locked the size stays and the control moves: x = 800 - 212 - 240
        // = 348 and y = 600 - 6 - 484 = 110.
        QTest::newRow("right and bottom move") << int(Anchors::Right | Anchors::Bottom)
                                               << QSize(800, 600) << QRect(348, 110, 240, 484);
        // With neither left nor right locked, the control keeps its designed x in the wider
        // window.
        QTest::newRow("top only stays") << int(Anchors::Top) << QSize(800, 600) << designRect;
        QTest::newRow("top and right move right")
            << int(Anchors::Top | Anchors::Right) << QSize(700, 400) << QRect(248, 32, 240, 484);
        QTest::newRow("left right and bottom")
            << int(Anchors::Left | Anchors::Right | Anchors::Bottom) << QSize(600, 500)
            << QRect(212, 10, 176, 484);
        // At 400 x 300 the width would be 400 - 424 = -24, so the widget is clamped to 0, while
        // the height 300 - 38 = 262 still fits.
        QTest::newRow("smaller than the design clamps at zero")
            << all << QSize(400, 300) << QRect(212, 32, 0, 262);
    }

    void followsLockedEdges() {
        QFETCH(int, locks);
        QFETCH(QSize, size);
        QFETCH(QRect, expected);

        // The window is resized while still hidden and only shown afterwards, and the comparison
        // expects the control to have moved by then.
        QWidget window;
        window.resize(design);
        auto* control = new QWidget(&window);
        auto* anchors = new Anchors(&window, design);
        anchors->place(control, designRect, Anchors::Locks(locks));
        window.resize(size);
        window.show();

        QCOMPARE(control->geometry(), expected);
    }

    void shrinkingAndGrowingAgainRestoresTheDesign() {
        QWidget window;
        window.resize(design);
        auto* control = new QWidget(&window);
        auto* anchors = new Anchors(&window, design);
        const Anchors::Locks stretch = Anchors::Left | Anchors::Top | Anchors::Right;
        anchors->place(control, designRect, stretch);
        window.show();

        window.resize(300, 522);
        QCOMPARE(control->width(), 0);
        // The stored rectangle is not clamped: 300 is 364 narrower than the design, which gives
        // 240 - 364 = -124. That is why growing back restores the designed width of 240 exactly.
        QCOMPARE(anchors->geometry(control).width(), 240 - 364);
        window.resize(design);
        QCOMPARE(control->geometry(), designRect);
    }

    void aChangedRectangleSurvivesLaterResizes() {
        QWidget window;
        window.resize(800, 630);
        auto* canvas = new QWidget(&window);
        auto* anchors = new Anchors(&window, QSize(1000, 630));
        const Anchors::Locks all = Anchors::Left | Anchors::Top | Anchors::Right | Anchors::Bottom;
        anchors->place(canvas, QRect(10, 10, 980, 500), all);
        window.show();
        // Designed at 1000 wide with 10-pixel side margins, the all-locked canvas is 800 - 20 =
        // 780 wide in the 800-wide window.
        QCOMPARE(canvas->geometry(), QRect(10, 10, 780, 500));

        // setGeometry measures the new rectangle against the container's current 800 x 630, so the
        // margins become 10 on the right and 630 - 10 - 485 = 135 below. At 1000 x 700 that gives
        // width 980 and height 700 - 10 - 135 = 555.
        anchors->setGeometry(canvas, QRect(10, 10, 780, 485));
        window.resize(1000, 700);

        QCOMPARE(canvas->geometry(), QRect(10, 10, 980, 555));
        QCOMPARE(anchors->geometry(canvas), QRect(10, 10, 980, 555));
    }

    void anUnsizedContainerCountsAsDesigned() {
        QWidget page;
        auto* control = new QWidget(&page);
        auto* anchors = new Anchors(&page, QSize(1000, 630));
        anchors->place(control, QRect(880, 520, 100, 100), Anchors::Right | Anchors::Bottom);
        // The page has never been sized, so place applies the rectangle as designed instead of
        // measuring margins against the page.
        QCOMPARE(control->geometry(), QRect(880, 520, 100, 100));

        page.setGeometry(0, 0, 800, 630);
        page.show();
        // The design leaves 1000 - 880 - 100 = 20 to the right, so x = 800 - 20 - 100 = 680. The
        // height did not change, so y stays 520.
        QCOMPARE(control->geometry(), QRect(680, 520, 100, 100));
    }

    void aDeletedControlIsForgotten() {
        QWidget window;
        window.resize(design);
        auto* anchors = new Anchors(&window, design);
        auto* kept = new QWidget(&window);
        auto* gone = new QWidget(&window);
        anchors->place(kept, QRect(0, 0, 10, 10), Anchors::Right);
        anchors->place(gone, QRect(0, 0, 10, 10), Anchors::Right);
        // The widget is deleted directly, and its entry must be dropped so the resize that follows
        // only moves the kept control.
        delete gone;
        window.resize(700, 522);
        window.show();

        // The right margin is 664 - 0 - 10 = 654, so at 700 wide x = 700 - 654 - 10 = 36.
        QCOMPARE(kept->geometry(), QRect(36, 0, 10, 10));
        // A control that is no longer tracked reports a null rectangle.
        QCOMPARE(anchors->geometry(gone), QRect());
    }
};

QTEST_MAIN(AnchorsTest)
#include "tst_anchors.moc"
