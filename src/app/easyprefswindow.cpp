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
    // Each field is applied before the next is read, as the window's limits may change it.
    window.move(field(0), window.y());
    window.move(window.x(), field(1));
    window.resize(std::max(0, field(2)), window.height());
    window.resize(window.width(), std::max(0, field(3)));
}

void SetPrefWindow(const QString& key, const QWidget* window) {
    if (!window)
        DeletePref(key);
    else
        SetPrefString(key, frameText(*window));
}

} // namespace EasyPrefs
