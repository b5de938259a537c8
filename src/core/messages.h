#pragma once

#include <QString>

// Modal messages and questions shown to the user.
class Messages {
public:
    virtual ~Messages() = default;
    // A message box with one text and an OK button.
    virtual void showMessage(const QString& text) = 0;
    // A question under its title (none when empty) answered yes (true) or no (false).
    virtual bool askYesNo(const QString& title, const QString& text) = 0;

    // Without a window system: messages go to the standard error stream, questions say no.
    static Messages& fallback();
};
