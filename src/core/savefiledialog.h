#pragma once

#include <QString>
#include <QStringList>

// The dialog in which the user chooses where a file is saved.
class SaveFileDialog {
public:
    // What the dialog offers: its starting folder, the suggested file name and the file types,
    // the first of them chosen.
    struct Request {
        QString folder;
        QString suggestedName;
        QStringList fileTypes;
    };

    virtual ~SaveFileDialog() = default;
    // The path of the file chosen; empty when the user cancels.
    virtual QString chooseSaveFile(const Request& request) = 0;

    // The platform's save dialog, shown modally.
    static SaveFileDialog& fallback();
};
