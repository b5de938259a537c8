#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

// Keeps the controls of a designed window at their places while the window is resized. Each
// control has a rectangle designed for the container's designed size and a set of locked edges:
// a control locked left and right keeps its left edge and its distance to the right edge (so it
// widens with the container), one locked right only keeps its width and its distance to the right
// edge (so it moves), one locked left only, or neither, stays where it is; the same holds
// vertically for top and bottom. The kept rectangles are never clamped, so a container made
// smaller and then larger again gives every control back its place; only the size a control is
// given is clamped at zero.
class Anchors : public QObject {
    Q_OBJECT

public:
    enum Lock { Left = 1, Top = 2, Right = 4, Bottom = 8 };
    Q_DECLARE_FLAGS(Locks, Lock)

    // Watches `container` (and is deleted with it); the designed rectangles of its controls are
    // given for the container at `designSize`. A container that has not been sized yet counts as
    // being at its designed size.
    Anchors(QWidget* container, QSize designSize);

    // Places `control` at `designRect` (in its parent's coordinates, for the container at its
    // designed size), moved for the container's current size, and keeps its locked edges from
    // now on.
    void place(QWidget* control, QRect designRect, Locks locks);

    // Moves a placed control to `rect` for the container's current size; later resizes keep that
    // rectangle's distances to the locked edges.
    void setGeometry(QWidget* control, QRect rect);

    // The rectangle kept for a placed control at the container's current size, unclamped; an
    // empty rectangle for a control that was never placed.
    QRect geometry(const QWidget* control) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Anchored {
        QPointer<QWidget> control;
        QRect designRect;
        Locks locks;
    };

    QSize growth() const;
    static QRect follow(QRect rect, QSize growth, Locks locks);
    static void apply(QWidget* control, QRect rect);
    void applyAll();
    Anchored* find(const QWidget* control);
    const Anchored* find(const QWidget* control) const;

    QWidget* container;
    QSize designSize;
    std::vector<Anchored> anchored;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Anchors::Locks)
