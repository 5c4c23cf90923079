#include "core/objects/music/ZMusicSwitchContainer.h"

#include <limits>
#include <vector>

#include "core/objectmodel/ObjectTypeTable.h"
#include "core/repository/IDataManager.h"
#include "core/repository/helpers/CopiedChildren.h"

namespace
{
// The class of "MusicSwitchContainer" in the object definitions.
const std::uint32_t kMusicSwitchContainerClassId = 0x230010u;
// The duration kind of a node that never ends on its own.
constexpr std::int32_t kInfiniteDurationKind = 2;

// Points the copy's entries that name an object of the source's subtree at that object's copy,
// found at the same place of the copy's subtree.
void RetargetCopiedEntries(const IZObject& in_source, IZObject& io_copy)
{
    const CopiedChildren descendants(in_source, io_copy, true);
    IMultiSwitchAware* pAware = io_copy.GetMultiSwitchAware();
    if (!pAware)
        return;
    // Setting a target does not touch the list, but the list is the copy's own: walk a copy.
    const std::vector<CSmartPtr<IMultiSwitchEntry>> entries(pAware->GetEntryList().begin(),
                                                            pAware->GetEntryList().end());
    for (const CSmartPtr<IMultiSwitchEntry>& entry : entries)
    {
        IMultiSwitchEntry::ReferenceMap refs;
        entry->GetObjectReferences(refs);
        for (const auto& [platform, ref] : refs)
        {
            CSmartPtr<IZObject> target;
            if (ref)
                ref->GetTarget(target);
            if (!target)
                continue;
            // An object elsewhere, or a copy whose subtree came out shorter, keeps the target.
            IZObject* pCopy = descendants.CopyOf(target.Get());
            if (!pCopy)
                continue;
            entry->SetObject(platform, pCopy->GetGuid(), pCopy->GetName(), pCopy->GetWorkUnitGuid());
        }
    }
}
} // namespace

ZMusicSwitchContainer::ZMusicSwitchContainer(std::uint32_t in_creationFlags) : Base(&kMusicSwitchContainerClassId, in_creationFlags)
{
}

IZObject::ShortIdMode ZMusicSwitchContainer::GetShortIdMode() const
{
    return static_cast<IZObject::ShortIdMode>(GetShortIdModeOfType(ZObjectType_MusicSwitchContainer, this->GetCreationFlags()));
}

void ZMusicSwitchContainer::GetDuration(const GUID&, std::int32_t, std::int32_t& out_kind, float& out_min,
                                        float& out_max)
{
    out_kind = kInfiniteDurationKind;
    out_min = std::numeric_limits<float>::max();
    out_max = std::numeric_limits<float>::max();
}

bool ZMusicSwitchContainer::CopyTo(IZObject* in_pTarget, bool in_bWithChildren)
{
    auto* pTarget = dynamic_cast<ZMusicSwitchContainer*>(in_pTarget);
    if (!pTarget)
        return false;
    const CSmartPtr<IZObject> hold(this);
    if (!Base::CopyTo(pTarget, in_bWithChildren))
        return false;
    if (in_bWithChildren)
        RetargetCopiedEntries(*this, *pTarget);
    return true;
}

void ZMusicSwitchContainer::GetTargetRoot(CSmartPtr<IZObject>& out_root) const
{
    out_root = const_cast<ZMusicSwitchContainer*>(this);
}

bool ZMusicSwitchContainer::IsValidTarget(const GUID& in_object) const
{
    IDataManager* pRepository = IDataManager::Get();
    if (!pRepository)
        return false;
    CSmartPtr<IZObject> object;
    object.Attach(pRepository->GetObject(in_object));
    if (!object)
        return false;
    const ZObjectType type = object->GetType();
    if (type != ZObjectType_MusicSwitchContainer && type != ZObjectType_MusicPlaylistContainer &&
        type != ZObjectType_MusicSegment)
        return false;
    for (const IZObject* pParent = object->GetParent(); pParent; pParent = pParent->GetParent())
    {
        if (pParent == this)
            return true;
        if (pParent->GetType() != ZObjectType_Folder && pParent->GetType() != ZObjectType_WorkUnit)
            return false;
    }
    return false;
}
