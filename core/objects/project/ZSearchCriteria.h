#pragma once
// The search criterion object (type 37). Its properties are hidden from property views.
#include <memory>

#include "core/objectmodel/ZObjectBase.h"
#include "core/objects/project/IZSearchCriteria.h"
#include "core/query/ISearchProcessor.h"

class ZSearchCriteria final : public ZObjectBase<IZSearchCriteria, 0>
{
    using Base = ZObjectBase<IZSearchCriteria, 0>;

public:
    explicit ZSearchCriteria(std::uint32_t in_creationFlags);
    ~ZSearchCriteria() override;

    ZObjectType GetType() const override { return ZObjectType_SearchCriteria; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_None; }
    CStdStr<wchar_t> GetTypeName() const override { return L"SearchCriteria"; }
    // Declared flags with 0x10 added (true); for an undeclared name 0x10 is added to the
    // caller's flags (false).
    bool GetPropertyFlags(const ROString& in_name, std::uint32_t& io_flags) const override;
    // The copy gets the same operation and a processor of its own.
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override;

    void BeginSearch() override;
    void EndSearch() override;
    bool Evaluate(const IZObject* in_pObject, const GUID& in_platform) override;
    GUID GetSearchOperationID() const override { return m_searchOperationId; }
    void SetSearchOperationID(const GUID& in_operation) override;
    bool IsGroup() const override;

private:
    struct ProcessorDeleter
    {
        void operator()(ISearchProcessor* in_pProcessor) const { in_pProcessor->Destroy(); }
    };

    GUID m_searchOperationId{};
    std::unique_ptr<ISearchProcessor, ProcessorDeleter> m_pProcessor;
};
