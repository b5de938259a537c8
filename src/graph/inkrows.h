#pragma once

#include <QImage>

namespace chart {

// Ink set into a picture row by row, as the alpha of black (the picture is
// Format_ARGB32_Premultiplied): each pixel takes as much ink as a span of the row covers of it,
// to a 65,536th of a pixel, added to the ink it has. Positions are in the picture's pixels.
class InkRows {
public:
    explicit InkRows(QImage& picture);

    int rows() const { return height; }

    // Inks `row` from `left` to `right`.
    void addSpan(int row, double left, double right);

    // Inks the rows [first, end) with a band `width` wide whose left edge stands at `left` in row
    // `anchor` and moves by `slant` from one row to the next. The rows are worked out from the
    // anchor in whole 65,536ths of a pixel, so that any rows of the same band ink the same.
    void addBand(int anchor, int first, int end, double left, double slant, double width);

private:
    QRgb* lineAt(int row) const { return reinterpret_cast<QRgb*>(bits + row * stride); }

    uchar* const bits;
    const qsizetype stride;
    const int height;
    const int pixels;
};

} // namespace chart
