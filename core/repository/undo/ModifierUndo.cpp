#include "core/repository/undo/ModifierUndo.h"

#include "base/strings/DisplayText.h"
#include "core/objectmodel/IModifierAware.h"

namespace
{
IModifierAware* OwnerOf(const GUID& in_owner, CSmartPtr<IZObject>& out_owner)
{
    IDataManager* pRepository = IDataManager::Get();
    if (!pRepository)
        return nullptr;
    out_owner.Attach(pRepository->GetObject(in_owner));
    return out_owner ? out_owner->GetModifierAware() : nullptr;
}
} // namespace

ModifierUndo_Connect::ModifierUndo_Connect(const IZModifier* in_pModifier, bool in_bConnect)
    : ModifierUndo(in_pModifier), m_target(in_pModifier ? in_pModifier->GetTargetDescriptor() : PropertyDescriptor()),
      m_name(StringHelp::Localize(L"Connect Randomizer")), m_bConnect(in_bConnect)
{
}

bool ModifierUndo_Connect::Connect()
{
    const CSmartPtr<IZModifier> modifier = GetObjectW();
    if (modifier && modifier->GetTargetDescriptor().name.empty())
        modifier->Connect(m_ownerId, m_target);
    CSmartPtr<IZObject> owner;
    IModifierAware* pOwner = OwnerOf(m_ownerId, owner);
    if (!pOwner || !modifier)
        return false;
    return pOwner->AddModifier(m_target, modifier.Get(), true);
}

bool ModifierUndo_Connect::Disconnect()
{
    CSmartPtr<IZObject> owner;
    IModifierAware* pOwner = OwnerOf(m_ownerId, owner);
    return pOwner && pOwner->AddModifier(m_target, nullptr, true);
}
