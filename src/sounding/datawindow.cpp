#include "sounding/datawindow.h"

#include "app/messages.h"
#include "app/seams.h"
#include "browser/mainwindow.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QShowEvent>

#include <utility>

namespace {

// Passes messages on and notes that one was shown.
class NoticedMessages final : public Messages {
public:
    explicit NoticedMessages(Messages& shownBy)
        : next(shownBy) {}
    void showMessage(const QString& text) override {
        shown = true;
        next.showMessage(text);
    }
    bool askYesNo(const QString& text) override {
        shown = true;
        return next.askYesNo(text);
    }

    bool shown = false;

private:
    Messages& next;
};

} // namespace

dataWindow::dataWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , textArea1(new QPlainTextEdit(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Untitled"));
    resize(designSize);
    setMinimumSize(smallestSize);
    setMaximumSize(32000, 32000);
    textArea1->setReadOnly(true);
}

void dataWindow::setOKairaus(KairausPtr record) {
    moKairaus = std::move(record);
    paivita();
}

void dataWindow::paivita() {
    if (!moKairaus)
        return;
    setWindowTitle(mainWindow().tables.klaji.text(moKairaus->laji) + QStringLiteral("   ") +
                   moKairaus->fName());
}

void dataWindow::Event_Activate() {
    if (!moKairaus)
        return;
    const bool afterOwnMessage = std::exchange(messageClosingActivates, false);
    if (!afterOwnMessage && !moKairaus->unsavedEdits)
        readRecordAgain();
    paivita();
}

void dataWindow::readRecordAgain() {
    NoticedMessages noticed(seams::get<Messages>());
    {
        const seams::Override<Messages> noticing(noticed);
        moKairaus->getFileLocal();
    }
    messageClosingActivates = noticed.shown;
}

bool dataWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        Event_Activate();
    return QWidget::event(event);
}

void dataWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A newly shown window reads its file at once, whether or not the platform makes it active.
    if (!event->spontaneous())
        Event_Activate();
}
