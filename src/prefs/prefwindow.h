#pragma once

#include "infra/exportsettings.h"

#include <QWidget>

class QButtonGroup;
class QRadioButton;

// The preferences window. Its controls are the program's live settings: every reader asks the
// one instance (through prefWindow()) for a control at the moment it needs the value.
class PrefWindow : public QWidget {
    Q_OBJECT

public:
    explicit PrefWindow(QWidget* parent = nullptr);

    // The logger generation: member 0 the WiFi logger, member 1 the serial logger; no control
    // for any other index.
    QRadioButton* VirudEersion(int index) const;

    // The export settings as the controls show them now.
    ExportSettings exportSettings() const;

    // Stores the controls and writes the preferences file; run when the window closes.
    void Event_Close();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QButtonGroup* loggerGeneration;
};

// The one preferences window, created hidden and loaded on first use; after the user closes it
// the next use creates a fresh one.
PrefWindow& prefWindow();

// Closes the preferences window when it exists, as the user's close does: used when the program
// quits, so that no setting changed in this run is lost.
void closePrefWindow();

// The export settings of the preferences window's controls at this moment.
ExportSettings liveExportSettings();
