#include "app/easyprefs.h"

#include "app/textrules.h"

#include <QWidget>

#include <algorithm>

namespace EasyPrefs {
namespace {

QString frameText(const QWidget& window) {
    const QRect frame = window.geometry();
    return QStringLiteral("%1,%2,%3,%4")
        .arg(frame.left())
        .arg(frame.top())
        .arg(frame.width())
        .arg(frame.height());
}

} // namespace

void GetPrefWindow(const QString& key, QWidget& window) {
    const QStringList fields = GetPrefString(key, frameText(window)).split(QLatin1Char(','));
    const auto field = [&fields](int index) {
        return index < fields.size() ? textrules::int32Val(fields[index]) : 0;
    };
    // Each field is applied before the next is read, as the window's limits may change it. The
    // frame is the content area both ways, so a stored frame gives back the same window.
    const auto apply = [&window](auto change) {
        QRect frame = window.geometry();
        change(frame);
        window.setGeometry(frame);
    };
    apply([&](QRect& frame) { frame.moveLeft(field(0)); });
    apply([&](QRect& frame) { frame.moveTop(field(1)); });
    apply([&](QRect& frame) { frame.setWidth(std::max(0, field(2))); });
    apply([&](QRect& frame) { frame.setHeight(std::max(0, field(3))); });
}

void SetPrefWindow(const QString& key, const QWidget* window) {
    if (!window)
        DeletePref(key);
    else
        SetPrefString(key, frameText(*window));
}

} // namespace EasyPrefs
