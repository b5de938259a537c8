#pragma once

#include <QColor>
#include <QFont>
#include <QString>

// The graphics of printed pages, in device units with the origin at the top left of the page's
// printable area, x to the right and y downwards. The font face and the text size are separate
// settings: changing the face keeps the size.
class PageCanvas {
public:
    virtual ~PageCanvas() = default;

    virtual double width() const = 0;
    virtual double height() const = 0;

    // Pen for lines; a device without separate sizes uses the width.
    virtual void setPenSize(double width, double height) = 0;
    virtual void setColor(const QColor& color) = 0;
    virtual QFont font() const = 0;
    virtual void setFont(const QFont& face) = 0;
    // Text size in device units.
    virtual void setTextSize(double size) = 0;

    // Metrics of the current font at the current text size.
    virtual double textHeight() const = 0;
    virtual double textAscent() const = 0;
    virtual double stringWidth(const QString& text) const = 0;

    // Draws the text on one line, never wrapped, with its baseline at y.
    virtual void drawString(const QString& text, double x, double baseline) = 0;
    virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
    // Ends the current page and begins the next one.
    virtual void nextPage() = 0;
};
