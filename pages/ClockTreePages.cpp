#include "ClockTreePages.h"

#include "KV58A712APLL.h"
#include "KV58F712APLL.h"
#include "KV58F712PLL.h"
#include "KV58F719PLL.h"
#include "KV58F726PLL.h"
#include "KV58M835PLL.h"
#include "KV58M839PLL.h"
#include "KV58PageRegistry.h"

void RegisterClockTreePages()
{
    using KV58PageRegistry::Register;
    Register<KV58F712PLL>(KV58F712);
    Register<KV58F726PLL>(KV58F726);
    Register<KV58F712APLL>(KV58F712A);
    Register<KV58F719PLL>(KV58F719);
    Register<KV58A712APLL>(KV58A712A);
    Register<KV58M835PLL>(KV58M835);
    Register<KV58M839PLL>(KV58M839);
}
