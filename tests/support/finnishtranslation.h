/*
 * Loads the program's Finnish translation through loadTranslation and, only when that succeeds,
 * installs it for the whole application until the object is destroyed. The public `loaded` flag
 * tells a test whether the translation was found, so it can skip checks that need the Finnish
 * texts.
 */
#pragma once

#include "core/translation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

// The program's Finnish translation, installed while the object lives.
class FinnishTranslation {
public:
    FinnishTranslation() {
        loaded = loadTranslation(translator, QLocale(QLocale::Finnish, QLocale::Finland));
        if (loaded)
            QCoreApplication::installTranslator(&translator);
    }
    ~FinnishTranslation() { QCoreApplication::removeTranslator(&translator); }
    FinnishTranslation(const FinnishTranslation&) = delete;
    FinnishTranslation& operator=(const FinnishTranslation&) = delete;

    bool loaded = false;

private:
    QTranslator translator;
};
