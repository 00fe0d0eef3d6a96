#pragma once

#include "KV58Types.h"

#include <QLocale>
#include <QString>

#include <functional>

class FormConfiguration;
class QTranslator;

// The interface language a locale starts in: Chinese for a Chinese locale,
// English for every other one.
LANGUAGE LanguageOfLocale(const QLocale& locale);
// The embedded catalogue of a language (":/image/tr_en.qm", ":/image/tr_zh.qm").
QString CatalogueOf(LANGUAGE language);
// Loads Qt's own catalogue of `language` (the texts of Qt's file dialogs and
// standard buttons) from Qt's translations folder. English needs none: false.
bool LoadQtCatalogue(QTranslator& translator, LANGUAGE language);

// The whole start-up of the program: catalogue of the system locale's
// language, application object, main window shown in that language, event
// loop. `beforeShow` sees the window just before it is shown (for the
// start-up benchmark). Returns the event loop's exit code.
int RunApplication(int argc, char** argv, const std::function<void(FormConfiguration&)>& beforeShow = {});
