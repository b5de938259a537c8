/*
 * Checks that a name is a single plain path part and joins such a name onto a folder.
 */
#include "app/filenames.h"

#include <QDir>

#include <algorithm>

namespace filenames {

bool isPlainFileName(const QString& name) {
    if (name.isEmpty() || name == u"." || name == u"..")
        return false;
    return std::none_of(name.begin(), name.end(), [](QChar c) {
        // Control characters are refused along with both slashes, so a name cannot hold a line
        // break or reach another folder.
        return c == u'/' || c == u'\\' || c.category() == QChar::Other_Control;
    });
}

QString inFolder(const QString& folder, const QString& name) {
    return QDir(folder).path() + u'/' + name;
}

} // namespace filenames
