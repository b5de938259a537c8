/*
 * Supplies the platform's folder dialog as the fallback chooser; one instance, made on first use,
 * serves every caller.
 */
#include "widgets/folderchooser.h"

#include <QFileDialog>

namespace {

class PlatformFolderChooser final : public FolderChooser {
public:
    QString chooseFolder(QWidget* parent) override {
        return QFileDialog::getExistingDirectory(parent);
    }
};

} // namespace

FolderChooser& FolderChooser::fallback() {
    static PlatformFolderChooser chooser;
    return chooser;
}
