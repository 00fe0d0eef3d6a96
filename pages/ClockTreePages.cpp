/*
 * Pairs each series value with its page class through the page registry, one call per series. It
 * covers all 24 series included above, and each series appears once.
 */
#include "ClockTreePages.h"

#include "KV58A712APLL.h"
#include "KV58A752PLL.h"
#include "KV58F712APLL.h"
#include "KV58F712PLL.h"
#include "KV58F716PLL.h"
#include "KV58F718PLL.h"
#include "KV58F719PLL.h"
#include "KV58F726PLL.h"
#include "KV58F731PLL.h"
#include "KV58F745PLL.h"
#include "KV58F748PLL.h"
#include "KV58F752PLL.h"
#include "KV58F757PLL.h"
#include "KV58F763PLL.h"
#include "KV58F766PLL.h"
#include "KV58F774PLL.h"
#include "KV58F781PLL.h"
#include "KV58F782PLL.h"
#include "KV58F783PLL.h"
#include "KV58F803PLL.h"
#include "KV58L608PLL.h"
#include "KV58M835PLL.h"
#include "KV58M839PLL.h"
#include "KV58PageRegistry.h"
#include "KV58WB731PLL.h"

void RegisterClockTreePages()
{
    using KV58PageRegistry::Register;
    Register<KV58F712PLL>(KV58F712);
    Register<KV58F726PLL>(KV58F726);
    Register<KV58F712APLL>(KV58F712A);
    Register<KV58F719PLL>(KV58F719);
    Register<KV58A712APLL>(KV58A712A);
    Register<KV58F716PLL>(KV58F716);
    Register<KV58F718PLL>(KV58F718);
    Register<KV58F803PLL>(KV58F803);
    Register<KV58F781PLL>(KV58F781);
    Register<KV58F782PLL>(KV58F782);
    Register<KV58F783PLL>(KV58F783);
    Register<KV58F731PLL>(KV58F731);
    Register<KV58WB731PLL>(KV58WB731);
    Register<KV58F757PLL>(KV58F757);
    Register<KV58F766PLL>(KV58F766);
    Register<KV58F774PLL>(KV58F774);
    Register<KV58F745PLL>(KV58F745);
    Register<KV58L608PLL>(KV58L608);
    Register<KV58F748PLL>(KV58F748);
    Register<KV58F763PLL>(KV58F763);
    Register<KV58F752PLL>(KV58F752);
    Register<KV58A752PLL>(KV58A752);
    Register<KV58M835PLL>(KV58M835);
    Register<KV58M839PLL>(KV58M839);
}
