#pragma once

class QWidget;

// The number of device pixels per point of the window that shows a widget.
class ScaleFactor {
public:
    virtual ~ScaleFactor() = default;
    virtual double of(const QWidget& widget) const = 0;

    // The screen's own ratio for the widget's window.
    static ScaleFactor& fallback();
};
