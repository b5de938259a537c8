#pragma once

#include <QWidget>

// The content of one page of a tab panel, in the panel's own coordinates: the sheet covers the
// whole panel, shifted by the page's offset inside it, so a control placed on the sheet at a
// point of the panel stands at that point whatever room the tabs and the frame take. Outside the
// page the sheet is clipped away.
class TabSheet : public QWidget {
    Q_OBJECT

public:
    // `page` must already be a page of `panel`.
    TabSheet(QWidget* page, QWidget* panel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followPanel();

    QWidget* page;
    QWidget* panel;
};
