#pragma once
// Connects one control to one property of the inspected object on one platform: writes the
// user's input, hears changes of the property, of its override flag along the ancestors and of
// the properties and references its dependency rules name, and keeps the flags a control
// draws from (game-parameter, state and randomizer use, linking, support, visibility). A proxy
// built with the null platform follows the current platform. Main thread only.
#include <cstdint>
#include <vector>

#include "core/objectmodel/IZMultiObject.h"
#include "core/repository/props/IUIPropHandler.h"

class CProp;

class PropProxyEx : public IUIPropHandler
{
public:
    // An object a sink was registered on, with the key it was registered under.
    struct RegisterSyncInfo
    {
        CSmartPtr<IPropertySet> object;
        PropertyDescriptor descriptor;
    };
    using SyncList = std::vector<RegisterSyncInfo>;

    PropProxyEx(const ROString& in_name, const GUID& in_platform, bool in_bNotifyOnRegistration = false);
    // Copies the binding description; the copy is registered nowhere until SetObject.
    PropProxyEx(const PropProxyEx& in_other);
    // The target must be unbound; its registrations are not carried over.
    PropProxyEx& operator=(const PropProxyEx& in_other);

    // Writes nothing without a property set. Relative adds the value to the current one; a
    // property whose type has no addition (text, boolean) is not written.
    void SetValueFromUI(const za::Variant& in_value, Mode in_mode) override;
    void SetLinkedFromUI(bool in_bLinked) override;
    virtual ~PropProxyEx();
    // Binds to the object (null unbinds), moving every registration.
    virtual void SetObject(IPropertySet* in_pObject);
    // The property sink: refreshes the game-parameter, state and randomizer flags.
    virtual void OnPropChange(const IPropertySet::PropertyChangeInfo* in_pInfo);
    // Called when something a dependency rule names changed; empty here.
    virtual void OnDependencyChange() {}
    // The callback on the global "CurrentPlatform" value of a platform-following proxy.
    virtual void OnPlatformChange(CProp& in_value);

    void SetProperty(const ROString& in_name);
    void SetProperty(const ROString& in_name, IPropertySet* in_pObject);

    IPropertySet* PropertySet() const { return m_propertySet.Get(); }
    IPropertySet* Inspected() const { return m_inspected.Get(); }
    const PropertyDescriptor& PD() const { return m_descriptor; }
    const GUID& Platform() const { return m_descriptor.platform; }
    const ROString& PropertyName() const { return m_descriptor.name; }
    std::uint32_t PropFlags() const { return m_propertyFlags; }
    bool UseCurrentPlatform() const { return m_bUseCurrentPlatform; }
    bool HasRTPC() const { return m_bHasRTPC; }
    bool HasRTPCMixed() const { return m_bHasRTPCMixed; }
    bool IsRTPCDisabled() const { return m_bRTPCDisabled; }
    bool HasExclusiveRTPC() const { return m_bHasRTPC && (m_propertyFlags & 0x1); }
    bool HasState() const { return m_bHasState; }
    bool HasStateMixed() const { return m_bHasStateMixed; }
    bool IsStateDisabled() const { return m_bStateDisabled; }
    bool SupportsRTPC() const { return (m_propertyFlags & 0xF) != 0; }
    bool SupportsState() const { return (m_propertyFlags & 0x200) != 0; }
    bool SupportsModifier() const { return (m_propertyFlags & 0x40) != 0; }
    bool SupportsLink() const;
    bool ShowLink() const { return SupportsLink(); }
    void GetModifierValue(za::Variant& out_value) const { out_value = m_modifierValue; }
    bool IsPropertyVisible() const;
    // True without a property set; no platform restrictions are known to the library yet.
    bool IsPropertySupported() const;
    void IgnoreDependencies(bool in_bIgnore) { m_bIgnoreDependencies = in_bIgnore; }
    bool IgnoreDependencies() const { return m_bIgnoreDependencies; }
    const ROString& OverridePropertyName() const { return m_overrideName; }

    // Sink targets.
    void OnDependencyPropChange(const IPropertySet::PropertyChangeInfo* in_pInfo);
    void OnDependencyOverrideChange(const IPropertySet::PropertyChangeInfo* in_pInfo);
    void OnDependencyRefChange(const IZObject::ReferenceChangeInfo* in_pInfo);
    void DependencyChange();

    // The steps of a binding.
    void InitializeOverrideDependency();
    void UpdateSourceOfOverride();
    void RegisterOverride();
    void RegisterDependency(const ROString& in_name);
    void RegisterProperty();
    void RegisterRelatedSinks();
    void UnregisterRelatedSinks();
    void UnregisterPropSyncs(SyncList& io_list, const IPropertySet::PropertySink& in_sink);
    void UnregisterRefSyncs(SyncList& io_list, const IZObject::ReferenceSink& in_sink);
    void UpdateRTPC();
    void UpdateState();
    void UpdateModifier();

private:
    void RegisterDependencyOnce(const ROString& in_name, std::vector<ROString>& io_followed);
    void CopyFrom(const PropProxyEx& in_other);
    IPropertySet::PropertySink PropSink();
    IPropertySet::PropertySink DependencySink();
    IPropertySet::PropertySink OverrideSink();
    IZObject::ReferenceSink ReferenceSink();

    CSmartPtr<IPropertySet> m_propertySet;
    CSmartPtr<IPropertySet> m_inspected;
    SyncList m_overrideList;
    SyncList m_propertyList;
    SyncList m_dependencyList;
    SyncList m_referenceList;
    PropertyDescriptor m_descriptor;
    ROString m_overrideName;
    std::uint32_t m_propertyFlags = 0;
    bool m_bHasRTPC = false;
    bool m_bHasRTPCMixed = false;
    bool m_bRTPCDisabled = false;
    bool m_bHasState = false;
    bool m_bHasStateMixed = false;
    bool m_bStateDisabled = false;
    za::Variant m_modifierValue;
    bool m_bUseCurrentPlatform;
    bool m_bIgnoreDependencies = false;
    bool m_bNotifyOnRegistration;
};
