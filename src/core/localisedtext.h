#pragma once

#include <QString>

// One localisable interface text: its operation name, which is also its source text under the
// translation context "Kielet", and the built-in default given where no translation holds it.
struct LocalisedText {
    const char* name;
    const char* defaultText;
};

// The text in the installed translation of the system language, or its default. The default
// text also tells the text apart for translators.
QString translated(const LocalisedText& text);
