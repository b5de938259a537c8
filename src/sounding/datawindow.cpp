#include "sounding/datawindow.h"

#include "app/easyprefs.h"
#include "app/messages.h"
#include "app/seams.h"
#include "app/timerintervals.h"
#include "browser/mainwindow.h"
#include "graph/graphpage.h"
#include "infra/teklabuilder.h"
#include "prefs/prefwindow.h"
#include "sounding/soundingedits.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShowEvent>

#include <chrono>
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

// The fixed part of a raw data line: the free text follows its 103 characters.
constexpr qint64 fixedLineLength = 103;
// The free text is stored this long after the last keystroke.
constexpr std::chrono::milliseconds freeTextCommitDelay{1000};

// Selects the entry that shows `code` in a code pop-up: the heading for a code without one.
void select(QComboBox* popup, qint64 code) {
    popup->setCurrentIndex(soundingedits::popupIndexFor(code, popup->count()));
}

// Appends the choosable rows 1 to `last` of a code table to a pop-up, behind its heading.
void appendRows(QComboBox* popup, const CodeTable& table, int last) {
    for (int row = 1; row <= last; ++row)
        popup->addItem(table.text(row));
}

} // namespace

dataWindow::dataWindow(QWidget* parent)
    : QWidget(parent, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Untitled"));
    resize(designSize);
    setMinimumSize(smallestSize);
    setMaximumSize(32000, 32000);
    CreateControls();
    Event_Open();
}

QLabel* dataWindow::Label1(int index) const {
    return index >= 0 && index < headerRows ? label1[index] : nullptr;
}

QLineEdit* dataWindow::TextField1(int index) const {
    return index >= 0 && index < headerRows ? textField1[index] : nullptr;
}

void dataWindow::Event_Open() {
    rivinpituus = fixedLineLength;
    const CodeTables& tables = mainWindow().tables;
    // Appending behind the selected heading changes no selection, so no handler runs.
    appendRows(mAloitusPopup, tables.aloitus, startEntries - 1);
    appendRows(mLopetusPopup, tables.lopetus, stopEntries - 1);
    appendRows(mKommenttiPopup, tables.kommentti, commentEntries - 1);
    appendRows(mMaalajiPopup, tables.maalaji, soilEntries - 1);
}

void dataWindow::setOKairaus(KairausPtr record) {
    moKairaus = std::move(record);
    mGraph->setSounding(moKairaus);
    // Only a stored 1 chooses the time axis.
    mGraph->selectXAxis(EasyPrefs::GetPrefNumber(QStringLiteral("xaxis"), 0) == 1 ? 1 : 0);
    paivita();
}

void dataWindow::paivita() {
    if (!moKairaus)
        return;
    commitPendingFreeText();
    const Kairaus& record = *moKairaus;
    setWindowTitle(mainWindow().tables.klaji.text(record.laji) + QStringLiteral("   ") +
                   record.fName());

    {
        const QSignalBlocker emptying(mSyvyysPopup);
        mSyvyysPopup->clear();
        mSyvyysPopup->addItem(QStringLiteral("Syvyys"));
        for (const qsizetype row : soundingedits::listedDepthRows(record))
            mSyvyysPopup->addItem(soundingedits::depthText(record, row), QVariant::fromValue(row));
    }
    mSyvyysPopup->setCurrentIndex(0);
    // The heading was selected before as well when the list had one: the editor is emptied
    // whether or not the selection changed.
    syvyysPopup_Change();

    drawGraph();
    showPreview();

    for (int line = 0; line < headerRows; ++line)
        textField1[line]->setText(moKairaus->info[line]);
    select(mAloitusPopup, moKairaus->aodata1);
    select(mLopetusPopup, moKairaus->aodata2());
}

void dataWindow::showPreview() {
    if (!moKairaus)
        return;
    exporttext::doTekla(*moKairaus, liveExportSettings(), mainWindow().tables);
    textArea1->setPlainText(moKairaus->tekla);
}

void dataWindow::drawGraph() {
    mGraph->drawGraph();
}

void dataWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (moKairaus)
        drawGraph();
}

void dataWindow::TextField1_TextChange(int index) {
    if (!moKairaus)
        return;
    soundingedits::storeHeaderLine(*moKairaus, index, textField1[index]->text());
    // A record never read from its file keeps the text it had.
    if (moKairaus->avattu)
        exporttext::doTekla(*moKairaus, liveExportSettings(), mainWindow().tables);
    textArea1->setPlainText(moKairaus->tekla);
}

void dataWindow::aloitusPopup_Change() {
    if (!moKairaus)
        return;
    // A code without an entry shows the heading; showing it stores nothing.
    const int index = mAloitusPopup->currentIndex();
    if (index != soundingedits::popupIndexFor(moKairaus->aodata1, mAloitusPopup->count()))
        soundingedits::storeStartCode(*moKairaus, index);
    showPreview();
}

void dataWindow::lopetusPopup_Change() {
    if (!moKairaus)
        return;
    const int index = mLopetusPopup->currentIndex();
    if (index != soundingedits::popupIndexFor(moKairaus->aodata2(), mLopetusPopup->count()))
        soundingedits::storeStopCode(*moKairaus, index);
    showPreview();
}

qsizetype dataWindow::selectedRow() const {
    const QVariant tag = mSyvyysPopup->currentData();
    return tag.isValid() ? tag.value<qsizetype>() : -1;
}

void dataWindow::syvyysPopup_Change() {
    if (!moKairaus)
        return;
    commitPendingFreeText();
    loadRow(selectedRow());
}

void dataWindow::loadRow(qsizetype row) {
    const Kairaus& record = *moKairaus;
    const bool held = row >= 0 && row < record.rowCount() && row < record.idata2.size() &&
                      row < record.idata3.size() && row < record.tx.size();
    // The load's own changes store nothing; the guard ends with the load, since a control given
    // the value it already holds raises no change at all.
    syvVaihtuu = true;
    select(mMaalajiPopup, held ? record.idata2[row] : 0);
    select(mKommenttiPopup, held ? record.idata3[row] : 0);
    mSyvyysText->setText(held ? record.tx[row] : QString());
    syvVaihtuu = false;
    freeTextTimer.stop();
    freeTextRow = -1;
}

void dataWindow::maalajiPopup_Change() {
    if (syvVaihtuu || !moKairaus)
        return;
    const qsizetype row = selectedRow();
    const int index = mMaalajiPopup->currentIndex();
    if (row >= 0 && row < moKairaus->idata2.size() &&
        index != soundingedits::popupIndexFor(moKairaus->idata2[row], mMaalajiPopup->count()))
        soundingedits::storeSoilCode(*moKairaus, row, index);
    showPreview();
}

void dataWindow::kommenttiPopup_Change() {
    if (syvVaihtuu || !moKairaus)
        return;
    const qsizetype row = selectedRow();
    const int index = mKommenttiPopup->currentIndex();
    if (row >= 0 && row < moKairaus->idata3.size() &&
        index != soundingedits::popupIndexFor(moKairaus->idata3[row], mKommenttiPopup->count()))
        soundingedits::storeCommentCode(*moKairaus, row, index);
    showPreview();
}

void dataWindow::syvyysText_TextChange() {
    if (syvVaihtuu)
        return;
    freeTextRow = selectedRow();
    freeTextTimer.start(seams::get<TimerIntervals>().of(freeTextCommitDelay));
}

void dataWindow::syvyysText_Timer_Action() {
    if (!moKairaus)
        return;
    soundingedits::storeFreeText(*moKairaus, freeTextRow, mSyvyysText->text());
    freeTextRow = -1;
    showPreview();
}

void dataWindow::commitPendingFreeText() {
    if (!freeTextTimer.isActive())
        return;
    freeTextTimer.stop();
    syvyysText_Timer_Action();
}

void dataWindow::Event_Activate() {
    if (!moKairaus)
        return;
    commitPendingFreeText();
    const bool afterOwnMessage = std::exchange(messageClosingActivates, false);
    if (!afterOwnMessage && !moKairaus->unsavedEdits)
        readRecordAgain();
    paivita();
}

void dataWindow::readRecordAgain() {
    noticingMessages([this] { moKairaus->getFileLocal(); });
}

void dataWindow::noticingMessages(const std::function<void()>& action) {
    NoticedMessages noticed(seams::get<Messages>());
    {
        const seams::Override<Messages> noticing(noticed);
        action();
    }
    messageClosingActivates = messageClosingActivates || noticed.shown;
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
