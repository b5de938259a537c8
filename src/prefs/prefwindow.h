#pragma once

#include "infra/exportsettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

class Anchors;
class FolderButton;
class QFrame;
class QGroupBox;
class QRadioButton;
class QTabWidget;

// The preferences window. Its controls are the program's live settings: every reader asks the
// one instance (through prefWindow()) for a control at the moment it needs the value. The window
// loads its controls from the preferences store when it is created, stores the radio choices as
// soon as the user switches them and everything else when it closes, and then writes the
// preferences file. Which preference each control carries, its default, its export setting and
// whether a change rebuilds the previews are in the preference table (prefs/preferencetable.h).
class PrefWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int designWidth = 228;
    static constexpr int designHeight = 362;

    // Builds the controls and loads them from the preferences store; the window stays hidden.
    explicit PrefWindow(QWidget* parent = nullptr);

    // The control that carries the preference of `key` (a check box, a text field, a combo box,
    // a label or a radio group), or none when no control carries it or it is of another kind.
    template <class Control = QObject> Control* control(const QString& key) const {
        return qobject_cast<Control*>(preferenceControls.value(key));
    }

    // The tab panel: Config, Tekla, Infra.
    QTabWidget* Tabs() const { return tabs; }

    // Config tab.
    QFrame* ProbeSeparator() const { return probeSeparator; }
    QLabel* RodWeightLabel() const { return rodWeightLabel; }
    QLineEdit* TextTanko() const { return control<QLineEdit>("textTanko"); }
    QLabel* RodWeightUnit() const { return rodWeightUnit; }
    QLabel* ConeAreaLabel() const { return coneAreaLabel; }
    QLineEdit* TextKarki() const { return control<QLineEdit>("textKarki"); }
    QLabel* ConeAreaUnit() const { return coneAreaUnit; }
    QFrame* DeviceSeparator() const { return deviceSeparator; }
    QGroupBox* DeviceBox() const { return deviceBox; }
    QGroupBox* FileFormatBox() const { return fileFormatBox; }
    QCheckBox* CheckSaveTo() const { return control<QCheckBox>("saveTo"); }
    FolderButton* CanvasFolderButton() const { return canvasFolderButton; }
    QLabel* savePath() const { return control<QLabel>("savePath"); }

    // The radio groups; each member by its index 0 or 1, no control for any other index.
    // The logger generation: member 0 the WiFi logger, member 1 the serial logger.
    QRadioButton* VirudEersion(int index) const;
    // The export text layout: member 0 Tekla, member 1 Infra.
    QRadioButton* tekinfButton(int index) const;
    // The Infra weight-sounding force unit: member 0 kN, member 1 kg.
    QRadioButton* CheckKGKN(int index) const;

    // Tekla tab.
    QCheckBox* CheckTP() const { return control<QCheckBox>("tekTP"); }
    QCheckBox* CheckPK() const { return control<QCheckBox>("tekPK"); }
    QCheckBox* CheckLA() const { return control<QCheckBox>("tekLA"); }
    QCheckBox* CheckNN() const { return control<QCheckBox>("tekNN"); }
    QLineEdit* TextNN() const { return control<QLineEdit>("textNN"); }
    QCheckBox* CheckKN() const { return control<QCheckBox>("tekKN"); }
    QLineEdit* TextKN() const { return control<QLineEdit>("textKN"); }
    QLabel* HalfTurnLabel() const { return halfTurnLabel; }
    QLineEdit* TextKN2() const { return control<QLineEdit>("textKN2"); }
    QCheckBox* CheckHM() const { return control<QCheckBox>("tekHM"); }
    QCheckBox* CheckTarkka() const { return control<QCheckBox>("tekTarkka"); }

    // Infra tab.
    QCheckBox* CheckiFO() const { return control<QCheckBox>("infFO"); }
    QCheckBox* CheckiOM() const { return control<QCheckBox>("infOM"); }
    QLineEdit* TextiOM() const { return control<QLineEdit>("textOM"); }
    QCheckBox* CheckiOR() const { return control<QCheckBox>("infOR"); }
    QLineEdit* TextiOR() const { return control<QLineEdit>("textOR"); }
    QCheckBox* CheckiPK() const { return control<QCheckBox>("infPK"); }
    QCheckBox* CheckiLA() const { return control<QCheckBox>("infLA"); }
    QCheckBox* CheckiGR() const { return control<QCheckBox>("infGR"); }
    QCheckBox* CheckiHM() const { return control<QCheckBox>("infHM"); }
    QLabel* ForceUnitLabel() const { return forceUnitLabel; }
    QLabel* CoordinateSystemLabel() const { return coordinateSystemLabel; }
    QComboBox* CoordinateSystem() const { return control<QComboBox>("textKJ1"); }
    QLabel* HeightSystemLabel() const { return heightSystemLabel; }
    QComboBox* HeightSystem() const { return control<QComboBox>("textKJ2"); }

    // The export settings as the controls show them now.
    ExportSettings exportSettings() const;

    // Announces that an export option changed, so that every open window showing export text
    // builds it again with the current settings.
    void tRefresh();

    // Stores the controls and writes the preferences file; run when the window closes.
    void Event_Close();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Layout();
    void CreateControls();
    void createConfigTab(QWidget* sheet);
    void createTeklaTab(QWidget* sheet);
    void createInfraTab(QWidget* sheet);
    void Event_Open();
    void connectHandlers();

    // Makes `made` the control that carries the preference of `key`.
    template <class Control> Control* carry(const QString& key, Control* made) {
        preferenceControls.insert(key, made);
        return made;
    }

    void CheckSaveTo_Action();
    void CanvasFolderButton_MouseUp();
    void showChosenFolder(const QString& folder);

    // Only a window the user has seen has a place worth keeping.
    bool shownThisRun = false;

    // The controls that carry a preference, by the preference's key.
    QHash<QString, QObject*> preferenceControls;

    Anchors* anchors = nullptr;
    QTabWidget* tabs = nullptr;

    QFrame* probeSeparator = nullptr;
    QLabel* rodWeightLabel = nullptr;
    QLabel* rodWeightUnit = nullptr;
    QLabel* coneAreaLabel = nullptr;
    QLabel* coneAreaUnit = nullptr;
    QFrame* deviceSeparator = nullptr;
    QGroupBox* deviceBox = nullptr;
    QGroupBox* fileFormatBox = nullptr;
    FolderButton* canvasFolderButton = nullptr;

    QLabel* halfTurnLabel = nullptr;

    QLabel* forceUnitLabel = nullptr;
    QLabel* coordinateSystemLabel = nullptr;
    QLabel* heightSystemLabel = nullptr;
};

// The one preferences window, created hidden and loaded on first use; after the user closes it
// the next use creates a fresh one.
PrefWindow& prefWindow();

// What the preferences windows announce. It outlives every preferences window, so a window that
// connects to it once stays connected when the user closes the preferences window and the next
// use creates a fresh one.
class PrefWindowAnnouncer : public QObject {
    Q_OBJECT

Q_SIGNALS:
    // An export check box, the export text layout or the force unit was switched.
    void exportOptionChanged();
};

PrefWindowAnnouncer& prefWindowAnnouncer();

// Closes the preferences window when it exists, as the user's close does: used when the program
// quits, so that no setting changed in this run is lost.
void closePrefWindow();

// The export settings of the preferences window's controls at this moment.
ExportSettings liveExportSettings();
