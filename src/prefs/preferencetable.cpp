/*
 * Holds the one static preference table and takes each default from a default-constructed
 * ExportSettings, so a preference tied to an export field shares the export's own default. The
 * default helpers and fillSetting choose a branch by the variant's alternative and reach the field
 * through its member pointer. shownText reads the visible text of whichever text-bearing control
 * it is given.
 */
#include "prefs/preferencetable.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

using Switch = bool ExportSettings::*;
using Text = QString ExportSettings::*;
using Layout = ExportLayout ExportSettings::*;

// The export settings of a first run, whose values are the preferences' defaults.
const ExportSettings& firstRun() {
    // A function-local static is built once, on the first call, so every default is read from the
    // same snapshot.
    static const ExportSettings settings;
    return settings;
}

} // namespace

const QList<Preference>& preferenceTable() {
    constexpr Previews rebuilt = Previews::Rebuilt;
    constexpr Previews kept = Previews::Kept;
    static const QList<Preference> table{
        // key        export setting, or the default of a preference the export does not read
        {"tekinf", &ExportSettings::layout, rebuilt},
        {"vornuver", NotExported{"0"}, kept},
        {"tekTP", &ExportSettings::checkTP, rebuilt},
        {"tekPK", &ExportSettings::checkPK, rebuilt},
        {"tekLA", &ExportSettings::checkLA, rebuilt},
        {"tekNN", &ExportSettings::checkNN, rebuilt},
        {"tekHM", &ExportSettings::checkHM, rebuilt},
        {"tekTarkka", &ExportSettings::checkTarkka, rebuilt},
        {"textNN", &ExportSettings::textNN, kept},
        {"tekKN", &ExportSettings::checkKN, rebuilt},
        {"textKN", &ExportSettings::textKN, kept, StoredText::FirstCommaToPoint},
        {"textKN2", &ExportSettings::textKN2, kept},
        {"textTanko", &ExportSettings::textTanko, kept},
        {"textKarki", &ExportSettings::textKarki, kept},
        {"infFO", &ExportSettings::checkiFO, rebuilt},
        {"infOM", &ExportSettings::checkiOM, rebuilt},
        {"textOM", &ExportSettings::textiOM, kept, StoredText::FirstBlankToUnderscore},
        {"infOR", &ExportSettings::checkiOR, rebuilt},
        {"textOR", &ExportSettings::textiOR, kept, StoredText::FirstBlankToUnderscore},
        {"infGR", &ExportSettings::checkiGR, rebuilt},
        {"infLA", &ExportSettings::checkiLA, rebuilt},
        {"infPK", &ExportSettings::checkiPK, rebuilt},
        {"infHM", &ExportSettings::checkiHM, rebuilt},
        {"textKJ1", &ExportSettings::coordinateSystem, kept},
        {"textKJ2", &ExportSettings::heightSystem, kept},
        {"infKGKN", &ExportSettings::forceInKg, rebuilt},
        {"savePath", NotExported{}, kept},
        {"saveTo", NotExported{"false"}, kept},
    };
    return table;
}

bool defaultSwitch(const Preference& preference) {
    // A switch default is the snapshot's bool. Any other entry must be NotExported, whose text
    // counts as on only when it is exactly "true". std::get throws for any other alternative.
    if (const auto* field = std::get_if<Switch>(&preference.setting))
        return firstRun().*(*field);
    return std::get<NotExported>(preference.setting).defaultValue == u"true";
}

int defaultMember(const Preference& preference) {
    // Infra maps to member 1 and any other layout maps to 0, matching fillSetting's 0 Tekla, 1
    // Infra.
    if (const auto* field = std::get_if<Layout>(&preference.setting))
        return firstRun().*(*field) == ExportLayout::Infra ? 1 : 0;
    if (std::holds_alternative<Switch>(preference.setting))
        return defaultSwitch(preference) ? 1 : 0;
    // For NotExported the stored text is read as a number, so "0" gives 0, and so does a
    // non-number such as "false", because toInt fails to 0.
    return std::get<NotExported>(preference.setting).defaultValue.toInt();
}

QString defaultText(const Preference& preference) {
    if (const auto* field = std::get_if<Text>(&preference.setting))
        return firstRun().*(*field);
    return std::get<NotExported>(preference.setting).defaultValue;
}

void fillSetting(ExportSettings& settings, const Preference& preference, const QObject& control) {
    const auto* group = qobject_cast<const QButtonGroup*>(&control);
    // -1 stands for "not a radio group" and also for a group with nothing checked.
    const int memberOn = group ? group->checkedId() : -1;
    if (const auto* layout = std::get_if<Layout>(&preference.setting))
        settings.*(*layout) = memberOn == 0   ? ExportLayout::Tekla
                              : memberOn == 1 ? ExportLayout::Infra
                                              : ExportLayout::None;
    else if (const auto* onOff = std::get_if<Switch>(&preference.setting))
        settings.*(*onOff) =
            group ? memberOn == 1 : qobject_cast<const QCheckBox*>(&control)->isChecked();
    else if (const auto* text = std::get_if<Text>(&preference.setting))
        settings.*(*text) = shownText(control);
}

QString shownText(const QObject& control) {
    if (const auto* field = qobject_cast<const QLineEdit*>(&control))
        return field->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(&control))
        return combo->currentText();
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    // Any other control, a radio group included, gives an empty text.
    return {};
}
