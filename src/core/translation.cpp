/*
 * Asks QTranslator to load the translation for each of the locale's languages, trying them in
 * order, from the program's ":/i18n" resources.
 */
#include "core/translation.h"

#include <QLocale>
#include <QString>
#include <QTranslator>

bool loadTranslation(QTranslator& translator, const QLocale& locale) {
    return translator.load(locale, QStringLiteral("vornu"), QStringLiteral("_"),
                           QStringLiteral(":/i18n"));
}
