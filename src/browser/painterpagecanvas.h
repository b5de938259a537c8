#pragma once

#include "browser/pagecanvas.h"

#include <QFont>
#include <QPainter>

class QPagedPaintDevice;

// Page graphics that paint on a paged device such as a printer or a PDF writer.
class PainterPageCanvas final : public PageCanvas {
public:
    // Begins painting on `device`; see isActive().
    explicit PainterPageCanvas(QPagedPaintDevice& device);

    // False when the device could not be opened for painting (nothing is drawn then).
    bool isActive() const { return painter.isActive(); }

    double width() const override;
    double height() const override;
    void setPenSize(double width, double height) override;
    void setColor(const QColor& color) override;
    QFont font() const override { return face; }
    void setFont(const QFont& newFace) override;
    void setTextSize(double size) override;
    double textHeight() const override;
    double textAscent() const override;
    double stringWidth(const QString& text) const override;
    void drawString(const QString& text, double x, double baseline) override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void nextPage() override;

private:
    QFont sizedFont() const;
    void applyFont();

    QPagedPaintDevice& device;
    QPainter painter;
    QFont face;
    double textSize;
};
