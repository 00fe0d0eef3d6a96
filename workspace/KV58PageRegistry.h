#pragma once

#include "KV58PageHandle.h"
#include "KV58Types.h"

#include <QList>

#include <memory>

// The clock-tree pages the program has, by series. The pages register their
// series at start-up; the workspace creates the page of a series from here
// and knows nothing of the page classes themselves.
namespace KV58PageRegistry
{
using Factory = std::unique_ptr<KV58PageHandle> (*)(QWidget* parent);

void Register(KV58MCUSERIALS series, Factory factory);
template <class PageClass> void Register(KV58MCUSERIALS series)
{
    Register(series, &KV58PageHandle::Create<PageClass>);
}

// The page of `series` with `parent`, or null when the series has no page.
std::unique_ptr<KV58PageHandle> Create(KV58MCUSERIALS series, QWidget* parent);
// The series that have a page, in the order of their enum values.
QList<KV58MCUSERIALS> Series();
} // namespace KV58PageRegistry
