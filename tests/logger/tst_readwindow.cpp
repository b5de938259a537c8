/*
 * Checks the reading dialog that readWindow() returns: how it looks when first shown, that it
 * refuses to close while a reading runs, and that an ended reading leaves only an OK button whose
 * click hides the dialog and later deletes it. Each test gets a fresh SerialSeams and drops it
 * afterwards, and the ports are PtyLogger pseudo-terminals. The dialog's reading, its port list
 * and the stored "port" preference link what the dialog shows to what the serial side did.
 */
#include "core/easyprefs.h"
#include "logger/readwindow.h"
#include "logger/serialreading.h"
#include "serialfixture.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <memory>

class ReadWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void opensSearching();
    void cannotBeClosedWhileWorking();
    void endedReadingOffersOnlyOK();

private:
    std::unique_ptr<SerialSeams> serial;
};

void ReadWindowTest::init() {
    serial = std::make_unique<SerialSeams>();
}

void ReadWindowTest::cleanup() {
    // The dialog is deleted before serial.reset(), so the dialog and its reading go before the
    // seams they were made under. Once a dialog is deleted, readWindow() yields a new one, as
    // endedReadingOffersOnlyOK shows.
    delete &readWindow();
    serial.reset();
}

void ReadWindowTest::opensSearching() {
    ReadWindow& dialog = readWindow();
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Untitled"));
    QCOMPARE(dialog.size(), QSize(460, 94));
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(dialog.Label1()->text(), QStringLiteral("Searching device..."));
    QCOMPARE(dialog.Label1()->font().pixelSize(), 16);
    QVERIFY(dialog.ProgressBar1()->isVisible());
    QVERIFY(dialog.PushButton1()->isHidden());
    QVERIFY(dialog.Timer2()->isActive());
    QCOMPARE(&readWindow(), &dialog); // one dialog while it is open
}

void ReadWindowTest::cannotBeClosedWhileWorking() {
    PtyLogger silent;
    // The silent pseudo-terminal becomes the remembered port, so the reading opens it and waits
    // for an answer that never comes.
    EasyPrefs::SetPrefString("port", silent.portName());
    QPointer<ReadWindow> dialog = &readWindow();
    dialog->show();
    // Both Escape and close() are tried, and the dialog must stay shown after each of them.
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(!dialog->close());
    QVERIFY(dialog->isVisible());

    // The reading goes on to its end undisturbed.
    QTRY_COMPARE_WITH_TIMEOUT(dialog->Label1()->text(), QStringLiteral("Device not found."), 30000);
    QVERIFY(dialog->isVisible());
}

void ReadWindowTest::endedReadingOffersOnlyOK() {
    PtyLogger logger;
    serial->ports.names = {logger.portName()};
    QPointer<ReadWindow> dialog = &readWindow();
    dialog->show();
    // The single byte "l" is the empty-cable reply, sent one byte per write.
    QVERIFY(deliver(dialog->serialReading(), logger, "l", 1));
    QCOMPARE(dialog->Label1()->text(), QStringLiteral("Empty reading cable."));
    QVERIFY(dialog->ProgressBar1()->isHidden());
    QVERIFY(dialog->PushButton1()->isVisible());
    // As the default button, OK is the button that Enter presses.
    QVERIFY(dialog->PushButton1()->isDefault());

    QTest::mouseClick(dialog->PushButton1(), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QTRY_VERIFY(!dialog); // deleted once its handler has returned
    // The port that answered is remembered, and the next reading starts afresh.
    QCOMPARE(EasyPrefs::GetPrefString("port", ""), logger.portName());
    ReadWindow& next = readWindow();
    QCOMPARE(next.Label1()->text(), QStringLiteral("Searching device..."));
    QVERIFY(next.PushButton1()->isHidden());
    // A fresh reading starts with no entries in chSerial, and its aport is the port that was
    // stored.
    QVERIFY(next.serialReading().chSerial.empty());
    QCOMPARE(next.serialReading().aport, logger.portName());
}

QTEST_MAIN(ReadWindowTest)
#include "tst_readwindow.moc"
