#pragma once

#include "core/messages.h"

// Messages and questions as modal message boxes.
class DialogMessages final : public Messages {
public:
    void showMessage(const QString& text) override;
    bool askYesNo(const QString& title, const QString& text) override;
};
