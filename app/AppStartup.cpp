#include "AppLanguage.h"

LANGUAGE LanguageOfLocale(const QLocale& locale)
{
    return locale.language() == QLocale::Chinese ? UI_ZH : UI_EN;
}

QString CatalogueOf(LANGUAGE language)
{
    return language == UI_ZH ? QStringLiteral(":/image/tr_zh.qm") : QStringLiteral(":/image/tr_en.qm");
}
