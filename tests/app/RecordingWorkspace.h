#pragma once

#include "KV58PLLConfig.h"
#include "TestPage.h"

// A recording page of one series.
template <KV58MCUSERIALS Series> class SeriesPage : public TestPage
{
public:
    explicit SeriesPage(QWidget* parent) : TestPage(parent, Series) {}
};

// The real workspace with recording pages for KV58F726 and KV58F774 and none
// for the other series.
class RecordingWorkspace : public KV58PLLConfig
{
public:
    TestPage* page() const { return findChild<TestPage*>(); }

protected:
    std::unique_ptr<KV58PageHandle> CreatePage(KV58MCUSERIALS MCUSerial) override
    {
        if (MCUSerial == KV58F726)
            return KV58PageHandle::Create<SeriesPage<KV58F726>>(this);
        if (MCUSerial == KV58F774)
            return KV58PageHandle::Create<SeriesPage<KV58F774>>(this);
        return nullptr;
    }
};
