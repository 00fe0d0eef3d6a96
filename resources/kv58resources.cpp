/*
 * Registers the six embedded resource collections with Q_INIT_RESOURCE; a static flag makes every
 * call after the first return without registering again.
 */
#include "kv58resources.h"

#include <QtGlobal>

void kv58InitResources()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    Q_INIT_RESOURCE(kv58drawings);
    Q_INIT_RESOURCE(kv58places);
    Q_INIT_RESOURCE(kv58icons);
    Q_INIT_RESOURCE(kv58shellimages);
    Q_INIT_RESOURCE(kv58translations);
    Q_INIT_RESOURCE(kv58templates);
}
