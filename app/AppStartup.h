#pragma once

#include "KV58Types.h"

#include <QLocale>
#include <QString>

class FormConfiguration;
class QTranslator;

// The interface language a locale starts in: Chinese for a Chinese locale,
// English for every other one.
LANGUAGE LanguageOfLocale(const QLocale& locale);
// The embedded catalogue of a language (":/image/tr_en.qm", ":/image/tr_zh.qm").
QString CatalogueOf(LANGUAGE language);

// The start language and whether its catalogue loaded. A catalogue that fails
// to load leaves the texts of the code, which are English.
struct StartCatalogue {
    LANGUAGE language;
    bool loaded;
};

// Before the application object exists: loads the catalogue of the system
// locale's language into `translator`.
StartCatalogue LoadStartCatalogue(QTranslator& translator);
// Once the application object exists: the program's icon and the catalogue.
void SetUpApplication(QTranslator& translator, const StartCatalogue& start);
// Hands the start language and the catalogue to the main window and shows it.
void ShowMainWindow(FormConfiguration& window, QTranslator& translator, const StartCatalogue& start);
