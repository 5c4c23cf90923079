#pragma once
// The query object (type 36). Every change announces "QueryDirty" on "QueryNotif", also for a
// transient query, which marks nothing modified.
#include "core/objectmodel/ZObjectBase.h"
#include "core/objects/project/IZQuery.h"

class ZQuery final : public ZObjectBase<IZQuery, 0>
{
    using Base = ZObjectBase<IZQuery, 0>;

public:
    explicit ZQuery(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_Query; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_None; }
    CStdStr<wchar_t> GetTypeName() const override { return L"Query"; }
    void MarkModified() override;

    void ClearQuery() override;
    bool RunQuery(std::vector<QueryResultEntry>& io_results) override;
    void SetPlatforms(const std::vector<GUID>& in_platforms) override;

private:
    std::int32_t ReadInt(const char* in_szName) const;
    std::vector<GUID> QueryPlatforms() const;

    std::vector<GUID> m_platforms;
};
