#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The entries of a folder, read straight from the file system: a season's data folder holds
// thousands of soundings, and the program lists it at every start.
namespace folderentries {

// The names of a folder's entries that are not folders (files, links to files, broken links and
// special files, hidden ones included) and that `wanted` accepts, in the file system's order;
// none when the folder cannot be read. Only an entry whose kind its folder does not tell, or a
// link, costs a look at the entry itself, and only when its name is wanted.
QStringList fileNames(const QString& folder, bool (*wanted)(QStringView name));

} // namespace folderentries
