// The page switch of the workspace. A series gets its page here with one
// include and one case; a series without a case has no page yet.
#include "KV58PLLConfig.h"

#include "KV58A712APLL.h"
#include "KV58F712APLL.h"
#include "KV58F712PLL.h"
#include "KV58F719PLL.h"
#include "KV58F726PLL.h"

std::unique_ptr<KV58PageHandle> KV58PLLConfig::CreatePage(KV58MCUSERIALS MCUSerial)
{
    switch (MCUSerial) {
    case KV58F712:
        return KV58PageHandle::Create<KV58F712PLL>(this);
    case KV58F726:
        return KV58PageHandle::Create<KV58F726PLL>(this);
    case KV58F712A:
        return KV58PageHandle::Create<KV58F712APLL>(this);
    case KV58F719:
        return KV58PageHandle::Create<KV58F719PLL>(this);
    case KV58A712A:
        return KV58PageHandle::Create<KV58A712APLL>(this);
    default:
        return nullptr;
    }
}
