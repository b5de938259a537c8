/*
 * Exports the selected records to a file the user picks. The last used file ending and folder are
 * kept in preferences and suggested next time. The ending of the chosen name picks the export
 * format. The text is written as UTF-8 through a replacement that takes an existing file's place
 * only on commit, and each failure shows the same access error.
 */
#include "browser/mainwindow.h"
#include "browser/soundingexport.h"
#include "core/easyprefs.h"
#include "core/folders.h"
#include "core/kielet.h"
#include "core/messages.h"
#include "core/savefiledialog.h"
#include "core/seams.h"
#include "core/wholefile.h"
#include "prefs/prefwindow.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

namespace {

const QString exportTypeKey = QStringLiteral("exportType");
const QString exportFolderKey = QStringLiteral("exportFolder");

} // namespace

void MainWindow::export_tek() {
    const QString rememberedType = EasyPrefs::GetPrefString(exportTypeKey, QStringLiteral(".tek"));
    SaveFileDialog::Request request;
    request.folder =
        EasyPrefs::GetPrefFolderItem(exportFolderKey, seams::get<Folders>().documentsFolder());
    // The suggested name is the second info label's text plus the remembered ending, so a label
    // "Site 4" gives "Site 4.tek".
    request.suggestedName = infoLabels[1]->text() + rememberedType;
    request.fileTypes = soundingexport::fileTypes(rememberedType);
    const QString path = seams::get<SaveFileDialog>().chooseSaveFile(request);
    if (path.isEmpty())
        return;

    const QFileInfo chosen(path);
    // The folder is remembered even when the file then fails to open.
    EasyPrefs::SetPrefFolderItem(exportFolderKey, QDir::toNativeSeparators(chosen.absolutePath()));
    // The file takes the place of an existing one only once it is written whole.
    wholefile::Replacement file(path);
    if (!file.open()) {
        seams::get<Messages>().showMessage(Kielet::loc_erroraccessingfile());
        return;
    }
    EasyPrefs::SetPrefString(exportTypeKey, soundingexport::fileEnding(chosen.fileName()));

    QString text;
    switch (soundingexport::formatOf(chosen.fileName())) {
    case soundingexport::Format::Empty:
        // The Empty format commits an empty text, giving an empty file.
        break;
    case soundingexport::Format::Tekla:
        text = soundingexport::teklaText(selectedRecords(), liveExportSettings(), tables);
        break;
    case soundingexport::Format::Raw:
        text = soundingexport::rawText(selectedRecords());
        break;
    }
    if (!file.commit(text.toUtf8())) {
        seams::get<Messages>().showMessage(Kielet::loc_erroraccessingfile());
        return;
    }
    seams::get<Messages>().showMessage(Kielet::loc_saved());
}
