#pragma once

#include <QList>
#include <QString>

// One kind of document the program reads or writes: its name, its file-name extensions (each with
// its dot, separated by ";"), the type and creator codes that macOS knows it by, its MIME type,
// whether its declaration is imported, and the more general kinds it belongs to.
struct FileType {
    QString name;
    QString extensions;
    QString macType;
    QString macCreator;
    QString mimeType;
    bool imported = false;
    QString conformsTo;
};

// The program's six file types, made once at start-up before the application object and kept
// until the process ends. Each accessor gives the same object at every call, or null before
// initialize() has run.
namespace filetypes {

// Makes the six types; a second call changes nothing.
void initialize();

const FileType* Text();
const FileType* Tekla();
const FileType* Sgf();
const FileType* Gos();
const FileType* VornU();
const FileType* Raaka();

// The six types in the order they were made; empty before initialize().
const QList<const FileType*>& allFileTypes();

} // namespace filetypes
