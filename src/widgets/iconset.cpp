/*
 * Turns named SVG resources into pixmaps at the screen's pixel density and caches each successful
 * one by name in a static hash; each named accessor passes its resource name to named. Failed
 * renders are not cached, so a missing resource is tried again on every call. The application icon
 * bypasses the cache and loads its SVG as a QIcon.
 */
#include "widgets/iconset.h"

#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// Example: "browse" becomes ":/icons/browse.svg".
QString resourcePath(const QString& name) {
    return QStringLiteral(":/icons/%1.svg").arg(name);
}

QPixmap render(const QString& name) {
    QSvgRenderer renderer(resourcePath(name));
    // An SVG that does not parse or declares no size gives a null pixmap.
    if (!renderer.isValid() || renderer.defaultSize().isEmpty())
        return {};
    // The application's ratio is the highest among its screens, so one picture serves every
    // window.
    const qreal ratio = qApp->devicePixelRatio();
    // Example: a 24 × 24 SVG at ratio 2 is drawn into 48 × 48 pixels; setting the ratio afterwards
    // makes the pixmap 24 × 24 points again.
    QImage image(renderer.defaultSize() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        renderer.render(&painter);
    }
    image.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(image);
}

} // namespace

namespace icons {

QPixmap named(const QString& name) {
    static QHash<QString, QPixmap> kept;
    auto found = kept.constFind(name);
    if (found != kept.constEnd())
        return *found;
    QPixmap picture = render(name);
    if (!picture.isNull())
        kept.insert(name, picture);
    return picture;
}

QPixmap browse() {
    return named(QStringLiteral("browse"));
}
QPixmap close() {
    return named(QStringLiteral("close"));
}
QPixmap delete_() {
    return named(QStringLiteral("delete"));
}
QPixmap download() {
    return named(QStringLiteral("download"));
}
QPixmap import() {
    return named(QStringLiteral("import"));
}
QPixmap export_() {
    return named(QStringLiteral("export"));
}
QPixmap folder() {
    return named(QStringLiteral("folder"));
}
QPixmap info() {
    return named(QStringLiteral("info"));
}
QPixmap job() {
    return named(QStringLiteral("job"));
}
QPixmap job2() {
    return named(QStringLiteral("job2"));
}
QPixmap open() {
    return named(QStringLiteral("open"));
}
QPixmap print() {
    return named(QStringLiteral("print"));
}
QPixmap read() {
    return named(QStringLiteral("read"));
}
QPixmap refresh() {
    return named(QStringLiteral("refresh"));
}
QPixmap save() {
    return named(QStringLiteral("save"));
}
QPixmap settings() {
    return named(QStringLiteral("settings"));
}
QPixmap upload() {
    return named(QStringLiteral("upload"));
}
QPixmap zoom1() {
    return named(QStringLiteral("zoom1"));
}
QPixmap zoomin() {
    return named(QStringLiteral("zoomin"));
}
QPixmap zoomout() {
    return named(QStringLiteral("zoomout"));
}
QPixmap folderclose() {
    return named(QStringLiteral("folderclose"));
}
QPixmap foldercloseearth() {
    return named(QStringLiteral("foldercloseearth"));
}
QPixmap folderopen() {
    return named(QStringLiteral("folderopen"));
}
QPixmap folderopenearth() {
    return named(QStringLiteral("folderopenearth"));
}
QPixmap GreenLED() {
    return named(QStringLiteral("GreenLED"));
}
QPixmap RedLED() {
    return named(QStringLiteral("RedLED"));
}
QPixmap selectall() {
    return named(QStringLiteral("selectall"));
}
QPixmap Star() {
    return named(QStringLiteral("Star"));
}

QIcon application() {
    return QIcon(resourcePath(QStringLiteral("vornu-viewer")));
}

} // namespace icons
