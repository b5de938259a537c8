#pragma once

#include "infra/exportsettings.h"

#include <QList>
#include <QString>

#include <variant>

class QObject;

// A preference that the export does not read, with the value its control takes when the store
// holds none, written as the store keeps it ("true" or "false", a member's index, a text).
struct NotExported {
    QString defaultValue;
};

// The export setting that a preference's control fills in the export settings snapshot. Its value
// in a default-constructed snapshot is the preference's default. A check box fills a switch with
// its value, a radio group a switch with whether member 1 is on and the layout with the member
// that is on (0 Tekla, 1 Infra); a text field or combo box fills a text.
using ExportSetting = std::variant<NotExported, bool ExportSettings::*, QString ExportSettings::*,
                                   ExportLayout ExportSettings::*>;

// What a change of the control does to the open sounding windows' previews: rebuilt at once, or
// kept until their next build (which reads the control like every build).
enum class Previews { Kept, Rebuilt };

// How a text reaches the store.
enum class StoredText { AsShown, FirstCommaToPoint, FirstBlankToUnderscore };

// One preference of the preferences window. Its control is the one that the window's layout binds
// to its key. A radio group's choice is stored as soon as the user switches it; every other
// control is stored when the window closes.
struct Preference {
    QString key;
    ExportSetting setting;
    Previews previews = Previews::Kept;
    StoredText storedText = StoredText::AsShown;
};

// Every preference of the window, in the order of the preferences file: the window loads them in
// this order, and the first closing writes their keys in this order.
const QList<Preference>& preferenceTable();

// The defaults of a preference, for each kind of control that can carry it.
bool defaultSwitch(const Preference& preference);
int defaultMember(const Preference& preference);
QString defaultText(const Preference& preference);

// Sets the preference's export setting, if it has one, from its control.
void fillSetting(ExportSettings& settings, const Preference& preference, const QObject& control);

// The text of a text field, combo box or label.
QString shownText(const QObject& control);
