#pragma once

class QLocale;
class QTranslator;

// Loads the program's translation for the languages of `locale` from the program's resources.
// False when the program carries none for them: the texts then keep their English defaults.
bool loadTranslation(QTranslator& translator, const QLocale& locale);
