#pragma once

#include <QString>

// The user's folders the program reads and writes.
class Folders {
public:
    virtual ~Folders() = default;
    virtual QString documentsFolder() const = 0;
    virtual QString preferencesFolder() const = 0;

    // The platform's folders: Documents, and the per-user preferences folder.
    static Folders& fallback();
};
