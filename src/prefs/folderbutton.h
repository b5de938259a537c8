#pragma once

#include <QWidget>

// A small button drawn as the folder picture. It takes no keyboard focus; a press on it makes it
// receive the release, which it reports as mouseUp.
class FolderButton : public QWidget {
    Q_OBJECT

public:
    explicit FolderButton(QWidget* parent = nullptr);

Q_SIGNALS:
    void mouseUp();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
