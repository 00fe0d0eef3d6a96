#pragma once

#include "KV58Types.h"

#include <QLocale>
#include <QString>

#include <functional>

class FormConfiguration;

// The interface language a locale starts in: Chinese for a Chinese locale,
// English for every other one.
LANGUAGE LanguageOfLocale(const QLocale& locale);
// The embedded catalogue of a language (":/image/tr_en.qm", ":/image/tr_zh.qm").
QString CatalogueOf(LANGUAGE language);

// The whole start-up of the program: catalogue of the system locale's
// language, application object, main window shown in that language, event
// loop. `beforeShow` sees the window just before it is shown (for the
// start-up benchmark). Returns the event loop's exit code.
int RunApplication(int argc, char** argv, const std::function<void(FormConfiguration&)>& beforeShow = {});
