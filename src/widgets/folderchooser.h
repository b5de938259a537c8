#pragma once

#include <QString>

class QWidget;

// Asks the user for a folder.
class FolderChooser {
public:
    virtual ~FolderChooser() = default;
    // The chosen folder's path; the empty text when the user cancels.
    virtual QString chooseFolder(QWidget* parent) = 0;

    // The platform's folder chooser.
    static FolderChooser& fallback();
};
