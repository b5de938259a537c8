#pragma once

#include "browser/printdialogs.h"

// The platform's page-setup and print dialogs, shown modally without a parent window.
class PlatformPrintDialogs final : public PrintDialogs {
public:
    bool pageSetup(QPrinter& printer) override;
    bool print(QPrinter& printer) override;
};
