#include "app/anchors.h"
#include "app/kielet.h"
#include "browser/busywheel.h"
#include "browser/joblistbox.h"
#include "browser/mainwindow.h"

#include <QLabel>
#include <QPushButton>

namespace {

const QSize designSize(664, 522);
const QSize smallestSize(600, 480);
constexpr int maximumSide = 32000;

const QColor labelBlue(0x00, 0x72, 0xE5);

enum class LabelStyle { Caption, Value, Title };

QLabel* newLabel(QWidget* window, LabelStyle style, const QString& text) {
    auto* label = new QLabel(text, window);
    QFont font = label->font();
    switch (style) {
    case LabelStyle::Caption:
        font.setPixelSize(14);
        font.setItalic(true);
        break;
    case LabelStyle::Value:
        font.setPixelSize(16);
        font.setBold(true);
        break;
    case LabelStyle::Title:
        font.setPixelSize(20);
        font.setBold(true);
        break;
    }
    label->setFont(font);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, labelBlue);
    label->setPalette(colours);
    label->setAlignment((style == LabelStyle::Title ? Qt::AlignHCenter : Qt::AlignLeft) |
                        Qt::AlignVCenter);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

} // namespace

void MainWindow::CreateControls() {
    setWindowTitle(QStringLiteral("VornU-Viewer"));
    resize(designSize);
    setMinimumSize(smallestSize);
    setMaximumSize(maximumSide, maximumSide);
    anchors = new Anchors(this, designSize);
    using A = Anchors;

    progressWheel1 = new BusyWheel(this);
    anchors->place(progressWheel1, {476, 494, 16, 16}, A::Right | A::Bottom);
    progressWheel1->hide();

    listbox1 = new JobListBox(
        rows, [this] { return online; }, this);
    anchors->place(listbox1, {212, 32, 240, 484}, A::Left | A::Top | A::Right | A::Bottom);
    Listbox1_Open();

    const QStringList captions{
        "Project name:", "Job number:", "Point number:", "User:", "Machine number:", "Date:"};
    for (int i = 0; i < headerLines; ++i) {
        label1[i] = newLabel(this, LabelStyle::Caption, captions[i]);
        anchors->place(label1[i], {474, 242 + 40 * i, 180, 20}, A::Right | A::Bottom);
        infoLabels[i] = newLabel(this, LabelStyle::Value, QString());
        anchors->place(infoLabels[i], {494, 262 + 40 * i, 160, 20}, A::Right | A::Bottom);
    }

    label2 = newLabel(this, LabelStyle::Title, Kielet::loc_jobpoint());
    anchors->place(label2, {212, 0, 240, 32}, A::Left | A::Top | A::Right);

    pushButton1 = new QPushButton(QStringLiteral("Tuo raaka-data"), this);
    anchors->place(pushButton1, {458, 184, 200, 20}, A::Top | A::Right);
    pushButton1->setAutoDefault(false);
    pushButton1->hide();
}
