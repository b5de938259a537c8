#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The program's named pictures: toolbar icons, list row pictures, the WiFi connection lights and
// marks, and the folder-choice picture. Each is drawn from the SVG of the same name among the
// program's resources on its first use and kept for the rest of the run, so every caller shares
// one picture per name. A picture that does not load gives a null pixmap, and the next call tries
// again. Pictures are drawn for the screen's pixel density; their size in points is the SVG's.
namespace icons {

// The picture `name` (exactly as the resource is named, capitals included).
QPixmap named(const QString& name);

QPixmap browse();
QPixmap close();
QPixmap delete_();
QPixmap download();
QPixmap import();
QPixmap export_();
QPixmap folder();
QPixmap info();
QPixmap job();
QPixmap job2();
QPixmap open();
QPixmap print();
QPixmap read();
QPixmap refresh();
QPixmap save();
QPixmap settings();
QPixmap upload();
QPixmap zoom1();
QPixmap zoomin();
QPixmap zoomout();
QPixmap folderclose();
QPixmap foldercloseearth();
QPixmap folderopen();
QPixmap folderopenearth();
QPixmap GreenLED();
QPixmap RedLED();
QPixmap selectall();
QPixmap Star();

// The application's own icon, for its windows and the desktop.
QIcon application();

} // namespace icons
