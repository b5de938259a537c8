#include "../sounding/soundingwindows.h"
#include "app/applicationfont.h"
#include "browser/mainwindow.h"
#include "core/easyprefs.h"
#include "finnishtranslation.h"
#include "logger/serialreaddialog.h"
#include "logger/wifidownloadwindow.h"
#include "prefs/prefwindow.h"
#include "widgets/cmetrobutton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

enum class Window { Sounding, Main, Preferences, Serial, Wifi };

// The widest line of a caption in a font.
int captionWidth(const QFontMetrics& metrics, const QString& caption) {
    int widest = 0;
    for (const QString& line : caption.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// Where a label, check box, radio button or push button draws its caption.
std::optional<QRect> captionRoom(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        if (label->wordWrap() || label->textFormat() == Qt::RichText)
            return std::nullopt;
        const int margin = label->margin();
        return label->contentsRect().adjusted(margin, margin, -margin, -margin);
    }
    const auto* button = qobject_cast<const QAbstractButton*>(&control);
    if (button == nullptr)
        return std::nullopt;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const bool choice = qobject_cast<const QCheckBox*>(button) != nullptr ||
                        qobject_cast<const QRadioButton*>(button) != nullptr;
    if (!choice)
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    // A check box or radio button draws its caption from the right of its indicator on; only
    // its own right edge cuts it.
    const QStyle::SubElement contents = qobject_cast<const QCheckBox*>(button)
                                            ? QStyle::SE_CheckBoxContents
                                            : QStyle::SE_RadioButtonContents;
    QRect room = button->style()->subElementRect(contents, &option, button);
    room.setRight(button->rect().right());
    return room;
}

QString controlText(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text();
    return {};
}

// The captions of a window's controls that are cut: a label, check box, radio button or push
// button whose caption is wider than the room its control draws it in, a group box narrower
// than its title, a toolbar button whose caption leaves its face.
QStringList cutCaptions(const QWidget& window) {
    QStringList cut;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (control->isHidden())
            continue;
        if (const auto* toolbarButton = qobject_cast<const cMetroButton*>(control)) {
            const QFontMetricsF metrics(toolbarButton->captionFont());
            const QPointF baseline = toolbarButton->look().captionAt;
            if (baseline.x() + metrics.horizontalAdvance(toolbarButton->Caption()) >
                toolbarButton->width())
                cut << toolbarButton->Caption();
            continue;
        }
        if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
            if (group->minimumSizeHint().width() > group->width())
                cut << group->title();
            continue;
        }
        const QString caption = controlText(*control);
        const std::optional<QRect> room = captionRoom(*control);
        if (caption.isEmpty() || !room)
            continue;
        if (captionWidth(control->fontMetrics(), caption) > room->width())
            cut << caption;
    }
    return cut;
}

} // namespace

// Every caption of every window is drawn whole, in English and in Finnish, in the font the
// program sets for the whole application.
class CaptionsFitTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyCaptionFitsItsControl_data();
    void everyCaptionFitsItsControl();
};

void CaptionsFitTest::initTestCase() {
    QApplication::setFont(applicationFont());
}

void CaptionsFitTest::everyCaptionFitsItsControl_data() {
    QTest::addColumn<Window>("shown");
    QTest::addColumn<int>("method");    // of the sounding shown: its chart's series switches
    QTest::addColumn<QString>("xAxis"); // of the sounding's chart: "0" depth, "1" time
    QTest::addColumn<bool>("finnish");
    for (const bool finnish : {false, true}) {
        const char* language = finnish ? "Finnish" : "English";
        for (int method = 1; method <= 5; ++method) {
            QTest::addRow("sounding window, method %d, depth chart, %s", method, language)
                << Window::Sounding << method << "0" << finnish;
            QTest::addRow("sounding window, method %d, time chart, %s", method, language)
                << Window::Sounding << method << "1" << finnish;
        }
        const QList<std::pair<const char*, Window>> others{{"main window", Window::Main},
                                                           {"preferences", Window::Preferences},
                                                           {"serial dialog", Window::Serial},
                                                           {"WiFi window", Window::Wifi}};
        for (const auto& [name, window] : others)
            QTest::addRow("%s, %s", name, language) << window << 0 << "0" << finnish;
    }
}

void CaptionsFitTest::everyCaptionFitsItsControl() {
    QFETCH(Window, shown);
    QFETCH(int, method);
    QFETCH(QString, xAxis);
    QFETCH(bool, finnish);
    std::optional<FinnishTranslation> translation;
    if (finnish) {
        translation.emplace();
        QVERIFY(translation->loaded);
    }
    TestSeams seams;
    WindowsCleanedUp cleanup;
    mainWindow(); // its opening loads the preferences
    EasyPrefs::SetPrefString(QStringLiteral("xaxis"), xAxis);

    QWidget* window = nullptr;
    std::optional<SoundingOnDisk> sounding;
    switch (shown) {
    case Window::Sounding:
        // Both pages: the graph page's controls, the series switches of the method's chart
        // among them, are the window's children too.
        sounding.emplace(seams, fieldworkSounding(method));
        window = sounding->openWindow();
        break;
    case Window::Main:
        window = &mainWindow();
        break;
    case Window::Preferences:
        window = &prefWindow();
        break;
    case Window::Serial:
        window = &serialReadDialog();
        break;
    case Window::Wifi:
        window = new WifiDownloadWindow([&seams] { return seams.folders.documentsFolder(); });
        break;
    }
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window, 30000));
    const QStringList cut = cutCaptions(*window);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" | "))));
}

QTEST_MAIN(CaptionsFitTest)
#include "tst_captionsfit.moc"
