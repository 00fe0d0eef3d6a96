#include "ClockTreePages.h"

#include "KV58A712APLL.h"
#include "KV58F712APLL.h"
#include "KV58F712PLL.h"
#include "KV58F719PLL.h"
#include "KV58F726PLL.h"
#include "KV58F745PLL.h"
#include "KV58F748PLL.h"
#include "KV58F763PLL.h"
#include "KV58L608PLL.h"
#include "KV58PageRegistry.h"

void RegisterClockTreePages()
{
    using KV58PageRegistry::Register;
    Register<KV58F712PLL>(KV58F712);
    Register<KV58F726PLL>(KV58F726);
    Register<KV58F712APLL>(KV58F712A);
    Register<KV58F719PLL>(KV58F719);
    Register<KV58A712APLL>(KV58A712A);
    Register<KV58F745PLL>(KV58F745);
    Register<KV58L608PLL>(KV58L608);
    Register<KV58F748PLL>(KV58F748);
    Register<KV58F763PLL>(KV58F763);
}
