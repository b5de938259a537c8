/*
 * Keeps the single preferences window behind a guarded pointer, hands it to every reader and
 * builds a fresh hidden one on demand after a close. Construction creates the controls, loads the
 * stored values and only then wires the handlers. Radio groups store their id on each switch, and
 * check boxes marked Rebuilt only announce. Closing detaches the instance before Event_Close
 * stores everything.
 */
#include "prefs/prefwindow.h"

#include "core/easyprefs.h"
#include "core/seams.h"
#include "prefs/folderbutton.h"
#include "prefs/preferencetable.h"
#include "widgets/folderchooser.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QRadioButton>
#include <QStandardPaths>

namespace {

QPointer<PrefWindow>& instance() {
    // QPointer turns null once the window is deleted, which WA_DeleteOnClose does after a close.
    // prefWindow therefore never hands out a destroyed window.
    static QPointer<PrefWindow> window;
    return window;
}

QRadioButton* member(const QButtonGroup* group, int index) {
    return qobject_cast<QRadioButton*>(group->button(index));
}

} // namespace

PrefWindow::PrefWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    // The handlers are connected only once the stored values are in place, so loading neither
    // rebuilds previews nor stores anything.
    Event_Open();
    connectHandlers();
}

QRadioButton* PrefWindow::VirudEersion(int index) const {
    return member(control<QButtonGroup>("vornuver"), index);
}

QRadioButton* PrefWindow::tekinfButton(int index) const {
    return member(control<QButtonGroup>("tekinf"), index);
}

QRadioButton* PrefWindow::CheckKGKN(int index) const {
    return member(control<QButtonGroup>("infKGKN"), index);
}

ExportSettings PrefWindow::exportSettings() const {
    ExportSettings settings;
    // Dereferences the control of every key, so every table key must have a carried control before
    // this runs.
    for (const Preference& preference : preferenceTable())
        fillSetting(settings, preference, *control(preference.key));
    return settings;
}

void PrefWindow::connectHandlers() {
    for (const Preference& preference : preferenceTable()) {
        const bool rebuilds = preference.previews == Previews::Rebuilt;
        if (auto* group = control<QButtonGroup>(preference.key)) {
            // The choice is stored at once, after the previews show it.
            const QString key = preference.key;
            connect(group, &QButtonGroup::idToggled, this, [this, key, rebuilds](int id, bool on) {
                // idToggled fires for the member turning off as well as the one turning on. Only
                // the second acts, so each switch refreshes and stores once.
                if (!on)
                    return;
                if (rebuilds)
                    tRefresh();
                EasyPrefs::SetPrefNumber(key, id);
            });
        } else if (rebuilds) {
            // A check box rebuilds on every change, on or off; a text shows at the next build.
            auto* box = control<QCheckBox>(preference.key);
            // Only a check box may be marked Rebuilt; a rebuilt text field or combo box stops here
            // in a debug build.
            Q_ASSERT_X(box, qPrintable(preference.key), "only a switch rebuilds the previews");
            connect(box, &QCheckBox::toggled, this, &PrefWindow::tRefresh);
        }
    }
    connect(CheckSaveTo(), &QCheckBox::toggled, this, &PrefWindow::CheckSaveTo_Action);
    connect(canvasFolderButton, &FolderButton::mouseUp, this,
            &PrefWindow::CanvasFolderButton_MouseUp);
}

void PrefWindow::CheckSaveTo_Action() {
    if (CheckSaveTo()->isChecked()) {
        // Turning the switch on shows the desktop as the chosen folder.
        showChosenFolder(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
        return;
    }
    canvasFolderButton->setToolTip(QString());
    savePath()->setText(QString());
    savePath()->setToolTip(QString());
}

void PrefWindow::CanvasFolderButton_MouseUp() {
    const QString folder = seams::get<FolderChooser>().chooseFolder(this);
    // A cancelled chooser returns an empty folder and keeps the previous choice.
    if (!folder.isEmpty())
        showChosenFolder(folder);
}

void PrefWindow::showChosenFolder(const QString& folder) {
    const QString nativePath = QDir::toNativeSeparators(folder);
    // The button's tooltip shows only the last path component, while the label and its tooltip
    // show the full path with native separators.
    canvasFolderButton->setToolTip(QFileInfo(folder).fileName());
    savePath()->setText(nativePath);
    savePath()->setToolTip(nativePath);
}

void PrefWindow::showEvent(QShowEvent* event) {
    shownThisRun = true;
    QWidget::showEvent(event);
}

void PrefWindow::closeEvent(QCloseEvent* event) {
    // From now on a reader gets a fresh window loaded from what this one stores.
    if (instance() == this)
        instance() = nullptr;
    Event_Close();
    event->accept();
}

PrefWindow& prefWindow() {
    if (!instance())
        instance() = new PrefWindow;
    return *instance();
}

void closePrefWindow() {
    if (instance())
        instance()->close();
}

ExportSettings liveExportSettings() {
    return prefWindow().exportSettings();
}
