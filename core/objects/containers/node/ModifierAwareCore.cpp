#include "core/objects/containers/node/ModifierAwareCore.h"

#include <algorithm>

#include "core/objectmodel/MixinLoadLog.h"
#include "core/objectmodel/MixinUndo.h"
#include "core/objectmodel/ObjectLoading.h"
#include "core/objectmodel/Platforms.h"
#include "core/repository/IDataManager.h"
#include "core/repository/undo/ComplexUndoEvent.h"
#include "core/repository/undo/ModifierUndo.h"

namespace
{
std::size_t FindPlatform(const IModifierAware::ModifierEntry& in_entry, const GUID& in_platform)
{
    const auto it = std::find(in_entry.platforms.begin(), in_entry.platforms.end(), in_platform);
    return static_cast<std::size_t>(it - in_entry.platforms.begin());
}

void Notify(IZObject& io_self, const PropertyDescriptor& in_desc)
{
    if (IModifierAware* pAware = io_self.GetModifierAware())
        pAware->NotifyModifierChanged(in_desc, 0);
}
} // namespace

IZModifier* ModifierAwareCore::Find(const IZObject& in_self, const PropertyDescriptor& in_desc,
                                    bool in_bIncludeDisabled) const
{
    const GUID platform = in_self.IsLinked(in_desc) ? GUID{} : in_desc.platform;
    return Get(PropertyDescriptor(platform, in_desc.name), in_bIncludeDisabled);
}

IZModifier* ModifierAwareCore::Get(const PropertyDescriptor& in_desc, bool in_bIncludeDisabled) const
{
    const auto it = m_table.find(in_desc.name);
    if (it == m_table.end())
        return nullptr;
    const std::size_t index = FindPlatform(it->second, in_desc.platform);
    if (index == it->second.platforms.size())
        return nullptr;
    IZModifier* pModifier = it->second.modifiers[index].Get();
    if (!in_bIncludeDisabled)
    {
        za::Variant enabled;
        if (pModifier->GetEnabledValue(enabled) && za::VariantChangeType(enabled, za::VT_BOOL) &&
            !enabled.m_value.boolVal)
            return nullptr;
    }
    return pModifier;
}

bool ModifierAwareCore::Add(IZObject& io_self, const PropertyDescriptor& in_desc, IZModifier* in_pModifier,
                            bool in_bNotify)
{
    if (!io_self.HasProperty(in_desc.name))
        return false;
    auto it = m_table.find(in_desc.name);
    const bool bExists = it != m_table.end() && FindPlatform(it->second, in_desc.platform) < it->second.platforms.size();
    if (in_pModifier && bExists)
    {
        // One modifier per property and platform: the first one stays. The one turned away is
        // taken out of the project unless some object holds it, so that no randomizer lingers
        // in the repository attached to nothing.
        if (IsObjectLoading(io_self))
            MixinLoadLog::LogDuplicateModifier(&io_self, in_desc);
        if (in_pModifier->GetOwnerId() == GUID{})
            if (IDataManager* pRepository = IDataManager::Get())
                pRepository->UnregisterObject(in_pModifier, nullptr);
        // Turned away is not connected: the caller must not take it for success.
        return false;
    }
    else if (in_pModifier)
    {
        in_pModifier->Connect(io_self.GetGuid(), in_desc);
        IModifierAware::ModifierEntry& entry = m_table[in_desc.name];
        const auto at = std::upper_bound(entry.platforms.begin(), entry.platforms.end(), in_desc.platform, GuidLess());
        const auto offset = at - entry.platforms.begin();
        entry.platforms.insert(at, in_desc.platform);
        entry.modifiers.insert(entry.modifiers.begin() + offset, CSmartPtr<IZModifier>(in_pModifier));
        io_self.MarkModified();
        if (io_self.IsUndoEnabled())
            MixinUndo::Record(new ModifierUndo_Connect(in_pModifier, true));
    }
    else if (bExists)
    {
        const std::size_t index = FindPlatform(it->second, in_desc.platform);
        const CSmartPtr<IZModifier> removed = it->second.modifiers[index];
        if (io_self.IsUndoEnabled())
            MixinUndo::Record(new ModifierUndo_Connect(removed.Get(), false));
        it->second.platforms.erase(it->second.platforms.begin() + index);
        it->second.modifiers.erase(it->second.modifiers.begin() + index);
        if (it->second.platforms.empty())
            m_table.erase(it);
    }
    if (!in_pModifier)
        io_self.MarkModified();
    if (in_bNotify)
        Notify(io_self, in_desc);
    return true;
}

IZModifier* ModifierAwareCore::GetOrCreate(IZObject& io_self, const PropertyDescriptor& in_desc, bool in_bNotify)
{
    // The modifier in use, as GetModifier answers it: the shared one where the property is
    // linked, even if a stray entry of the platform's own was loaded.
    if (IZModifier* pExisting = Find(io_self, in_desc, true))
        return pExisting;
    PropertyDescriptor desc = in_desc;
    if (desc.platform == GUID{} || io_self.IsLinked(desc))
        desc.platform = GUID{};
    // Checked before creating, so that a refused request leaves no create and delete steps
    // in the undo history.
    IDataManager* pRepository = IDataManager::Get();
    if (!pRepository || !io_self.HasProperty(in_desc.name))
        return nullptr;
    CSmartPtr<IZObject> created;
    if (io_self.IsTemporary())
        created.Attach(pRepository->CreateObjectNoUndo(ZObjectType_Modifier, 0, GUID{}));
    else
        created.Attach(pRepository->CreateObject(ZObjectType_Modifier, 0, GUID{}, 0));
    auto* pModifier = dynamic_cast<IZModifier*>(created.Get());
    if (!pModifier)
        return nullptr;
    if (!Add(io_self, desc, pModifier, in_bNotify))
    {
        // Refused: the new modifier must not stay behind in the project.
        pModifier->Delete();
        return nullptr;
    }
    return Get(desc, true);
}

bool ModifierAwareCore::SetLinked(IZObject& io_self, const PropertyDescriptor& in_desc, bool in_bLinked,
                                  FunctionRef<bool()> in_setLinked)
{
    // A sink told of the change may release the object's last outside reference; the table is
    // the object's own, so the object stays until this returns.
    const CSmartPtr<IZObject> hold(&io_self);
    if (MixinUndo::IsBusy())
    {
        // Undo and redo restore the table through their own connect events.
        if (!in_setLinked())
            return false;
        Notify(io_self, in_desc);
        return true;
    }
    MixinUndo::ScopedGroup group(io_self.IsUndoEnabled(), &MixinUndo::NewGroup<ComplexUndoWithFirstEventName>);
    if (!in_setLinked())
        return false;
    if (m_table.find(in_desc.name) == m_table.end() || in_desc.platform == GUID{})
        return true;

    bool bOtherLinked = false;
    for (const GUID& platform : Platforms::GetPlatformList())
        if (!(platform == in_desc.platform) && io_self.IsLinked(PropertyDescriptor(platform, in_desc.name)))
            bOtherLinked = true;
    const PropertyDescriptor shared(GUID{}, in_desc.name);

    if (in_bLinked)
    {
        const CSmartPtr<IZModifier> removed = Get(in_desc, true);
        if (removed)
            Add(io_self, in_desc, nullptr, false);
        if (bOtherLinked)
        {
            Notify(io_self, in_desc);
            if (removed)
                removed->Delete();
            return true;
        }
        // A shared randomizer is left in place rather than dropped unowned.
        if (!removed)
        {
            Notify(io_self, in_desc);
            return true;
        }
        // No platform used the shared modifier: the platform's own takes its place.
        if (const CSmartPtr<IZModifier> unused = Get(shared, true))
        {
            Add(io_self, shared, nullptr, false);
            unused->Delete();
        }
        Add(io_self, shared, removed.Get(), true);
        return true;
    }

    const CSmartPtr<IZModifier> sharedModifier = Get(shared, true);
    if (!sharedModifier)
    {
        Notify(io_self, in_desc);
        return true;
    }
    if (bOtherLinked)
    {
        if (IZModifier* pOwn = GetOrCreate(io_self, in_desc, false))
            sharedModifier->CopyTo(pOwn, true);
    }
    else
    {
        Add(io_self, shared, nullptr, false);
        Add(io_self, in_desc, sharedModifier.Get(), false);
    }
    Notify(io_self, in_desc);
    return true;
}

void ModifierAwareCore::CopyTo(IZObject* in_pTarget) const
{
    IModifierAware* pTarget = in_pTarget ? in_pTarget->GetModifierAware() : nullptr;
    if (!pTarget)
        return;
    const Table table = m_table;
    for (const auto& entry : table)
    {
        for (std::size_t i = 0; i < entry.second.platforms.size(); ++i)
        {
            IZModifier* pModifier = entry.second.modifiers[i].Get();
            if (!pModifier->IsEnabled())
                continue;
            const PropertyDescriptor desc(entry.second.platforms[i], entry.first);
            if (!(desc.platform == GUID{}))
                in_pTarget->SetLinked(desc, false);
            if (IZModifier* pCopy = pTarget->GetOrCreateModifier(desc))
            {
                pModifier->CopyTo(pCopy, true);
                pTarget->NotifyModifierChanged(desc, 0);
            }
        }
    }
}

void ModifierAwareCore::DeleteAll(IZObject& io_object, bool in_bNotify)
{
    IModifierAware* pAware = io_object.GetModifierAware();
    Table table;
    if (!pAware || !pAware->GetModifiers(table))
        return;
    for (const auto& entry : table)
    {
        for (std::size_t i = 0; i < entry.second.platforms.size(); ++i)
        {
            pAware->AddModifier(PropertyDescriptor(entry.second.platforms[i], entry.first), nullptr, in_bNotify);
            entry.second.modifiers[i]->Delete();
        }
    }
}
