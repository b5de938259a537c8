/*
 * Builds the pasted-text dialog and, when OK is pressed, hands the whole text to
 * LoggerTextConverter::rawwrite. The outcome decides what happens next: Refused and Failed show
 * their message and leave the dialog open with its text, while DataImported and NoNewData accept
 * it. In every case a separate message follows when records were skipped. rawWindow() returns the
 * open instance, held in a QPointer that turns null once the dialog has been deleted on close.
 */
#include "logger/rawwindow.h"

#include "core/kielet.h"
#include "core/messages.h"
#include "core/seams.h"
#include "widgets/anchors.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

RawWindow::RawWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinMaxButtonsHint) {
    // Deleted on close, so the next rawWindow() call after a close builds a new dialog with an
    // empty text area.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setWindowTitle(QStringLiteral("Raaka Data"));
    resize(designWidth, designHeight);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);

    using A = Anchors::Lock;
    auto* anchors = new Anchors(this, QSize(designWidth, designHeight));

    textArea1 = new QPlainTextEdit(this);
    textArea1->setObjectName(QStringLiteral("TextArea1"));
    textArea1->setTabChangesFocus(true);
    textArea1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textArea1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A 20 px margin on every side; anchored on all four edges, the text area takes up any
    // resizing.
    anchors->place(textArea1, {20, 20, 476, 192}, A::Left | A::Top | A::Right | A::Bottom);

    pushButton1 = new QPushButton(QStringLiteral("OK"), this);
    pushButton1->setObjectName(QStringLiteral("okButton"));
    pushButton1->setDefault(true);
    anchors->place(pushButton1, {416, 224, 80, 20}, A::Right | A::Bottom);

    pushButton2 = new QPushButton(QStringLiteral("Cancel"), this);
    pushButton2->setObjectName(QStringLiteral("PushButton2"));
    // With autoDefault off, Cancel does not become the default button when it takes focus, so
    // Return outside the text area goes to OK.
    pushButton2->setAutoDefault(false);
    anchors->place(pushButton2, {324, 224, 80, 20}, A::Right | A::Bottom);

    setTabOrder(textArea1, pushButton1);
    setTabOrder(pushButton1, pushButton2);
    connect(pushButton1, &QPushButton::clicked, this, &RawWindow::PushButton1_Action);
    connect(pushButton2, &QPushButton::clicked, this, &RawWindow::PushButton2_Action);
}

void RawWindow::PushButton1_Action() {
    const ConversionOutcome outcome = converter.rawwrite(textArea1->toPlainText());
    Messages& messages = seams::get<Messages>();
    switch (outcome.result) {
    case ConversionOutcome::Result::Refused:
        // The text stays as pasted, for the user to mend or cancel.
        messages.showMessage(outcome.text());
        return;
    case ConversionOutcome::Result::Failed:
        // Nothing is lost: the text stays, and every record that could be written was written; a
        // second OK writes those again under numbered names.
        messages.showMessage(outcome.text());
        // The skipped-records note comes after the failure message and before returning, because
        // the accept path below is not reached.
        if (outcome.recordsSkipped)
            messages.showMessage(Kielet::loc_recordsskipped());
        return;
    case ConversionOutcome::Result::DataImported:
    case ConversionOutcome::Result::NoNewData:
        break;
    }
    // For both accepted outcomes the note is shown before accept() closes and deletes the dialog.
    if (outcome.recordsSkipped)
        messages.showMessage(Kielet::loc_recordsskipped());
    accept();
}

void RawWindow::PushButton2_Action() {
    reject();
}

RawWindow& rawWindow() {
    static QPointer<RawWindow> window;
    if (!window)
        window = new RawWindow;
    return *window;
}
