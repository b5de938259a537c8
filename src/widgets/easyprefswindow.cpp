#include "core/easyprefs.h"

#include "core/textrules.h"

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
    // Setting the window's own frame again would pin a window not yet placed to the screen's
    // corner, under its title bar.
    if (!HasPref(key))
        return;
    const QStringList fields = GetPrefString(key, QString()).split(QLatin1Char(','));
    const auto field = [&fields](int index) {
        return index < fields.size() ? textrules::int32Val(fields[index]) : 0;
    };
    // The frame is the window's inside, as stored; each field is applied before the next is read,
    // as the window's size limits may change it.
    window.setGeometry(field(0), window.geometry().y(), window.width(), window.height());
    window.setGeometry(window.geometry().x(), field(1), window.width(), window.height());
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
