#pragma once

class QPrinter;

// The page-setup and print dialogs that run before printing. Each works on the printer it is
// given and reports whether the user confirmed.
class PrintDialogs {
public:
    virtual ~PrintDialogs() = default;
    virtual bool pageSetup(QPrinter& printer) = 0;
    virtual bool print(QPrinter& printer) = 0;

    // Without a window system nothing can be confirmed: both dialogs report a cancel.
    static PrintDialogs& fallback();
};
