#pragma once

#include <QApplication>
#include <QStringList>

// The application object: the program's name, version and maker, and the documents that the
// operating system hands over: from the command line, from a later launch of the program
// (SingleProgram) or, on macOS, as file-open events.
class ViruDE : public QApplication {
    Q_OBJECT

public:
    ViruDE(int& argc, char** argv);

    // Opens the main window, then hands over each of `documents` as a document.
    void start(const QStringList& documents);

    // Opens a handed-over file in a new sounding window (see openDocument).
    void Event_OpenDocument(const QString& path);

    // Opens documents that a later launch handed over, as files the operating system hands over;
    // a launch that named none brings the main window to the front.
    void openHandedOverDocuments(const QStringList& paths);

protected:
    bool event(QEvent* event) override;

private:
    // Shows the main window, not minimised, in front of the others.
    void raiseMainWindow();
};
