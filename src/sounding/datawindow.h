#pragma once

#include "record/kairaus.h"

#include <QWidget>

class QFrame;
class QPlainTextEdit;

// The sounding window: one sounding record, its fields, its chart and a preview of its export
// text. Any number may be open at once; each holds a shared record. A window is made hidden,
// given its record and then shown; every activation reads the record again from its file unless
// it holds edits not saved yet. Closing the window saves nothing, and the window is deleted.
class dataWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize designSize{1000, 630};
    static constexpr QSize smallestSize{800, 630};

    explicit dataWindow(QWidget* parent = nullptr);

    // The sounding shown; none until the creator sets it.
    const KairausPtr& oKairaus() const { return moKairaus; }
    // Holds the record (never copied) and refreshes the window from it.
    void setOKairaus(KairausPtr record);

    // The frame of the preview, and the read-only preview of the sounding's export text.
    QFrame* Rectangle1() const { return rectangle1; }
    QPlainTextEdit* TextArea1() const { return textArea1; }

    // Rebuilds the record's export text with the live settings and shows it in the preview.
    void showPreview();

    // Refreshes the window from its record: the title names the method and the file, and the
    // preview shows the export text built anew with the live settings.
    void paivita();

    // The window became active: reads the record again from its file while the record holds no
    // unsaved edits, then refreshes. The activation that follows the reader's own error message
    // reads nothing, so the message does not come back without end.
    void Event_Activate();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    void readRecordAgain();

    KairausPtr moKairaus;
    QFrame* rectangle1;
    QPlainTextEdit* textArea1;
    // The last read showed a message, whose closing activates this window again.
    bool messageClosingActivates = false;
};
