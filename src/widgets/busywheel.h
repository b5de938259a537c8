#pragma once

#include <QTimer>
#include <QWidget>

// A small spinning wheel that shows the program is busy, for work of unknown length. It turns
// only while it is shown.
class BusyWheel : public QWidget {
    Q_OBJECT

public:
    explicit BusyWheel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTimer turn;
    int step = 0;
};

// Shows a busy wheel while it lives; every way out hides it again.
class BusyWhile {
public:
    explicit BusyWhile(QWidget* shown)
        : wheel(shown) {
        if (wheel)
            wheel->show();
    }
    ~BusyWhile() {
        if (wheel)
            wheel->hide();
    }
    BusyWhile(const BusyWhile&) = delete;
    BusyWhile& operator=(const BusyWhile&) = delete;

private:
    QWidget* wheel;
};
