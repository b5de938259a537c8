#pragma once

#include <QApplication>

// The application object: the program's name, version and maker, and the documents that the
// operating system hands over, from the command line or, on macOS, as file-open events.
class ViruDE : public QApplication {
    Q_OBJECT

public:
    ViruDE(int& argc, char** argv);

    // Opens the main window, then hands over every path left on the command line after the
    // toolkit's own options, each as a document, unexamined.
    void start();

    // Opens a handed-over file in a new sounding window (see openDocument).
    void Event_OpenDocument(const QString& path);

protected:
    bool event(QEvent* event) override;
};
