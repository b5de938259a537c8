/*
 * Supplies the fallback FileDialogs, which asks the user through the toolkit's own dialogs: a save
 * dialog set up from a SaveRequest, and a folder picker.
 */
#include "app/filedialogs.h"

#include <QFileDialog>

namespace {

class PlatformFileDialogs final : public FileDialogs {
public:
    QString chooseSaveFile(const SaveRequest& request) override {
        QFileDialog dialog;
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDirectory(request.folder);
        dialog.setNameFilters(request.fileTypes);
        if (!request.fileTypes.isEmpty())
            dialog.selectNameFilter(request.fileTypes.first());
        dialog.selectFile(request.suggestedName);
        if (dialog.exec() != QDialog::Accepted)
            return {};
        // An empty string stands for a cancelled dialog; value(0) also gives an empty string when
        // nothing was selected.
        return dialog.selectedFiles().value(0);
    }

    QString chooseFolder() override { return QFileDialog::getExistingDirectory(); }
};

} // namespace

FileDialogs& FileDialogs::fallback() {
    static PlatformFileDialogs dialogs;
    return dialogs;
}
