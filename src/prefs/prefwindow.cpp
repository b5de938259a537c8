#include "prefs/prefwindow.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QPointer>
#include <QRadioButton>

namespace {

QPointer<PrefWindow>& instance() {
    static QPointer<PrefWindow> window;
    return window;
}

} // namespace

PrefWindow::PrefWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool)
    , loggerGeneration(new QButtonGroup(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    loggerGeneration->addButton(new QRadioButton(QStringLiteral("Vornu 2 (WiFi)"), this), 0);
    loggerGeneration->addButton(new QRadioButton(QStringLiteral("Vornu 1 (Serialport)"), this), 1);
    loggerGeneration->button(0)->setChecked(true);
}

QRadioButton* PrefWindow::VirudEersion(int index) const {
    return qobject_cast<QRadioButton*>(loggerGeneration->button(index));
}

ExportSettings PrefWindow::exportSettings() const {
    return ExportSettings();
}

void PrefWindow::Event_Close() {}

void PrefWindow::closeEvent(QCloseEvent* event) {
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
