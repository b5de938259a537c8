#include "sounding/datawindow.h"

#include "app/anchors.h"
#include "app/messages.h"
#include "app/seams.h"
#include "browser/mainwindow.h"
#include "infra/teklabuilder.h"
#include "prefs/prefwindow.h"

#include <QEvent>
#include <QFrame>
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
    , rectangle1(new QFrame(this))
    , textArea1(new QPlainTextEdit(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Untitled"));
    resize(designSize);
    setMinimumSize(smallestSize);
    setMaximumSize(32000, 32000);
    CreateControls();
}

void dataWindow::CreateControls() {
    rectangle1->setObjectName(QStringLiteral("Rectangle1"));
    rectangle1->setStyleSheet(
        QStringLiteral("#Rectangle1 { background: #FFFCD5; border: 2px solid #0072E5; }"));

    textArea1->setReadOnly(true);
    textArea1->setFrameShape(QFrame::NoFrame);
    textArea1->setFocusPolicy(Qt::ClickFocus);
    textArea1->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont courier(QStringLiteral("Courier"));
    courier.setStyleHint(QFont::TypeWriter);
    courier.setPixelSize(14);
    textArea1->setFont(courier);
    QPalette colours = textArea1->palette();
    colours.setColor(QPalette::Base, QColor(0xFF, 0xFC, 0xD5));
    colours.setColor(QPalette::Text, QColor(0x42, 0x42, 0x42));
    textArea1->setPalette(colours);

    auto* anchors = new Anchors(this, designSize);
    const Anchors::Locks allEdges = Anchors::Left | Anchors::Top | Anchors::Right | Anchors::Bottom;
    anchors->place(rectangle1, {293, 11, 697, 498}, allEdges);
    anchors->place(textArea1, {323, 38, 647, 451}, allEdges);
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
    showPreview();
}

void dataWindow::showPreview() {
    if (!moKairaus)
        return;
    exporttext::doTekla(*moKairaus, liveExportSettings(), mainWindow().tables);
    textArea1->setPlainText(moKairaus->tekla);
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
