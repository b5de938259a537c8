#include "core/easyprefs.h"
#include "core/kielet.h"
#include "core/messages.h"
#include "core/seams.h"
#include "infra/textguards.h"
#include "prefs/prefwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QRadioButton>

namespace {

// How a text is changed on its way into the store.
enum class Stored { AsShown, FirstCommaToPoint, FirstBlankToUnderscore };

// A control whose value the window loads when it opens and stores when it closes.
struct StoredControl {
    QString key;
    QWidget* control;     // a check box, a text field, a combo box or a label
    QString defaultValue; // "true" or "false" for a check box
    Stored stored = Stored::AsShown;
};

QString firstCommaToPoint(QString text) {
    const qsizetype comma = text.indexOf(u',');
    if (comma >= 0)
        text[comma] = u'.';
    return text;
}

QString storedText(const QString& text, Stored stored) {
    switch (stored) {
    case Stored::FirstCommaToPoint:
        return firstCommaToPoint(text);
    case Stored::FirstBlankToUnderscore:
        return exporttext::firstBlankToUnderscore(text);
    case Stored::AsShown:
        break;
    }
    return text;
}

void load(const StoredControl& entry) {
    if (auto* box = qobject_cast<QCheckBox*>(entry.control)) {
        box->setChecked(EasyPrefs::GetPrefBoolean(entry.key, entry.defaultValue == u"true"));
        return;
    }
    const QString text = EasyPrefs::GetPrefString(entry.key, entry.defaultValue);
    if (auto* field = qobject_cast<QLineEdit*>(entry.control)) {
        field->setText(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(entry.control)) {
        // Shown as stored, also when it is not an entry of the list.
        combo->setCurrentIndex(-1);
        combo->setEditText(text);
    } else if (auto* label = qobject_cast<QLabel*>(entry.control)) {
        label->setText(text);
    }
}

void store(const StoredControl& entry) {
    if (auto* box = qobject_cast<QCheckBox*>(entry.control)) {
        EasyPrefs::SetPrefBoolean(entry.key, box->isChecked());
        return;
    }
    QString text;
    if (auto* field = qobject_cast<QLineEdit*>(entry.control))
        text = field->text();
    else if (auto* combo = qobject_cast<QComboBox*>(entry.control))
        text = combo->currentText();
    else if (auto* label = qobject_cast<QLabel*>(entry.control))
        text = label->text();
    EasyPrefs::SetPrefString(entry.key, storedText(text, entry.stored));
}

// In the order of the preferences file: a first closing writes its keys in this order.
QList<StoredControl> storedControls(const PrefWindow& window) {
    const QString on = QStringLiteral("true");
    const QString off = QStringLiteral("false");
    return {
        {"tekTP", window.CheckTP(), on},
        {"tekPK", window.CheckPK(), off},
        {"tekLA", window.CheckLA(), off},
        {"tekNN", window.CheckNN(), off},
        {"tekHM", window.CheckHM(), off},
        {"tekTarkka", window.CheckTarkka(), on},
        {"textNN", window.TextNN(), "60"},
        {"tekKN", window.CheckKN(), off},
        {"textKN", window.TextKN(), "1.20", Stored::FirstCommaToPoint},
        {"textKN2", window.TextKN2(), "-2"},
        {"textTanko", window.TextTanko(), "6"},
        {"textKarki", window.TextKarki(), "16"},
        {"infFO", window.CheckiFO(), on},
        {"infOM", window.CheckiOM(), on},
        {"textOM", window.TextiOM(), "", Stored::FirstBlankToUnderscore},
        {"infOR", window.CheckiOR(), on},
        {"textOR", window.TextiOR(), "", Stored::FirstBlankToUnderscore},
        {"infGR", window.CheckiGR(), on},
        {"infLA", window.CheckiLA(), on},
        {"infPK", window.CheckiPK(), on},
        {"infHM", window.CheckiHM(), off},
        {"textKJ1", window.CoordinateSystem(), ""},
        {"textKJ2", window.HeightSystem(), ""},
        {"savePath", window.savePath(), ""},
        {"saveTo", window.CheckSaveTo(), off},
    };
}

// Switches on the member of the stored index. Only members 0 and 1 exist: any other stored
// index (a hand-edited file) switches on member 0, so a layout and a logger are always chosen.
void loadChoice(const QString& key, QRadioButton* (PrefWindow::*member)(int) const,
                const PrefWindow& window) {
    const qint64 stored = EasyPrefs::GetPrefNumber(key, 0);
    (window.*member)(stored == 1 ? 1 : 0)->setChecked(true);
}

} // namespace

void PrefWindow::Event_Open() {
    EasyPrefs::GetPrefWindow(QStringLiteral("prefwin"), *this);
    loadChoice(QStringLiteral("tekinf"), &PrefWindow::tekinfButton, *this);
    loadChoice(QStringLiteral("vornuver"), &PrefWindow::VirudEersion, *this);
    loadChoice(QStringLiteral("infKGKN"), &PrefWindow::CheckKGKN, *this);
    for (const StoredControl& entry : storedControls(*this))
        load(entry);
    // The window keeps its stored width; its height is always the designed one.
    setFixedSize(width(), designHeight);
}

void PrefWindow::Event_Close() {
    for (const StoredControl& entry : storedControls(*this))
        store(entry);
    // A window never shown has no place of its own: the stored one stays.
    if (shownThisRun)
        EasyPrefs::SetPrefWindow(QStringLiteral("prefwin"), this);
    if (!EasyPrefs::WritePrefFile()) {
        const QString path = QDir::toNativeSeparators(EasyPrefs::prefFilePath());
        seams::get<Messages>().showMessage(Kielet::loc_erroraccessingfile() +
                                           (path.isEmpty() ? QString() : u'\n' + path));
    }
}
