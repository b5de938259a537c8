/*
 * Exercises cMetroButton, a toolbar button that reports a completed left click through its Action
 * signal. Mouse and enter or leave events move its state among Normal, Hover, Pressed and
 * Disabled. The free helpers send enter and leave events straight to the widget, and near
 * tolerates channels that are off by one. Painting tests grab the widget and sample pixels. Layout
 * tests instead read look(), which returns the chosen icon, its position, the caption position and
 * the text colour without painting.
 */
#include "paintcounter.h"
#include "widgets/cmetrobutton.h"

#include <QEnterEvent>
#include <QFontMetricsF>
#include <QImage>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <cstdlib>

namespace {

// A square pixmap of one colour, so that pixel checks can tell the icon from the button face.
QPixmap solidIcon(int size, QColor colour) {
    QPixmap icon(size, size);
    icon.fill(colour);
    return icon;
}

void enter(cMetroButton& button) {
    // The event goes straight to the button, so hover can be set without a real cursor or a shown
    // window.
    QEnterEvent event(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(&button, &event);
}

void leave(cMetroButton& button) {
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(&button, &event);
}

// Qt keeps HSV colours with integer steps, so derived shades may differ by one per channel.
bool near(QRgb actual, QRgb expected) {
    return std::abs(qRed(actual) - qRed(expected)) <= 1 &&
           std::abs(qGreen(actual) - qGreen(expected)) <= 1 &&
           std::abs(qBlue(actual) - qBlue(expected)) <= 1;
}

} // namespace

// The toolbar button's mouse rules, its look in every state and the places of icon and caption.
class MetroButtonTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aNewButtonHasItsDefaults() {
        cMetroButton button;
        QCOMPARE(button.Caption(), QStringLiteral("Untitled"));
        QCOMPARE(button.captionSize, 12);
        QCOMPARE(button.cBack, QColor(0x007FFF));
        QCOMPARE(button.cFront, QColor(0xFFFFFF));
        QVERIFY(!button.cDisabled);
        QVERIFY(!button.typeSquare);
        QCOMPARE(button.focusPolicy(), Qt::NoFocus);
        QCOMPARE(button.state(), cMetroButton::State::Normal);
    }

    void actionOnlyWhenReleasedInside_data() {
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<bool>("raised");

        // A release at x or y of 0, or at the full width or height, raises nothing, while (1, 1)
        // and (99, 79) do, so only the strict interior counts.
        QTest::newRow("first column") << QPoint(0, 50) << false;
        QTest::newRow("first row") << QPoint(50, 0) << false;
        QTest::newRow("at the width") << QPoint(100, 50) << false;
        QTest::newRow("at the height") << QPoint(50, 80) << false;
        QTest::newRow("outside") << QPoint(300, 50) << false;
        QTest::newRow("one in from the corner") << QPoint(1, 1) << true;
        QTest::newRow("last pixel") << QPoint(99, 79) << true;
    }

    void actionOnlyWhenReleasedInside() {
        QFETCH(QPoint, release);
        QFETCH(bool, raised);

        cMetroButton button;
        button.resize(100, 80);
        QSignalSpy action(&button, &cMetroButton::Action);

        // The press always lands in the middle. Only the release point decides whether Action
        // fires, and the state returns to Normal either way.
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(50, 40));
        QCOMPARE(button.state(), cMetroButton::State::Pressed);
        QTest::mouseRelease(&button, Qt::LeftButton, {}, release);

        QCOMPARE(action.count(), raised ? 1 : 0);
        QCOMPARE(button.state(), cMetroButton::State::Normal);
    }

    void theHandlerSeesTheButtonReleased() {
        cMetroButton button;
        button.resize(100, 100);
        cMetroButton::State seen = cMetroButton::State::Pressed;
        // seen starts at Pressed, so the check fails if the slot never runs or runs before the
        // state is reset.
        connect(&button, &cMetroButton::Action, [&] { seen = button.state(); });
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(50, 50));
        QCOMPARE(seen, cMetroButton::State::Normal);
    }

    void aHandlerMayDeleteTheButton() {
        QPointer<cMetroButton> button = new cMetroButton;
        button->resize(100, 100);
        // The slot deletes the button from inside its own Action signal, so Action has to be the
        // last thing the release handling does with the button. QPointer turns null once the
        // object is destroyed.
        connect(button.data(), &cMetroButton::Action, [&] { delete button.data(); });
        QTest::mouseClick(button.data(), Qt::LeftButton, {}, QPoint(50, 50));
        QVERIFY(button.isNull());
    }

    void pressedOverridesHoverAndDraggingOutCancels() {
        cMetroButton button;
        button.resize(100, 100);
        QSignalSpy action(&button, &cMetroButton::Action);

        enter(button);
        QCOMPARE(button.state(), cMetroButton::State::Hover);
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(50, 50));
        QCOMPARE(button.state(), cMetroButton::State::Pressed);
        // Leaving while pressed keeps Pressed. Releasing at x = 150, outside the 100-wide button,
        // then cancels instead of raising Action.
        leave(button);
        QCOMPARE(button.state(), cMetroButton::State::Pressed);
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(150, 50));
        QCOMPARE(button.state(), cMetroButton::State::Normal);
        QCOMPARE(action.count(), 0);
    }

    void aDisabledButtonTakesThePressAndChangesNothing() {
        cMetroButton button;
        button.resize(100, 100);
        QSignalSpy action(&button, &cMetroButton::Action);
        enter(button);
        button.cDisabled = true;

        QMouseEvent press(QEvent::MouseButtonPress, QPointF(50, 50), QPointF(50, 50),
                          Qt::LeftButton, Qt::LeftButton, {});
        // The event is marked ignored first, so isAccepted can only be true if the disabled button
        // accepted the event itself.
        press.ignore();
        QCoreApplication::sendEvent(&button, &press);
        QVERIFY(press.isAccepted());
        // This leave arrives while the button is disabled and, as the final check shows, does not
        // clear the hover from before.
        leave(button);
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(50, 50));
        QCOMPARE(action.count(), 0);
        QCOMPARE(button.state(), cMetroButton::State::Disabled);

        // Enabled again, it shows the hover it had when it was disabled.
        button.cDisabled = false;
        QCOMPARE(button.state(), cMetroButton::State::Hover);
    }

    void onlyTheLeftButtonPresses() {
        cMetroButton button;
        button.resize(100, 100);
        QSignalSpy action(&button, &cMetroButton::Action);
        // A right click presses nothing, so no Action is raised.
        QTest::mouseClick(&button, Qt::RightButton, {}, QPoint(50, 50));
        QCOMPARE(action.count(), 0);
    }

    void paintsItsStates_data() {
        QTest::addColumn<QColor>("back");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QRgb>("face");
        QTest::addColumn<QRgb>("edge");
        QTest::addColumn<bool>("edgeOnTop");

        const QColor blue(0x007FFF);
        // In these rows the face's HSV value rises by 26 on hover, capped at 255, and falls by 25
        // when pressed, and the edge sits 102 below the base value. The blue's value of 255 gives
        // an edge of 153 (0x99) and a pressed face of 230 (0xE6).
        QTest::newRow("normal") << blue << "normal" << 0x007FFFu << 0x004C99u << false;
        QTest::newRow("hover stays at full value")
            << blue << "hover" << 0x007FFFu << 0x004C99u << false;
        QTest::newRow("pressed") << blue << "pressed" << 0x0072E6u << 0x004C99u << true;
        QTest::newRow("disabled") << blue << "disabled" << 0x999999u << 0x888888u << false;
        QTest::newRow("hover of a darker face")
            << QColor(0x804020) << "hover" << 0x9A4D26u << 0x1A0D06u << false;
        QTest::newRow("grey face")
            << QColor(0x666666) << "pressed" << 0x4D4D4Du << 0x000000u << true;
    }

    void paintsItsStates() {
        QFETCH(QColor, back);
        QFETCH(QString, state);
        QFETCH(QRgb, face);
        QFETCH(QRgb, edge);
        QFETCH(bool, edgeOnTop);

        cMetroButton button;
        button.resize(100, 100);
        // The square type and an empty caption keep text away from the sampled column x = 50.
        button.typeSquare = true;
        button.cBack = back;
        button.setCaption(QString());
        if (state == QLatin1String("hover"))
            enter(button);
        if (state == QLatin1String("pressed"))
            QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(50, 50));
        if (state == QLatin1String("disabled"))
            button.cDisabled = true;

        const QImage image = button.grab().toImage();
        // The edge is a strip 4 pixels high, at rows 96 to 99 normally and at rows 0 to 3 when
        // pressed, when the face starts at row 4. Both ends of the strip and two face rows are
        // sampled.
        const int edgeRow = edgeOnTop ? 0 : 96;
        const int faceRow = edgeOnTop ? 4 : 95;
        for (int y : {edgeRow, edgeRow + 3})
            QVERIFY2(near(image.pixel(50, y), edge),
                     qPrintable(QString::number(image.pixel(50, y), 16)));
        for (int y : {faceRow, 50})
            QVERIFY2(near(image.pixel(50, y), face),
                     qPrintable(QString::number(image.pixel(50, y), 16)));
    }

    void placesIconAndCaption_data() {
        QTest::addColumn<bool>("square");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<QPointF>("iconAt");
        QTest::addColumn<QRgb>("text");

        // A square button centres the icon across and puts it 4 above the middle: x = (100 - 48) /
        // 2 = 26 and y = (100 - 48) / 2 - 4 = 22.
        QTest::newRow("square") << true << QSize(100, 100) << false << QPointF(26, 22) << 0xFFFFFFu;
        // The disabled caption grey depends on the type: 0xAAAAAA when square, 0xCCCCCC when wide.
        QTest::newRow("square disabled")
            << true << QSize(100, 100) << true << QPointF(26, 22) << 0xAAAAAAu;
        // A wide button puts the icon 6 from the left and centres it down: y = (80 - 48) / 2 = 16.
        QTest::newRow("wide") << false << QSize(200, 80) << false << QPointF(6, 16) << 0xFFFFFFu;
        QTest::newRow("wide disabled")
            << false << QSize(200, 80) << true << QPointF(6, 16) << 0xCCCCCCu;
        // Odd sizes keep the half pixel: x = (101 - 48) / 2 = 26.5 and y = (99 - 48) / 2 - 4 =
        // 21.5.
        QTest::newRow("square with a half pixel")
            << true << QSize(101, 99) << false << QPointF(26.5, 21.5) << 0xFFFFFFu;
    }

    void placesIconAndCaption() {
        QFETCH(bool, square);
        QFETCH(QSize, size);
        QFETCH(bool, disabled);
        QFETCH(QPointF, iconAt);
        QFETCH(QRgb, text);

        cMetroButton button;
        button.resize(size);
        button.typeSquare = square;
        button.captionSize = square ? 12 : 20;
        button.enabledIcon = solidIcon(48, Qt::red);
        // The disabled icon is placed by the size of the enabled one.
        button.disabledIcon = solidIcon(16, Qt::green);
        button.cDisabled = disabled;

        const cMetroButton::Look look = button.look();
        QCOMPARE(look.iconAt, iconAt);
        // Matching cache keys show that look() hands back the very pixmap for the current enabled
        // state.
        QCOMPARE(look.icon.cacheKey(),
                 (disabled ? button.disabledIcon : button.enabledIcon).cacheKey());
        // QRgb carries the alpha byte, so the expected colour is made opaque before comparing.
        QCOMPARE(look.text.rgb(), text | 0xFF000000u);
        if (square) {
            // Square captions sit 6 from the left and 8 above the bottom edge.
            QCOMPARE(look.captionAt, QPointF(6, size.height() - 8));
        } else {
            QFont font = button.font();
            font.setPixelSize(20);
            font.setBold(true);
            const qreal lineHeight = QFontMetricsF(font).height();
            // Wide captions start after the icon at 6 + 48 + 6 = 60. The baseline sits a quarter
            // of a line below the middle, using a 20-pixel bold font.
            QCOMPARE(look.captionAt, QPointF(60, size.height() / 2.0 + lineHeight / 4));
        }
    }

    void drawsTheIconWhereItBelongs() {
        cMetroButton button;
        button.resize(100, 100);
        button.typeSquare = true;
        button.setCaption(QString());
        button.enabledIcon = solidIcon(48, Qt::red);
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(50, 50));

        // The icon stays in place while the face drops.
        const QImage image = button.grab().toImage();
        // The 48-pixel icon covers (26, 22) through (73, 69) inclusive, which is its unpressed
        // place.
        QCOMPARE(image.pixel(26, 22), qRgb(255, 0, 0));
        QCOMPARE(image.pixel(73, 69), qRgb(255, 0, 0));
        QVERIFY(image.pixel(25, 22) != qRgb(255, 0, 0));
        QVERIFY(image.pixel(26, 70) != qRgb(255, 0, 0));
    }

    void aButtonWithoutIconStillPaints() {
        cMetroButton button;
        button.resize(200, 80);
        const cMetroButton::Look look = button.look();
        // Without an icon its size counts as zero: y = 80 / 2 = 40, and the caption starts at 6 +
        // 0 + 6 = 12.
        QCOMPARE(look.iconAt, QPointF(6, 40));
        QCOMPARE(look.captionAt.x(), 12.0);
        QVERIFY(!button.grab().isNull());
    }

    void onlyTheCaptionRepaintsAtOnce() {
        cMetroButton button;
        button.resize(100, 100);
        button.show();
        // Waiting for exposure and then draining the event queue keeps any paint left over from
        // showing out of the count.
        QVERIFY(QTest::qWaitForWindowExposed(&button, 30000));
        QCoreApplication::processEvents();
        PaintCounter paints(&button);

        button.setCaption(QStringLiteral("Refresh"));
        QCOMPARE(button.Caption(), QStringLiteral("Refresh"));
        // setCaption and the enter event each repaint before returning, so the count rises at
        // once.
        QCOMPARE(paints.count, 1);
        enter(button);
        QCOMPARE(paints.count, 2);

        // Pressing only asks for a later repaint.
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(50, 50));
        QCOMPARE(paints.count, 2);
        // The press's repaint only arrives later, through the event loop.
        QTRY_COMPARE_WITH_TIMEOUT(paints.count, 3, 30000);
    }
};

QTEST_MAIN(MetroButtonTest)
#include "tst_cmetrobutton.moc"
