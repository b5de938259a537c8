/*
 * Implements the fallback save dialog with a Qt file dialog in save mode. It starts in the
 * requested folder, with the first file type chosen and the suggested name filled in. A cancel
 * gives the empty text.
 */
#include "core/savefiledialog.h"

#include <QFileDialog>

namespace {

class PlatformSaveFileDialog final : public SaveFileDialog {
public:
    QString chooseSaveFile(const Request& request) override {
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
        return dialog.selectedFiles().value(0);
    }
};

} // namespace

SaveFileDialog& SaveFileDialog::fallback() {
    static PlatformSaveFileDialog dialog;
    return dialog;
}
