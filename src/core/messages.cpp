/*
 * Gives Messages::fallback(): one instance, made on first call, that writes each message or
 * question text with a newline to standard error and answers every question no, ignoring its
 * title.
 */
#include "core/messages.h"

#include <QTextStream>

namespace {

class StderrMessages final : public Messages {
public:
    void showMessage(const QString& text) override { QTextStream(stderr) << text << '\n'; }
    bool askYesNo(const QString& /*title*/, const QString& text) override {
        QTextStream(stderr) << text << '\n';
        return false;
    }
};

} // namespace

Messages& Messages::fallback() {
    static StderrMessages messages;
    return messages;
}
