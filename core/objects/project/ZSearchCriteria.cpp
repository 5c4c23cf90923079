#include "core/objects/project/ZSearchCriteria.h"

#include "core/query/ISearchServices.h"

namespace
{
const std::uint32_t kSearchCriteriaClassId = 0x210010u;
constexpr std::uint32_t kHiddenPropertyFlag = 0x10u;
} // namespace

ZSearchCriteria::ZSearchCriteria(std::uint32_t in_creationFlags) : Base(&kSearchCriteriaClassId, in_creationFlags) {}

// The processor reads the criterion: it goes first.
ZSearchCriteria::~ZSearchCriteria()
{
    m_pProcessor.reset();
}

bool ZSearchCriteria::GetPropertyFlags(const ROString& in_name, std::uint32_t& io_flags) const
{
    const std::uint32_t given = io_flags;
    if (Base::GetPropertyFlags(in_name, io_flags))
    {
        io_flags |= kHiddenPropertyFlag;
        return true;
    }
    io_flags = given | kHiddenPropertyFlag;
    return false;
}

bool ZSearchCriteria::CopyTo(IZObject* in_pTarget, bool in_bWithChildren)
{
    if (Base::CopyTo(in_pTarget, in_bWithChildren))
        if (auto* pTarget = dynamic_cast<IZSearchCriteria*>(in_pTarget))
            pTarget->SetSearchOperationID(m_searchOperationId);
    return true;
}

void ZSearchCriteria::BeginSearch()
{
    if (m_pProcessor)
        m_pProcessor->InitExecute();
}

void ZSearchCriteria::EndSearch()
{
    if (m_pProcessor)
        m_pProcessor->TermExecute();
}

bool ZSearchCriteria::Evaluate(const IZObject* in_pObject, const GUID& in_platform)
{
    return m_pProcessor && m_pProcessor->Match(in_pObject, in_platform);
}

void ZSearchCriteria::SetSearchOperationID(const GUID& in_operation)
{
    m_searchOperationId = in_operation;
    m_pProcessor.reset(SearchServices::Get().CreateSearchProcessor(this, in_operation));
}

bool ZSearchCriteria::IsGroup() const
{
    return m_pProcessor && m_pProcessor->CriterionSupportsSubCriteria();
}
