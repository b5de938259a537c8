#pragma once

#include <QComboBox>

// A pop-up menu that the mouse wheel changes only while it has the keyboard focus: a wheel
// turned while the pointer merely passes over it goes on to the window beneath, and neither the
// wheel nor the pointer gives it the focus.
class FocusWheelComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit FocusWheelComboBox(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;
};
