#pragma once

#include "core/soiltypenames.h"
#include "record/kairaus.h"
#include "sounding/soundingedits.h"
#include "widgets/busywheel.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>

class Anchors;
class GraphPage;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QStackedWidget;
class cMetroButton;

// The sounding window: one sounding record, its header fields, its start and stop information,
// a per-depth editor of soil type, comment code and free text, a preview of its export text and,
// on a second page, its chart. Any number may be open at once; each holds a shared record and
// never copies it. A window is made hidden, given its record and then shown; an activation reads
// the record again when its file has changed since the record was last read or saved (a record
// just read by the browser is not read again), never while the record holds edits not saved yet,
// which the title marks. Every edit goes at once into the record and the preview; only Save
// writes the file. Closing the window saves nothing, and the window is deleted.
class SoundingWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize designSize{1000, 630};
    static constexpr QSize smallestSize{800, 630};
    static constexpr int headerRows = soundingedits::editableHeaderLines;
    // The pop-ups' entries: the heading, then the rows of the code table that can be chosen.
    static constexpr int startEntries = 7;
    static constexpr int stopEntries = 9;
    static constexpr int commentEntries = 8;
    // The heading in the place of row 0, then every soil type the table names.
    static constexpr int soilEntries = Kielet::namedSoilTypeRows;

    explicit SoundingWindow(QWidget* parent = nullptr);

    // The sounding shown; none until the creator sets it.
    const KairausPtr& oKairaus() const { return moKairaus; }
    // Holds the record (never copied), takes the chart's x axis from the preferences and
    // refreshes the window from the record as it stands.
    void setOKairaus(KairausPtr record);

    // Length of the fixed part of a raw data line: the free text follows it.
    qint64 rivinpituus = 0;
    // Set while a depth row is loaded into the row editor, whose handlers then store nothing.
    bool syvVaihtuu = false;

    // The window's controls. Page 0 of the page panel is the editor page; page 1, the graph
    // page, holds the chart's controls.
    QStackedWidget* pages() const { return mPages; }
    QWidget* graphPage() const { return mGraphSheet; }
    // The chart and its controls on the graph page.
    GraphPage* graph() const { return mGraph; }
    // The caption and the field of a header line the window edits; none for another line.
    QLabel* headerCaption(HeaderLine line) const;
    QLineEdit* headerField(HeaderLine line) const;
    QComboBox* aloitusPopup() const { return mAloitusPopup; }
    QComboBox* lopetusPopup() const { return mLopetusPopup; }
    QFrame* previewFrame() const { return mPreviewFrame; }
    QPlainTextEdit* preview() const { return mPreview; }
    QComboBox* syvyysPopup() const { return mSyvyysPopup; }
    QComboBox* maalajiPopup() const { return mMaalajiPopup; }
    QComboBox* kommenttiPopup() const { return mKommenttiPopup; }
    QLineEdit* syvyysText() const { return mSyvyysText; }
    BusyWheel* graphWheel() const;
    QFrame* rowEditorTopRule() const { return separators[0]; }
    QFrame* rowEditorBottomRule() const { return separators[1]; }
    QFrame* rowEditorRightRule() const { return separators[2]; }
    QFrame* rowEditorLeftRule() const { return separators[3]; }
    BusyWheel* busyWheel() const { return mBusyWheel; }
    cMetroButton* refreshButton() const { return toolbar[0]; }
    cMetroButton* closeButton() const { return toolbar[1]; }
    cMetroButton* printButton() const { return toolbar[2]; }
    cMetroButton* configButton() const { return toolbar[3]; }
    cMetroButton* saveButton() const { return toolbar[4]; }
    cMetroButton* graphButton() const { return toolbar[5]; }
    QTimer* syvyysText_Timer() { return &freeTextTimer; }

    // Refreshes every control from the record: the title, the depth list (its heading selected,
    // which empties the row editor), the chart, the preview, the header fields and the start
    // and stop selections.
    void paivita();

    // Rebuilds the record's export text with the live settings and shows it in the preview.
    void showPreview();

    // The window became active: reads the record again when its file has changed since the
    // record was last read or saved and it holds no unsaved edits, and refreshes when the
    // record has changed since the last refresh. The activation that follows one of the window's
    // own messages reads nothing, so a message does not come back without end.
    void Event_Activate();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Design.
    void CreateControls();
    void createHeaderRows(Anchors& anchors);
    void createRowEditor(Anchors& anchors);
    void createPreview(Anchors& anchors);
    void createToolbar(Anchors& anchors);
    void connectHandlers();
    void Event_Open();

    // Draws the chart and sets its scroll range.
    void drawGraph();

    // The rules of soundingedits by which a code pop-up's change of selection (choose) or the
    // user's choice of an entry (store) stores a code of the sounding (start, stop) or of the
    // selected depth row (soil, comment).
    using SoundingCodeChoice = bool (*)(Kairaus&, int index, int entries);
    using SoundingCodeStore = bool (*)(Kairaus&, qint64 index);
    using RowCodeChoice = bool (*)(Kairaus&, qsizetype row, int index, int entries);
    using RowCodeStore = bool (*)(Kairaus&, qsizetype row, qint64 index);

    // Header and start/stop editing.
    void headerFieldChanged(int index);
    void aloitusPopup_Change();
    void lopetusPopup_Change();
    // The start or stop pop-up moved its selection: its code is stored when it differs from what
    // the stored code shows, and the preview follows unless a refresh is filling the controls.
    void soundingCodeChanged(const QComboBox& popup, SoundingCodeChoice choose);
    // The user chose a code pop-up's entry, also the one it showed: the heading chosen for a
    // code without an entry stores 0. The choice of another entry was stored by the change.
    void aloitusPopup_Chosen(int index);
    void lopetusPopup_Chosen(int index);
    void soundingCodeChosen(SoundingCodeStore store, int index);
    void maalajiPopup_Chosen(int index);
    void kommenttiPopup_Chosen(int index);
    void rowCodeChosen(RowCodeStore store, int index);
    // A choice stored its code: the title marks the edit and the preview shows it.
    void showStoredChoice();

    // The depth-row editor.
    void syvyysPopup_Change();
    void maalajiPopup_Change();
    void kommenttiPopup_Change();
    // The soil or comment pop-up moved its selection: unless a row is being loaded, the selected
    // row's code is stored when it differs from what the stored code shows, and the preview
    // follows.
    void rowCodeChanged(const QComboBox& popup, RowCodeChoice choose);
    void syvyysText_TextChange();
    void syvyysText_Timer_Action();
    // The data row selected in the depth list; -1 for its heading.
    qsizetype selectedRow() const;
    void loadRow(qsizetype row);
    // Stores free text still waiting for its timer into the row it was typed for.
    void commitPendingFreeText();

    // Commands of the toolbars: Refresh, Close, Print, Config, Save and Graph on the editor
    // page; Refresh, Close and Info on the graph page.
    void refresh();
    void closeWindow();
    void printPreview();
    void showPreferences();
    void save();
    void showGraph();
    void refreshGraph();
    void closeFromGraph();
    void showEditor();
    // Reads the record again from its file and refreshes, the wheel shown meanwhile.
    void reload(BusyWheel* wheel);

    // Reads the record again from its file.
    void readRecordAgain();
    // Sets the platform's modified mark of every window on the record as the record's mark is.
    void showUnsavedMark();
    // Runs an action; a message it shows makes the next activation one that reads nothing.
    void noticingMessages(const std::function<void()>& action);

    KairausPtr moKairaus;

    QStackedWidget* mPages = nullptr;
    QWidget* mEditorSheet = nullptr;
    QWidget* mGraphSheet = nullptr;
    std::array<QLabel*, headerRows> mHeaderCaptions{};
    std::array<QLineEdit*, headerRows> mHeaderFields{};
    QComboBox* mAloitusPopup = nullptr;
    QComboBox* mLopetusPopup = nullptr;
    QFrame* mPreviewFrame = nullptr;
    QPlainTextEdit* mPreview = nullptr;
    QComboBox* mSyvyysPopup = nullptr;
    QComboBox* mMaalajiPopup = nullptr;
    QComboBox* mKommenttiPopup = nullptr;
    QLineEdit* mSyvyysText = nullptr;
    std::array<QFrame*, 4> separators{};
    BusyWheel* mBusyWheel = nullptr;
    GraphPage* mGraph = nullptr;
    std::array<cMetroButton*, 6> toolbar{};
    QTimer freeTextTimer;

    // The data row the free text waiting for its timer was typed for; -1 for none.
    qsizetype freeTextRow = -1;
    // Set while a refresh fills the header fields and the start and stop selections: their
    // handlers store what differs but leave the preview to the refresh.
    bool fillingControls = false;
    // A message the window showed, whose closing activates the window again.
    bool messageClosingActivates = false;
    // The record's revision that the last refresh showed.
    quint64 shownRevision = 0;
};
