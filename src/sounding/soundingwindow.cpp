#include "sounding/soundingwindow.h"

#include "browser/mainwindow.h"
#include "core/messages.h"
#include "core/seams.h"
#include "core/timerintervals.h"
#include "graph/graphpage.h"
#include "infra/teklabuilder.h"
#include "prefs/prefwindow.h"
#include "sounding/soundingedits.h"
#include "widgets/typedtextvalidator.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QStandardItemModel>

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
    bool askYesNo(const QString& title, const QString& text) override {
        shown = true;
        return next.askYesNo(title, text);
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

// The entries of the depth list: the heading "Syvyys" without a row tag, then each listed depth
// tagged with its row.
QList<QStandardItem*> depthEntries(const Kairaus& record) {
    const QList<qsizetype> rows = soundingedits::listedDepthRows(record);
    QList<QStandardItem*> entries;
    entries.reserve(rows.size() + 1);
    entries << new QStandardItem(QStringLiteral("Syvyys"));
    for (const qsizetype row : rows) {
        auto* entry = new QStandardItem(soundingedits::depthText(record, row));
        entry->setData(QVariant::fromValue(row), Qt::UserRole);
        entries << entry;
    }
    return entries;
}

// Replaces every entry of a pop-up at once: thousands of depths are one insertion, not one each.
// The entries go into the item model that every pop-up is made with, as its own insertItems does.
void replaceEntries(QComboBox& popup, const QList<QStandardItem*>& entries) {
    auto* model = qobject_cast<QStandardItemModel*>(popup.model());
    Q_ASSERT(model);
    popup.clear();
    model->invisibleRootItem()->appendRows(entries);
}

} // namespace

SoundingWindow::SoundingWindow(QWidget* parent)
    : QWidget(parent, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Untitled"));
    resize(designSize);
    setMinimumSize(smallestSize);
    setMaximumSize(32000, 32000);
    CreateControls();
    Event_Open();
    // A switched export option shows in the preview at once.
    connect(&prefWindowAnnouncer(), &PrefWindowAnnouncer::exportOptionChanged, this,
            &SoundingWindow::showPreview);
}

QLabel* SoundingWindow::headerCaption(HeaderLine line) const {
    const std::size_t row = headerLineIndex(line);
    return row < mHeaderCaptions.size() ? mHeaderCaptions[row] : nullptr;
}

QLineEdit* SoundingWindow::headerField(HeaderLine line) const {
    const std::size_t row = headerLineIndex(line);
    return row < mHeaderFields.size() ? mHeaderFields[row] : nullptr;
}

void SoundingWindow::Event_Open() {
    rivinpituus = fixedLineLength;
    const CodeTables& tables = mainWindow().tables;
    // Appending behind the selected heading changes no selection, so no handler runs.
    appendRows(mAloitusPopup, tables.aloitus, startEntries - 1);
    appendRows(mLopetusPopup, tables.lopetus, stopEntries - 1);
    appendRows(mKommenttiPopup, tables.kommentti, commentEntries - 1);
    appendRows(mMaalajiPopup, tables.maalaji, soilEntries - 1);
}

void SoundingWindow::setOKairaus(KairausPtr record) {
    moKairaus = std::move(record);
    mGraph->setSounding(moKairaus);
    mGraph->selectStoredXAxis();
    paivita();
}

void SoundingWindow::paivita() {
    if (!moKairaus)
        return;
    commitPendingFreeText();
    const Kairaus& record = *moKairaus;
    // The platform's modified mark stands after the name; a "[*]" within the name shows as it is.
    const QString placeholder = QStringLiteral("[*]");
    setWindowTitle(mainWindow().tables.klaji.text(record.laji) + QStringLiteral("   ") +
                   QString(record.fName()).replace(placeholder, placeholder + placeholder) +
                   placeholder);

    {
        const QSignalBlocker emptying(mSyvyysPopup);
        replaceEntries(*mSyvyysPopup, depthEntries(record));
    }
    mSyvyysPopup->setCurrentIndex(0);
    // The heading was selected before as well when the list had one: the editor is emptied
    // whether or not the selection changed.
    syvyysPopup_Change();

    drawGraph();

    {
        // Each field and selection that changes here would rebuild the whole preview on its
        // own; it is built once, from the record as the controls leave it.
        const QScopedValueRollback filling(fillingControls, true);
        for (int line = 0; line < headerRows; ++line)
            showKept(*mHeaderFields[line], moKairaus->info[line]);
        select(mAloitusPopup, moKairaus->aodata1);
        select(mLopetusPopup, moKairaus->aodata2());
    }
    showPreview();
    showUnsavedMark();
    shownRevision = moKairaus->revision();
}

void SoundingWindow::showPreview() {
    if (!moKairaus)
        return;
    exporttext::doTekla(*moKairaus, liveExportSettings(), mainWindow().tables);
    mPreview->setPlainText(moKairaus->tekla);
}

BusyWheel* SoundingWindow::graphWheel() const {
    return mGraph->graphWheel();
}

void SoundingWindow::drawGraph() {
    mGraph->drawGraph();
}

void SoundingWindow::headerFieldChanged(int index) {
    if (!moKairaus)
        return;
    if (soundingedits::storeHeaderLine(*moKairaus, index, mHeaderFields[index]->text()))
        showUnsavedMark();
    if (fillingControls)
        return;
    // A record never read from its file keeps the text it had.
    if (moKairaus->avattu)
        exporttext::doTekla(*moKairaus, liveExportSettings(), mainWindow().tables);
    mPreview->setPlainText(moKairaus->tekla);
}

void SoundingWindow::aloitusPopup_Change() {
    soundingCodeChanged(*mAloitusPopup, soundingedits::chooseStartCode);
}

void SoundingWindow::lopetusPopup_Change() {
    soundingCodeChanged(*mLopetusPopup, soundingedits::chooseStopCode);
}

void SoundingWindow::soundingCodeChanged(const QComboBox& popup, SoundingCodeChoice choose) {
    if (!moKairaus)
        return;
    // A code without an entry shows the heading; showing it stores nothing.
    if (choose(*moKairaus, popup.currentIndex(), popup.count()))
        showUnsavedMark();
    if (!fillingControls)
        showPreview();
}

void SoundingWindow::aloitusPopup_Chosen(int index) {
    soundingCodeChosen(soundingedits::storeStartCode, index);
}

void SoundingWindow::lopetusPopup_Chosen(int index) {
    soundingCodeChosen(soundingedits::storeStopCode, index);
}

void SoundingWindow::soundingCodeChosen(SoundingCodeStore store, int index) {
    if (moKairaus && store(*moKairaus, index))
        showStoredChoice();
}

void SoundingWindow::maalajiPopup_Chosen(int index) {
    rowCodeChosen(soundingedits::storeSoilCode, index);
}

void SoundingWindow::kommenttiPopup_Chosen(int index) {
    rowCodeChosen(soundingedits::storeCommentCode, index);
}

void SoundingWindow::rowCodeChosen(RowCodeStore store, int index) {
    if (!syvVaihtuu && moKairaus && store(*moKairaus, selectedRow(), index))
        showStoredChoice();
}

void SoundingWindow::showStoredChoice() {
    showUnsavedMark();
    showPreview();
}

qsizetype SoundingWindow::selectedRow() const {
    const QVariant tag = mSyvyysPopup->currentData();
    return tag.isValid() ? tag.value<qsizetype>() : -1;
}

void SoundingWindow::syvyysPopup_Change() {
    if (!moKairaus)
        return;
    commitPendingFreeText();
    loadRow(selectedRow());
}

void SoundingWindow::loadRow(qsizetype row) {
    const Kairaus& record = *moKairaus;
    const bool held = soundingedits::holdsRow(record, row);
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

void SoundingWindow::maalajiPopup_Change() {
    rowCodeChanged(*mMaalajiPopup, soundingedits::chooseSoilCode);
}

void SoundingWindow::kommenttiPopup_Change() {
    rowCodeChanged(*mKommenttiPopup, soundingedits::chooseCommentCode);
}

void SoundingWindow::rowCodeChanged(const QComboBox& popup, RowCodeChoice choose) {
    if (syvVaihtuu || !moKairaus)
        return;
    if (choose(*moKairaus, selectedRow(), popup.currentIndex(), popup.count()))
        showUnsavedMark();
    showPreview();
}

void SoundingWindow::syvyysText_TextChange() {
    if (syvVaihtuu)
        return;
    freeTextRow = selectedRow();
    freeTextTimer.start(seams::get<TimerIntervals>().of(freeTextCommitDelay));
}

void SoundingWindow::syvyysText_Timer_Action() {
    if (!moKairaus)
        return;
    if (soundingedits::storeFreeText(*moKairaus, freeTextRow, mSyvyysText->text()))
        showUnsavedMark();
    freeTextRow = -1;
    showPreview();
}

void SoundingWindow::commitPendingFreeText() {
    if (!freeTextTimer.isActive())
        return;
    freeTextTimer.stop();
    syvyysText_Timer_Action();
}

void SoundingWindow::Event_Activate() {
    if (!moKairaus)
        return;
    commitPendingFreeText();
    const bool afterOwnMessage = std::exchange(messageClosingActivates, false);
    // The read is there to catch a file changed on disk since the record was read or saved, by
    // this window or any other holder; edits not saved are never read over.
    if (!afterOwnMessage && !moKairaus->hasUnsavedEdits() && moKairaus->fileChangedSinceRead())
        readRecordAgain();
    // Another window on the record, or the browser, may have changed it meanwhile.
    if (moKairaus->revision() != shownRevision)
        paivita();
}

void SoundingWindow::readRecordAgain() {
    noticingMessages([this] { moKairaus->getFileLocal(); });
}

void SoundingWindow::showUnsavedMark() {
    // The mark is the record's: every window on it shows it.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<SoundingWindow*>(widget);
        if (window && window->moKairaus == moKairaus)
            window->setWindowModified(moKairaus->hasUnsavedEdits());
    }
}

void SoundingWindow::noticingMessages(const std::function<void()>& action) {
    NoticedMessages noticed(seams::get<Messages>());
    {
        const seams::Override<Messages> noticing(noticed);
        action();
    }
    messageClosingActivates = messageClosingActivates || noticed.shown;
}

bool SoundingWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        Event_Activate();
    return QWidget::event(event);
}

void SoundingWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A newly shown window reads its file at once, whether or not the platform makes it active.
    if (!event->spontaneous())
        Event_Activate();
}
