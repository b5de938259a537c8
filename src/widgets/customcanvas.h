#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPolygon>
#include <QSize>
#include <QWidget>

// A ring that shows how far something has progressed: a grey track of which a sector, starting at
// 12 o'clock and running clockwise, is filled in RingColor, with the number of filled segments and
// "%" written in the middle. The full ring holds NoOfSegments segments, of which CurrentSegment are
// filled. The ring is drawn at the pixel resolution of its window into one off-screen picture that
// every ring shares.
class CustomCanvas : public QWidget {
    Q_OBJECT

public:
    // Slightly less than 2 pi: the sweep of a full ring.
    static constexpr double fullSweep = 6.28318;

    explicit CustomCanvas(QWidget* parent = nullptr);

    qint64 CurrentSegment() const { return mCurrentSegment; }
    // Stores `segments` when it is not above NoOfSegments, else 0; a count other than 0 sets the
    // sweep of the filled sector anew. Repaints.
    void setCurrentSegment(qint64 segments);

    // Plain values: the sector follows a new NoOfSegments only when CurrentSegment is set again.
    qint64 NoOfSegments = 0;
    QColor RingColor{Qt::black};
    qint64 Direction = 0; // kept for the owner; the ring does not read it

    // The sweep of the filled sector in radians.
    double percentage() const { return mPercentage; }

    // Raises Open; the owner calls it once, when its window has built its controls.
    void open();

    // The filled sector of a ring of `size` points at `scale` device pixels per point, as a
    // polygon in device pixels: the centre, the points of the whole radians up to one past the
    // sweep, and the point at the sweep, on a circle of twice the ring's outer radius. A sweep
    // that is not a number, negative or past a full ring is drawn as an empty or a full ring.
    static QPolygon sectorPolygon(QSize size, double scale, double sweep);

    // Where the caption's baseline starts for a ring `width` × `height` points, a caption
    // `captionWidth` wide at text size `textSize`.
    static QPoint captionAt(int width, int height, double captionWidth, double textSize);

    // The off-screen picture of the last paint, shared by every ring.
    static const QImage& sharedBuffer();

Q_SIGNALS:
    void Open();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawRing(double scale);

    qint64 mCurrentSegment = 0;
    double mPercentage = 0;
};
