#include "core/localisedtext.h"

#include <QCoreApplication>

QString translated(const LocalisedText& text) {
    const QString result = QCoreApplication::translate("Kielet", text.name, text.defaultText);
    // Without a translation the lookup hands back the source text, which is the operation name.
    if (result == QString::fromUtf8(text.name))
        return QString::fromUtf8(text.defaultText);
    return result;
}
