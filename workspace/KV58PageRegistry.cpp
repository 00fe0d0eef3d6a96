/*
 * Keeps one map from series to factory, built on first use so a registration made before main
 * still finds it. Registering a series again replaces its factory, and an unknown series yields
 * null.
 */
#include "KV58PageRegistry.h"

#include <QMap>

namespace
{
QMap<KV58MCUSERIALS, KV58PageRegistry::Factory>& Factories()
{
    static QMap<KV58MCUSERIALS, KV58PageRegistry::Factory> factories;
    return factories;
}
} // namespace

namespace KV58PageRegistry
{
void Register(KV58MCUSERIALS series, Factory factory)
{
    Factories().insert(series, factory);
}

std::unique_ptr<KV58PageHandle> Create(KV58MCUSERIALS series, QWidget* parent)
{
    const Factory factory = Factories().value(series, nullptr);
    return factory ? factory(parent) : nullptr;
}

QList<KV58MCUSERIALS> Series()
{
    return Factories().keys();
}
} // namespace KV58PageRegistry
