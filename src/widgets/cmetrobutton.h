#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>

// The flat toolbar button of the program's windows: a coloured face over a darker 4-pixel edge,
// an icon and a caption. The face lightens while the pointer is over the button, darkens and drops
// by 4 pixels while it is held down, and turns grey while the button is disabled. It answers the
// mouse only (no keyboard focus) and raises Action when a press is released inside it.
//
// Only Caption repaints when it changes; the plain fields show at the next repaint.
class cMetroButton : public QWidget {
    Q_OBJECT

public:
    enum class State { Normal, Hover, Pressed, Disabled };

    // What the button paints in its current state.
    struct Look {
        QColor face;
        QRectF faceRect;
        QColor edge;
        QRectF edgeRect;
        QColor text;
        QPixmap icon;
        QPointF iconAt;    // top-left corner, the icon drawn at its own size
        QPointF captionAt; // start of the caption's baseline
    };

    explicit cMetroButton(QWidget* parent = nullptr);

    QString Caption() const { return mCaption; }
    void setCaption(const QString& caption);

    qint64 captionSize = 12; // caption size in device-independent pixels
    QColor cBack{0x007FFF};  // face colour; every shade of face and edge derives from it
    bool cDisabled = false;  // the button's own disabled look and deafness to the mouse
    QColor cFront{0xFFFFFF}; // caption colour while enabled
    QPixmap disabledIcon;    // drawn while disabled
    QPixmap enabledIcon;     // drawn while enabled; its size places icon and caption always
    bool typeSquare = false; // true: icon centred, caption bottom left; false: icon left,
                             // bold caption to its right

    State state() const;
    // The caption's font: the widget's font at captionSize pixels, bold in the wide layout.
    QFont captionFont() const;
    Look look() const;

Q_SIGNALS:
    void Action();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor shade(float valueShift) const;

    QString mCaption = QStringLiteral("Untitled");
    bool mDown = false;
    bool mHighlight = false;
};

// A toolbar button of the square layout, as the sounding, graph and WiFi windows have them: the
// icon centred (the same picture enabled and disabled), the caption at the bottom left at 12
// pixels.
cMetroButton* squareToolbarButton(QWidget* parent, const QString& caption, const QPixmap& icon);
