#pragma once

#include "record/kairaus.h"

#include <QWidget>

class QPlainTextEdit;

// The sounding window: one sounding record, its fields, its chart and a preview of its export
// text. Any number may be open at once; each holds a shared record.
class dataWindow : public QWidget {
    Q_OBJECT

public:
    explicit dataWindow(QWidget* parent = nullptr);

    // The sounding shown; none until the creator sets it.
    const KairausPtr& oKairaus() const { return moKairaus; }
    void setOKairaus(KairausPtr record);

    // The read-only preview of the sounding's export text.
    QPlainTextEdit* TextArea1() const { return textArea1; }

private:
    KairausPtr moKairaus;
    QPlainTextEdit* textArea1;
};
