#include "app/handoveraddress.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

#include <unistd.h>

namespace {

// The display the program shows its windows on: Wayland's, else X11's without its screen number
// (":0" and ":0.1" are one desktop), else the desktop session.
QString displayName() {
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (!wayland.isEmpty())
        return wayland;
    QString x11 = qEnvironmentVariable("DISPLAY");
    if (!x11.isEmpty()) {
        static const QRegularExpression screenNumber(QStringLiteral("(:\\d+)\\.\\d+$"));
        return x11.replace(screenNumber, QStringLiteral("\\1"));
    }
    return qEnvironmentVariable("XDG_SESSION_ID");
}

// The display's name as part of a file name: characters other than letters, digits, ".", "_"
// and "-" become "_"; a long name is shortened to a digest of it, so the socket's path stays
// within what the platform allows.
QString fileNamePart(const QString& display) {
    constexpr qsizetype longest = 32;
    if (display.size() > longest)
        return QString::fromLatin1(
            QCryptographicHash::hash(display.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
    QString part = display;
    for (QChar& character : part) {
        const bool plain = (character.isLetterOrNumber() && character.unicode() < 128) ||
                           character == u'.' || character == u'_' || character == u'-';
        if (!plain)
            character = u'_';
    }
    return part;
}

} // namespace

QString handOverAddress() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(
        QStringLiteral("vornu-viewer-%1-%2").arg(getuid()).arg(fileNamePart(displayName())));
}
