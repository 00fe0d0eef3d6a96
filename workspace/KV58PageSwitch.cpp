// The page switch of the workspace. A series gets its page here with one
// include and one case; a series without a case has no page yet.
#include "KV58PLLConfig.h"

// The first two pages are still on their way into the pages library: the
// workspace builds with or without them.
#if __has_include("KV58F712PLL.h")
#include "KV58F712PLL.h"
#define KV58_HAVE_F712_PAGE
#endif
#if __has_include("KV58F726PLL.h")
#include "KV58F726PLL.h"
#define KV58_HAVE_F726_PAGE
#endif

std::unique_ptr<KV58PageHandle> KV58PLLConfig::CreatePage(KV58MCUSERIALS MCUSerial)
{
    switch (MCUSerial) {
#ifdef KV58_HAVE_F712_PAGE
    case KV58F712:
        return KV58PageHandle::Create<KV58F712PLL>(this);
#endif
#ifdef KV58_HAVE_F726_PAGE
    case KV58F726:
        return KV58PageHandle::Create<KV58F726PLL>(this);
#endif
    default:
        return nullptr;
    }
}
