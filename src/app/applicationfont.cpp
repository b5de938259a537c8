/*
 * Gives the whole application's font: macOS's system font, elsewhere Liberation Sans falling back
 * to Arial at 13 pixels.
 */
#include "app/applicationfont.h"

#include <QFontDatabase>
#include <QStringList>

QFont applicationFont() {
#ifdef Q_OS_MACOS
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont);
#else
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setPixelSize(13);
    return font;
#endif
}
