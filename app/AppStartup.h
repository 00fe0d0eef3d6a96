#pragma once

#include "KV58Types.h"

#include <QLocale>
#include <QString>

// The interface language a locale starts in: Chinese for a Chinese locale,
// English for every other one.
LANGUAGE LanguageOfLocale(const QLocale& locale);
// The embedded catalogue of a language (":/image/tr_en.qm", ":/image/tr_zh.qm").
QString CatalogueOf(LANGUAGE language);
