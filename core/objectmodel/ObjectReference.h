#pragma once
// The reference record: names its target by GUID, binds to the live target while the
// repository knows it (only to a target of interface T), caches the target's name and the
// plug-in name of a plug-in target, and registers itself with the repository's reference
// manager for its whole life. The record never holds its target or its owner alive.
#include "core/objectmodel/IObjectReference.h"
#include "core/objectmodel/ObjectMemoryPool.h"
#include "core/objectmodel/RefCountBase.h"

// Records are made as often as the objects that hold them, so they share the objects' pool.
class ObjectReferenceCore : public RefCountBase<IObjectReference>, public PoolAllocated
{
public:
    GUID GetTargetGuid() const override { return m_targetGuid; }
    const CStdStr<wchar_t>& GetTargetName() override;
    void GetTarget(CSmartPtr<IZObject>& out_target) const override;
    GUID GetTargetWorkUnitGuid() const override;
    std::int32_t GetKind() const override { return m_kind; }
    const ROString& GetPropertyName() const override { return m_propertyName; }
    const GUID& GetPlatformGuid() const override { return m_platform; }
    const ROString& GetPluginName() const override { return m_pluginName; }
    std::uint32_t GetPluginClassId() const override { return m_pluginClassId; }
    void RefreshTargetName() override;
    bool IsResolved() const override { return m_pTarget != nullptr; }
    void ResolveAndNotify() override { Resolve(true); }
    void DetachTarget() override;
    std::uint32_t GetStatus() const override;
    IObjectReferenceOwner* GetReferenceOwner() const override { return m_pOwner; }
    void NotifyIfUnresolved() override;
    void OnTargetAttached() override;
    void OnTargetDetaching() override;

    // Binds to the repository's object of the GUID when it is of the accepted kind; tells the
    // owner when asked. Nothing when bound.
    virtual void Resolve(bool in_bNotify);

protected:
    ObjectReferenceCore(IObjectReferenceOwner* in_pOwner, const GUID& in_target, const CStdStr<wchar_t>& in_targetName,
                        const GUID& in_targetWorkUnit, std::int32_t in_kind, const ROString& in_propertyName,
                        const GUID& in_platform, const ROString& in_pluginName, std::uint32_t in_pluginClassId);
    // Unregisters from the reference manager.
    ~ObjectReferenceCore() override;

    // Binds (unless deferred) and registers; run by the final class once it can answer Accepts.
    void Construct(bool in_bDeferBinding);
    // Whether the object may be the bound target.
    virtual bool Accepts(IZObject* in_pObject) const = 0;

    IZObject* m_pTarget = nullptr;

private:
    void FillPluginCache();

    GUID m_targetWorkUnitGuid;
    GUID m_targetGuid;
    CStdStr<wchar_t> m_targetName;
    IObjectReferenceOwner* m_pOwner;
    std::int32_t m_kind;
    ROString m_propertyName;
    GUID m_platform;
    ROString m_pluginName;
    std::uint32_t m_pluginClassId;
};

template <class T>
class ObjectReference final : public ObjectReferenceCore
{
public:
    // A record of the given kind; the state mix-in alone defers binding (while a project loads).
    ObjectReference(IObjectReferenceOwner* in_pOwner, const GUID& in_target, const CStdStr<wchar_t>& in_targetName,
                    const GUID& in_targetWorkUnit, std::int32_t in_kind, const ROString& in_propertyName,
                    const GUID& in_platform, const ROString& in_pluginName, std::uint32_t in_pluginClassId,
                    bool in_bDeferBinding = false)
        : ObjectReferenceCore(in_pOwner, in_target, in_targetName, in_targetWorkUnit, in_kind, in_propertyName,
                              in_platform, in_pluginName, in_pluginClassId)
    {
        Construct(in_bDeferBinding);
    }

    // The bound target as T (not counted); null while unbound.
    T* GetTypedTarget() const { return dynamic_cast<T*>(m_pTarget); }

protected:
    bool Accepts(IZObject* in_pObject) const override { return dynamic_cast<T*>(in_pObject) != nullptr; }
};
