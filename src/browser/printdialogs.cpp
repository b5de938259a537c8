/*
 * Supplies one shared dialogs object whose page setup and print both always report a cancel.
 */
#include "browser/printdialogs.h"

namespace {

class CancelledPrintDialogs final : public PrintDialogs {
public:
    bool pageSetup(QPrinter&) override { return false; }
    bool print(QPrinter&) override { return false; }
};

} // namespace

PrintDialogs& PrintDialogs::fallback() {
    static CancelledPrintDialogs dialogs;
    return dialogs;
}
