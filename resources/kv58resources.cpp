#include "kv58resources.h"

#include <QtGlobal>

void kv58InitResources()
{
    static bool done = false;
    if (done)
        return;
    done = true;
}
