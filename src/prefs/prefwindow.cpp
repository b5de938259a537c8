#include "prefs/prefwindow.h"

#include "core/easyprefs.h"
#include "core/seams.h"
#include "prefs/folderbutton.h"
#include "widgets/folderchooser.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QStandardPaths>

namespace {

QPointer<PrefWindow>& instance() {
    static QPointer<PrefWindow> window;
    return window;
}

QRadioButton* member(const QButtonGroup* group, int index) {
    return qobject_cast<QRadioButton*>(group->button(index));
}

bool isOn(const QButtonGroup* group, int index) {
    const QAbstractButton* button = group->button(index);
    return button && button->isChecked();
}

// Runs `handler` with the index of the member the user switched on.
template <class Handler>
void onSwitchedOn(QButtonGroup* group, PrefWindow* window, Handler handler) {
    QObject::connect(group, &QButtonGroup::idToggled, window, [window, handler](int id, bool on) {
        if (on)
            (window->*handler)(id);
    });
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
    return member(loggerGeneration, index);
}

QRadioButton* PrefWindow::tekinfButton(int index) const {
    return member(textLayout, index);
}

QRadioButton* PrefWindow::CheckKGKN(int index) const {
    return member(forceUnit, index);
}

ExportSettings PrefWindow::exportSettings() const {
    ExportSettings settings;
    settings.layout = isOn(textLayout, 0)   ? ExportLayout::Tekla
                      : isOn(textLayout, 1) ? ExportLayout::Infra
                                            : ExportLayout::None;
    settings.textTanko = textTanko->text();
    settings.textKarki = textKarki->text();

    settings.checkTP = checkTP->isChecked();
    settings.checkPK = checkPK->isChecked();
    settings.checkLA = checkLA->isChecked();
    settings.checkNN = checkNN->isChecked();
    settings.textNN = textNN->text();
    settings.checkKN = checkKN->isChecked();
    settings.textKN = textKN->text();
    settings.textKN2 = textKN2->text();
    settings.checkHM = checkHM->isChecked();
    settings.checkTarkka = checkTarkka->isChecked();

    settings.checkiFO = checkiFO->isChecked();
    settings.checkiOM = checkiOM->isChecked();
    settings.textiOM = textiOM->text();
    settings.checkiOR = checkiOR->isChecked();
    settings.textiOR = textiOR->text();
    settings.checkiPK = checkiPK->isChecked();
    settings.checkiLA = checkiLA->isChecked();
    settings.checkiGR = checkiGR->isChecked();
    settings.checkiHM = checkiHM->isChecked();
    settings.forceInKg = isOn(forceUnit, 1);
    settings.coordinateSystem = coordinateSystem->currentText();
    settings.heightSystem = heightSystem->currentText();
    return settings;
}

void PrefWindow::connectHandlers() {
    // Every export option shows in the open previews at once.
    for (QCheckBox* option :
         {checkTP, checkLA, checkNN, checkPK, checkKN, checkiFO, checkiOR, checkiPK, checkiLA,
          checkiGR, checkiOM, checkHM, checkiHM, checkTarkka})
        connect(option, &QCheckBox::toggled, this, &PrefWindow::tRefresh);
    onSwitchedOn(textLayout, this, &PrefWindow::tekinfButton_Action);
    onSwitchedOn(loggerGeneration, this, &PrefWindow::VirudEersion_Action);
    onSwitchedOn(forceUnit, this, &PrefWindow::CheckKGKN_Action);
    connect(checkSaveTo, &QCheckBox::toggled, this, &PrefWindow::CheckSaveTo_Action);
    connect(canvasFolderButton, &FolderButton::mouseUp, this,
            &PrefWindow::CanvasFolderButton_MouseUp);
}

void PrefWindow::tekinfButton_Action(int index) {
    tRefresh();
    EasyPrefs::SetPrefNumber(QStringLiteral("tekinf"), index);
}

void PrefWindow::VirudEersion_Action(int index) {
    EasyPrefs::SetPrefNumber(QStringLiteral("vornuver"), index);
}

void PrefWindow::CheckKGKN_Action(int index) {
    tRefresh();
    EasyPrefs::SetPrefNumber(QStringLiteral("infKGKN"), index);
}

void PrefWindow::CheckSaveTo_Action() {
    if (checkSaveTo->isChecked()) {
        showChosenFolder(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
        return;
    }
    canvasFolderButton->setToolTip(QString());
    savePathLabel->setText(QString());
    savePathLabel->setToolTip(QString());
}

void PrefWindow::CanvasFolderButton_MouseUp() {
    const QString folder = seams::get<FolderChooser>().chooseFolder(this);
    if (!folder.isEmpty())
        showChosenFolder(folder);
}

void PrefWindow::showChosenFolder(const QString& folder) {
    const QString nativePath = QDir::toNativeSeparators(folder);
    canvasFolderButton->setToolTip(QFileInfo(folder).fileName());
    savePathLabel->setText(nativePath);
    savePathLabel->setToolTip(nativePath);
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
