/*
 * Checks names received from outside before they are joined to a folder, and joins them by plain
 * text.
 */
#include "core/filenames.h"

#include <QDir>

#include <algorithm>

namespace filenames {

// NUL is a control character, so the category test covers it.
bool isForbiddenInName(QChar c) {
    return c == u'/' || c == u'\\' || c.category() == QChar::Other_Control;
}

bool isPlainFileName(const QString& name) {
    if (name.isEmpty() || name == u"." || name == u"..")
        return false;
    return std::none_of(name.begin(), name.end(), isForbiddenInName);
}

QString inFolder(const QString& folder, const QString& name) {
    // The name is appended after a single slash with no interpretation of its own, so ":x" in
    // folder f gives f/:x.
    return QDir(folder).path() + u'/' + name;
}

} // namespace filenames
