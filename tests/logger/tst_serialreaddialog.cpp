/*
 * Exercises the dialog that serialReadDialog() returns while a serial reading runs in it. The
 * tests cover the fixed, close-button-less look and the Searching device... status it opens with,
 * its refusal of Escape and close() until the reading ends, and an ended reading that leaves only
 * a default OK button. Clicking OK hides the dialog and later deletes it, keeps the port that
 * answered in the "port" preference, and lets the next call build a new dialog whose reading
 * starts with no connections. Each test runs with its own SerialSeams.
 */
#include "core/easyprefs.h"
#include "logger/serialreaddialog.h"
#include "logger/serialreading.h"
#include "serialfixture.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <memory>

class SerialReadDialogTest : public QObject {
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

void SerialReadDialogTest::init() {
    serial = std::make_unique<SerialSeams>();
}

void SerialReadDialogTest::cleanup() {
    // Deleting the dialog before resetting the seams means nothing of the reading outlives the
    // ports and timers it was set up with. If no dialog is open, the call makes one just to delete
    // it.
    delete &serialReadDialog();
    serial.reset();
}

void SerialReadDialogTest::opensSearching() {
    SerialReadDialog& dialog = serialReadDialog();
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Untitled"));
    QCOMPARE(dialog.size(), QSize(460, 94));
    // A minimum size equal to the maximum size means the user cannot resize the dialog.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(dialog.statusLabel()->text(), QStringLiteral("Searching device..."));
    QCOMPARE(dialog.statusLabel()->font().pixelSize(), 16);
    QVERIFY(dialog.busyBar()->isVisible());
    QVERIFY(dialog.okButton()->isHidden());
    // The search is already scheduled once the dialog is shown.
    QVERIFY(dialog.searchStart()->isActive());
    QCOMPARE(&serialReadDialog(), &dialog); // one dialog while it is open
}

void SerialReadDialogTest::cannotBeClosedWhileWorking() {
    PtyLogger silent;
    // The remembered port is a pseudo-terminal that never sends anything.
    EasyPrefs::SetPrefString("port", silent.portName());
    // With the short time-out, the reading can reach Device not found. within the 30-second wait
    // below.
    serial->timers.deviceTimeout = SerialTimers::shortDeviceTimeout; // nothing answers
    QPointer<SerialReadDialog> dialog = &serialReadDialog();
    dialog->show();
    // The dialog ignores Escape, and close() then reports that it refused.
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(!dialog->close());
    QVERIFY(dialog->isVisible());

    // The reading goes on to its end undisturbed.
    QTRY_COMPARE_WITH_TIMEOUT(dialog->statusLabel()->text(), QStringLiteral("Device not found."),
                              30000);
    QVERIFY(dialog->isVisible());
}

void SerialReadDialogTest::endedReadingOffersOnlyOK() {
    PtyLogger logger;
    serial->ports.names = {logger.portName()};
    QPointer<SerialReadDialog> dialog = &serialReadDialog();
    dialog->show();
    // Sent one byte per write, "l" alone is the reply that ends the reading as an empty cable.
    QVERIFY(deliver(dialog->serialReading(), logger, "l", 1));
    QCOMPARE(dialog->statusLabel()->text(), QStringLiteral("Empty reading cable."));
    QVERIFY(dialog->busyBar()->isHidden());
    QVERIFY(dialog->okButton()->isVisible());
    QVERIFY(dialog->okButton()->isDefault());

    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    // The dialog is deleted only after its button handler has returned, so a QPointer is needed to
    // see it go.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, 30000); // deleted once its handler has returned
    // The port that answered is remembered, and the next reading starts afresh.
    QCOMPARE(EasyPrefs::GetPrefString("port", ""), logger.portName());
    SerialReadDialog& next = serialReadDialog();
    QCOMPARE(next.statusLabel()->text(), QStringLiteral("Searching device..."));
    QVERIFY(next.okButton()->isHidden());
    QVERIFY(next.serialReading().connections.empty());
    QCOMPARE(next.serialReading().aport, logger.portName());
}

QTEST_MAIN(SerialReadDialogTest)
#include "tst_serialreaddialog.moc"
