/*
 * Builds the dialog's three controls at design positions that Anchors keeps attached to the chosen
 * edges when the window is resized. When OK is clicked, the whole pasted text goes to the window's
 * LoggerTextConverter, and the outcome's result decides whether the window stays open or accepts.
 * pastedTextWindow holds the window through a QPointer. Because WA_DeleteOnClose deletes a closed
 * window, that pointer then turns null, and the next call builds a fresh window.
 */
#include "logger/pastedtextwindow.h"

#include "core/kielet.h"
#include "core/messages.h"
#include "core/seams.h"
#include "widgets/anchors.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

PastedTextWindow::PastedTextWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinMaxButtonsHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setWindowTitle(QStringLiteral("Raaka Data"));
    resize(designWidth, designHeight);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);

    using A = Anchors::Lock;
    // The design size is the frame against which every placed rectangle below is kept at its
    // distance from the anchored edges.
    auto* anchors = new Anchors(this, QSize(designWidth, designHeight));

    mPastedText = new QPlainTextEdit(this);
    mPastedText->setObjectName(QStringLiteral("pastedText"));
    // Tab moves the focus instead of inserting a tab character, so the keyboard can reach the
    // buttons in the order set below.
    mPastedText->setTabChangesFocus(true);
    mPastedText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mPastedText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The text field is anchored on all four sides, so it grows with the window. Its right edge at
    // 496 and its bottom at 212 leave 20 pixels to the right edge and 12 above the buttons at 224.
    anchors->place(mPastedText, {20, 20, 476, 192}, A::Left | A::Top | A::Right | A::Bottom);

    mOkButton = new QPushButton(QStringLiteral("OK"), this);
    mOkButton->setObjectName(QStringLiteral("okButton"));
    mOkButton->setDefault(true);
    anchors->place(mOkButton, {416, 224, 80, 20}, A::Right | A::Bottom);

    mCancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    mCancelButton->setObjectName(QStringLiteral("cancelButton"));
    // A button that is not auto-default does not become the default when it takes the focus, so OK
    // stays the default.
    mCancelButton->setAutoDefault(false);
    anchors->place(mCancelButton, {324, 224, 80, 20}, A::Right | A::Bottom);

    setTabOrder(mPastedText, mOkButton);
    setTabOrder(mOkButton, mCancelButton);
    connect(mOkButton, &QPushButton::clicked, this, &PastedTextWindow::convert);
    connect(mCancelButton, &QPushButton::clicked, this, &PastedTextWindow::cancel);
}

void PastedTextWindow::convert() {
    // Each OK converts the whole text in the field, not only what was added since the last try.
    const ConversionOutcome outcome = converter.rawwrite(mPastedText->toPlainText());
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
        if (outcome.recordsSkipped)
            messages.showMessage(Kielet::loc_recordsskipped());
        return;
    case ConversionOutcome::Result::DataImported:
    case ConversionOutcome::Result::NoNewData:
        break;
    }
    // Skipped records are reported on success too, before the window closes.
    if (outcome.recordsSkipped)
        messages.showMessage(Kielet::loc_recordsskipped());
    accept();
}

void PastedTextWindow::cancel() {
    reject();
}

PastedTextWindow& pastedTextWindow() {
    static QPointer<PastedTextWindow> window;
    // The new window has no parent.
    if (!window)
        window = new PastedTextWindow;
    return *window;
}
