/*
 * Keeps every placed control's rectangle as designed for the container's designed size. On each
 * resize of the watched container, those rectangles are moved by the container's growth over that
 * size. place and setGeometry store the design rectangle, and setGeometry reaches it by running
 * follow with the growth negated. Controls are held by QPointer, and deleted ones are dropped at
 * the next resize.
 */
#include "widgets/anchors.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>

Anchors::Anchors(QWidget* watchedContainer, QSize designedSize)
    : QObject(watchedContainer)
    , container(watchedContainer)
    , designSize(designedSize) {
    // The filter is what carries the container's resizes into applyAll.
    container->installEventFilter(this);
}

void Anchors::place(QWidget* control, QRect designRect, Locks locks) {
    // Placing a control again replaces its rectangle and locks instead of adding a second entry.
    if (Anchored* existing = find(control)) {
        existing->designRect = designRect;
        existing->locks = locks;
    } else {
        anchored.push_back({control, designRect, locks});
    }
    apply(control, follow(designRect, growth(), locks));
}

void Anchors::setGeometry(QWidget* control, QRect rect) {
    Anchored* entry = find(control);
    if (!entry)
        return;
    // Inverse of follow: with growth (100, 0) and locks Left|Right, a rect 300 wide is stored as
    // 200 wide.
    const QSize shrink = QSize(0, 0) - growth();
    entry->designRect = follow(rect, shrink, entry->locks);
    apply(control, rect);
}

QRect Anchors::geometry(const QWidget* control) const {
    const Anchored* entry = find(control);
    return entry ? follow(entry->designRect, growth(), entry->locks) : QRect();
}

bool Anchors::eventFilter(QObject* watched, QEvent* event) {
    if (watched == container && event->type() == QEvent::Resize)
        applyAll();
    // The event is passed on, so the container still handles its own resize.
    return QObject::eventFilter(watched, event);
}

QSize Anchors::growth() const {
    // A widget that was never resized still carries Qt's default size, not a designed one.
    if (!container->testAttribute(Qt::WA_Resized))
        return {0, 0};
    return container->size() - designSize;
}

QRect Anchors::follow(QRect rect, QSize growth, Locks locks) {
    int left = rect.x();
    int top = rect.y();
    int width = rect.width();
    int height = rect.height();
    // With growth (50, 30), Right alone moves x from 10 to 60, and Left|Right keeps x and widens
    // the control by 50.
    if (locks.testFlag(Right)) {
        if (locks.testFlag(Left))
            width += growth.width();
        else
            left += growth.width();
    }
    if (locks.testFlag(Bottom)) {
        if (locks.testFlag(Top))
            height += growth.height();
        else
            top += growth.height();
    }
    return {left, top, width, height};
}

void Anchors::apply(QWidget* control, QRect rect) {
    // Negative sizes from a container smaller than its design are clamped here only, so the kept
    // rectangle is never altered.
    control->setGeometry(rect.x(), rect.y(), std::max(rect.width(), 0), std::max(rect.height(), 0));
}

void Anchors::applyAll() {
    // Deleted controls are dropped before the loop, so apply never receives a null widget.
    std::erase_if(anchored, [](const Anchored& entry) { return entry.control.isNull(); });
    const QSize grown = growth();
    for (const Anchored& entry : anchored)
        apply(entry.control, follow(entry.designRect, grown, entry.locks));
}

Anchors::Anchored* Anchors::find(const QWidget* control) {
    auto found = std::find_if(anchored.begin(), anchored.end(), [control](const Anchored& entry) {
        return entry.control == control;
    });
    return found == anchored.end() ? nullptr : &*found;
}

const Anchors::Anchored* Anchors::find(const QWidget* control) const {
    // Shares the search of the non-const overload, which changes nothing.
    return const_cast<Anchors*>(this)->find(control);
}
