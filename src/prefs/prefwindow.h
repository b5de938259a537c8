#pragma once

#include "infra/exportsettings.h"

#include <QWidget>

class Anchors;
class FolderButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;

// The preferences window. Its controls are the program's live settings: every reader asks the
// one instance (through prefWindow()) for a control at the moment it needs the value. The window
// loads its controls from the preferences store when it is created, stores the radio choices as
// soon as the user switches them and everything else when it closes, and then writes the
// preferences file.
class PrefWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int designWidth = 228;
    static constexpr int designHeight = 362;

    // Builds the controls and loads them from the preferences store; the window stays hidden.
    explicit PrefWindow(QWidget* parent = nullptr);

    // The tab panel: Config, Tekla, Infra.
    QTabWidget* Tabs() const { return tabs; }

    // Config tab.
    QFrame* ProbeSeparator() const { return probeSeparator; }
    QLabel* RodWeightLabel() const { return rodWeightLabel; }
    QLineEdit* TextTanko() const { return textTanko; }
    QLabel* RodWeightUnit() const { return rodWeightUnit; }
    QLabel* ConeAreaLabel() const { return coneAreaLabel; }
    QLineEdit* TextKarki() const { return textKarki; }
    QLabel* ConeAreaUnit() const { return coneAreaUnit; }
    QFrame* DeviceSeparator() const { return deviceSeparator; }
    QGroupBox* DeviceBox() const { return deviceBox; }
    QGroupBox* FileFormatBox() const { return fileFormatBox; }
    QCheckBox* CheckSaveTo() const { return checkSaveTo; }
    FolderButton* CanvasFolderButton() const { return canvasFolderButton; }
    QLabel* savePath() const { return savePathLabel; }

    // The radio groups; each member by its index 0 or 1, no control for any other index.
    // The logger generation: member 0 the WiFi logger, member 1 the serial logger.
    QRadioButton* VirudEersion(int index) const;
    // The export text layout: member 0 Tekla, member 1 Infra.
    QRadioButton* tekinfButton(int index) const;
    // The Infra weight-sounding force unit: member 0 kN, member 1 kg.
    QRadioButton* CheckKGKN(int index) const;

    // Tekla tab.
    QCheckBox* CheckTP() const { return checkTP; }
    QCheckBox* CheckPK() const { return checkPK; }
    QCheckBox* CheckLA() const { return checkLA; }
    QCheckBox* CheckNN() const { return checkNN; }
    QLineEdit* TextNN() const { return textNN; }
    QCheckBox* CheckKN() const { return checkKN; }
    QLineEdit* TextKN() const { return textKN; }
    QLabel* HalfTurnLabel() const { return halfTurnLabel; }
    QLineEdit* TextKN2() const { return textKN2; }
    QCheckBox* CheckHM() const { return checkHM; }
    QCheckBox* CheckTarkka() const { return checkTarkka; }

    // Infra tab.
    QCheckBox* CheckiFO() const { return checkiFO; }
    QCheckBox* CheckiOM() const { return checkiOM; }
    QLineEdit* TextiOM() const { return textiOM; }
    QCheckBox* CheckiOR() const { return checkiOR; }
    QLineEdit* TextiOR() const { return textiOR; }
    QCheckBox* CheckiPK() const { return checkiPK; }
    QCheckBox* CheckiLA() const { return checkiLA; }
    QCheckBox* CheckiGR() const { return checkiGR; }
    QCheckBox* CheckiHM() const { return checkiHM; }
    QLabel* ForceUnitLabel() const { return forceUnitLabel; }
    QLabel* CoordinateSystemLabel() const { return coordinateSystemLabel; }
    QComboBox* CoordinateSystem() const { return coordinateSystem; }
    QLabel* HeightSystemLabel() const { return heightSystemLabel; }
    QComboBox* HeightSystem() const { return heightSystem; }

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

    void tekinfButton_Action(int index);
    void VirudEersion_Action(int index);
    void CheckKGKN_Action(int index);
    void CheckSaveTo_Action();
    void CanvasFolderButton_MouseUp();
    void showChosenFolder(const QString& folder);

    // Only a window the user has seen has a place worth keeping.
    bool shownThisRun = false;

    Anchors* anchors = nullptr;
    QTabWidget* tabs = nullptr;

    QFrame* probeSeparator = nullptr;
    QLabel* rodWeightLabel = nullptr;
    QLineEdit* textTanko = nullptr;
    QLabel* rodWeightUnit = nullptr;
    QLabel* coneAreaLabel = nullptr;
    QLineEdit* textKarki = nullptr;
    QLabel* coneAreaUnit = nullptr;
    QFrame* deviceSeparator = nullptr;
    QGroupBox* deviceBox = nullptr;
    QButtonGroup* loggerGeneration = nullptr;
    QGroupBox* fileFormatBox = nullptr;
    QButtonGroup* textLayout = nullptr;
    QCheckBox* checkSaveTo = nullptr;
    FolderButton* canvasFolderButton = nullptr;
    QLabel* savePathLabel = nullptr;

    QCheckBox* checkTP = nullptr;
    QCheckBox* checkPK = nullptr;
    QCheckBox* checkLA = nullptr;
    QCheckBox* checkNN = nullptr;
    QLineEdit* textNN = nullptr;
    QCheckBox* checkKN = nullptr;
    QLineEdit* textKN = nullptr;
    QLabel* halfTurnLabel = nullptr;
    QLineEdit* textKN2 = nullptr;
    QCheckBox* checkHM = nullptr;
    QCheckBox* checkTarkka = nullptr;

    QCheckBox* checkiFO = nullptr;
    QCheckBox* checkiOM = nullptr;
    QLineEdit* textiOM = nullptr;
    QCheckBox* checkiOR = nullptr;
    QLineEdit* textiOR = nullptr;
    QCheckBox* checkiPK = nullptr;
    QCheckBox* checkiLA = nullptr;
    QCheckBox* checkiGR = nullptr;
    QCheckBox* checkiHM = nullptr;
    QLabel* forceUnitLabel = nullptr;
    QButtonGroup* forceUnit = nullptr;
    QLabel* coordinateSystemLabel = nullptr;
    QComboBox* coordinateSystem = nullptr;
    QLabel* heightSystemLabel = nullptr;
    QComboBox* heightSystem = nullptr;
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
