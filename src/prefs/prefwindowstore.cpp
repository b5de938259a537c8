#include "core/easyprefs.h"
#include "core/kielet.h"
#include "core/messages.h"
#include "core/seams.h"
#include "infra/textguards.h"
#include "prefs/preferencetable.h"
#include "prefs/prefwindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

namespace {

QString firstCommaToPoint(QString text) {
    const qsizetype comma = text.indexOf(u',');
    if (comma >= 0)
        text[comma] = u'.';
    return text;
}

QString storedText(const QString& text, StoredText stored) {
    switch (stored) {
    case StoredText::FirstCommaToPoint:
        return firstCommaToPoint(text);
    case StoredText::FirstBlankToUnderscore:
        return exporttext::firstBlankToUnderscore(text);
    case StoredText::AsShown:
        break;
    }
    return text;
}

// Switches on the member of the stored index. Only members 0 and 1 exist: any other stored
// index (a hand-edited file) switches on member 0, so a layout and a logger are always chosen.
void loadChoice(const Preference& preference, const QButtonGroup& group) {
    const qint64 stored = EasyPrefs::GetPrefNumber(preference.key, defaultMember(preference));
    group.button(stored == 1 ? 1 : 0)->setChecked(true);
}

void load(const Preference& preference, QObject& control) {
    if (auto* group = qobject_cast<QButtonGroup*>(&control)) {
        loadChoice(preference, *group);
        return;
    }
    if (auto* box = qobject_cast<QCheckBox*>(&control)) {
        box->setChecked(EasyPrefs::GetPrefBoolean(preference.key, defaultSwitch(preference)));
        return;
    }
    const QString text = EasyPrefs::GetPrefString(preference.key, defaultText(preference));
    if (auto* field = qobject_cast<QLineEdit*>(&control)) {
        field->setText(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(&control)) {
        // Shown as stored, also when it is not an entry of the list.
        combo->setCurrentIndex(-1);
        combo->setEditText(text);
    } else if (auto* label = qobject_cast<QLabel*>(&control)) {
        label->setText(text);
    }
}

// A radio group's choice was stored when the user switched it.
void storeAtClosing(const Preference& preference, const QObject& control) {
    if (qobject_cast<const QButtonGroup*>(&control))
        return;
    if (const auto* box = qobject_cast<const QCheckBox*>(&control)) {
        EasyPrefs::SetPrefBoolean(preference.key, box->isChecked());
        return;
    }
    EasyPrefs::SetPrefString(preference.key, storedText(shownText(control), preference.storedText));
}

} // namespace

void PrefWindow::Event_Open() {
    EasyPrefs::GetPrefWindow(QStringLiteral("prefwin"), *this);
    for (const Preference& preference : preferenceTable()) {
        QObject* carrier = control(preference.key);
        Q_ASSERT_X(carrier, qPrintable(preference.key), "no control carries this preference");
        load(preference, *carrier);
    }
    // The window keeps its stored width; its height is always the designed one.
    setFixedSize(width(), designHeight);
}

void PrefWindow::Event_Close() {
    for (const Preference& preference : preferenceTable())
        storeAtClosing(preference, *control(preference.key));
    // A window never shown has no place of its own: the stored one stays.
    if (shownThisRun)
        EasyPrefs::SetPrefWindow(QStringLiteral("prefwin"), this);
    if (!EasyPrefs::WritePrefFile()) {
        const QString path = QDir::toNativeSeparators(EasyPrefs::prefFilePath());
        seams::get<Messages>().showMessage(Kielet::loc_erroraccessingfile() +
                                           (path.isEmpty() ? QString() : u'\n' + path));
    }
}
