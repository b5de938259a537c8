#pragma once

#include <QString>
#include <QStringList>

// The dialogs in which the user chooses where a file is saved or which folder is used.
class FileDialogs {
public:
    // What a save dialog offers: its starting folder, the suggested file name and the file
    // types, the first of them chosen.
    struct SaveRequest {
        QString folder;
        QString suggestedName;
        QStringList fileTypes;
    };

    virtual ~FileDialogs() = default;
    // The path of the file chosen for saving; empty when the user cancels.
    virtual QString chooseSaveFile(const SaveRequest& request) = 0;
    // The folder chosen; empty when the user cancels.
    virtual QString chooseFolder() = 0;

    // The platform's file dialogs, shown modally.
    static FileDialogs& fallback();
};
