#pragma once

#include "KV58DesignFile.h"
#include "KV58MCUPLL.h"

#include <QPointer>
#include <QString>

#include <memory>

// The open clock-tree page as the workspace drives it. The five page
// operations are plain members of each page class; a handle made for the
// page's own type calls them on that type. A design file is opened from the
// design the workspace has already read from it, so the file is read and
// parsed once per open. The handle owns the page.
class KV58PageHandle
{
public:
    virtual ~KV58PageHandle() = default;

    virtual KV58MCUPLL* Page() const = 0;
    virtual void InitAllControl() = 0;
    virtual void SaveToFile(const QString& MCUName) = 0;
    virtual void OpenFromFile(const KV58DesignFile& design) = 0;
    virtual bool GenerateCode() = 0;

    // Constructs a page of class PageClass with `parent` and its handle.
    template <class PageClass> static std::unique_ptr<KV58PageHandle> Create(QWidget* parent);
};

template <class PageClass> class KV58TypedPageHandle : public KV58PageHandle
{
public:
    explicit KV58TypedPageHandle(QWidget* parent) : m_page(new PageClass(parent)) {}
    ~KV58TypedPageHandle() override { delete m_page.data(); }

    KV58MCUPLL* Page() const override { return m_page; }
    void InitAllControl() override { m_page->InitAllControl(); }
    void SaveToFile(const QString& MCUName) override { m_page->SaveToFile(MCUName); }
    void OpenFromFile(const KV58DesignFile& design) override { m_page->OpenFromFile(design); }
    bool GenerateCode() override { return m_page->GenerateCode(); }

private:
    QPointer<PageClass> m_page;
};

template <class PageClass> std::unique_ptr<KV58PageHandle> KV58PageHandle::Create(QWidget* parent)
{
    return std::make_unique<KV58TypedPageHandle<PageClass>>(parent);
}
