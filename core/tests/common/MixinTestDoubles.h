#pragma once
// Doubles for the awareness layers: property declarations and defaults per class id installed
// in their slots, and small objects of the classes the layers hold (game-parameter controls,
// state groups and states, custom states, busses) built on the object base.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "base/data/XmlReader.h"
#include "common/KernelTestDoubles.h"
#include "core/objectmodel/DefaultValueSets.h"
#include "core/objectmodel/IZParamControl.h"
#include "core/objectmodel/PlainPropertySet.h"
#include "core/objectmodel/PropertyDeclarations.h"
#include "core/objectmodel/RoutingAnswers.h"
#include "core/objectmodel/ZObjectBase.h"
#include "core/objectmodel/ZTestObject.h"
#include "core/services/plugins/PluginProperty.h"

namespace mtest
{
// Declarations of properties and references per class id, with their defaults as the classes'
// project defaults (so objects of the class have the properties).
class TestClasses : public IPropertyDeclarations, public IDefaultValueSets
{
public:
    TestClasses() : m_declarations(*this), m_defaults(*this) {}

    // A Property or Reference element of a class description.
    void Declare(std::uint32_t in_classId, const std::string& in_element)
    {
        const bool bReference = in_element.rfind("<Reference", 0) == 0;
        const std::string doc = "<Root>" + in_element + "</Root>";
        za::XmlReader reader(doc.c_str(), za::XmlReader::XmlSource_Text);
        reader.Read();
        reader.MoveToContent();
        reader.Read();
        reader.MoveToContent();
        CSmartPtr<PluginProperty> declaration;
        declaration.Attach(new PluginProperty());
        declaration->LoadFromXml(reader, bReference ? PluginPropertyType_Reference : PluginPropertyType_Property);
        m_classes[in_classId][declaration->Name()] = declaration;
        if (bReference || declaration->DefaultValue().m_vt == za::VT_EMPTY)
            return;
        CSmartPtr<PlainPropertySet<1>>& defaults = m_sets[in_classId];
        if (!defaults)
            defaults.Attach(new PlainPropertySet<1>());
        defaults->PushStateFlags(IPropertySet::State_CreateOnDemand);
        defaults->SetValue(PropertyDescriptor(GUID{}, declaration->Name()), declaration->DefaultValue());
        defaults->PopStateFlags(IPropertySet::State_CreateOnDemand);
    }

    PluginProperty* GetPluginProperty(std::uint32_t in_classId, const ROString& in_name) const override
    {
        const auto itClass = m_classes.find(in_classId);
        if (itClass == m_classes.end())
            return nullptr;
        const auto it = itClass->second.find(in_name);
        return it == itClass->second.end() ? nullptr : it->second.Get();
    }
    bool GetPropertyFlags(std::uint32_t in_classId, const ROString& in_name, std::uint32_t& out_flags) const override
    {
        const PluginProperty* pDeclaration = GetPluginProperty(in_classId, in_name);
        if (!pDeclaration)
            return false;
        out_flags = pDeclaration->Flags();
        return true;
    }
    void GetReferenceNames(std::uint32_t in_classId, std::vector<ROString>& io_names) const override
    {
        const auto itClass = m_classes.find(in_classId);
        if (itClass == m_classes.end())
            return;
        for (const auto& entry : itClass->second)
            if (entry.second->GetPluginPropertyType() == PluginPropertyType_Reference)
                io_names.push_back(entry.first);
    }
    // The declared defaults are the project's: no test changes the project defaults.
    void FindDefaultSets(std::uint32_t in_classId, CSmartPtr<IPropertySet>& out_project,
                         CSmartPtr<IPropertySet>& out_declared) const override
    {
        const auto it = m_sets.find(in_classId);
        if (it != m_sets.end())
            out_project = out_declared = it->second.Get();
    }

private:
    std::map<std::uint32_t, std::map<ROString, CSmartPtr<PluginProperty>, ROStringLess>> m_classes;
    std::map<std::uint32_t, CSmartPtr<PlainPropertySet<1>>> m_sets;
    KernelSeam<IPropertyDeclarations>::Scoped m_declarations;
    KernelSeam<IDefaultValueSets>::Scoped m_defaults;
};

// The project's answers to the routing layers.
class TestProjectRouting : public IProjectRouting
{
public:
    GUID GetDefaultAudioBus() const override { return m_defaultBus; }
    GUID m_defaultBus = ktest::MakeGuid(0xDEFB05);

private:
    KernelSeam<IProjectRouting>::Scoped m_slot{*this};
};

// A reference record of the object table: a target GUID and the live target when there is one.
class TestReference : public RefCountBase<IObjectReference>
{
public:
    TestReference(const PropertyDescriptor& in_key, const GUID& in_target) : m_key(in_key), m_target(in_target) {}
    GUID GetTargetGuid() const override { return m_target; }
    const CStdStr<wchar_t>& GetTargetName() override { return m_name; }
    void GetTarget(CSmartPtr<IZObject>& out_target) const override
    {
        out_target.Reset();
        if (IDataManager* pRepository = IDataManager::Get(); pRepository && !(m_target == GUID{}))
            out_target.Attach(pRepository->GetObject(m_target));
    }
    GUID GetTargetWorkUnitGuid() const override { return GUID{}; }
    std::int32_t GetKind() const override { return ReferenceKind::Named; }
    const ROString& GetPropertyName() const override { return m_key.name; }
    const GUID& GetPlatformGuid() const override { return m_key.platform; }
    const ROString& GetPluginName() const override { return m_plugin; }
    std::uint32_t GetPluginClassId() const override { return 0; }
    void RefreshTargetName() override {}
    bool IsResolved() const override
    {
        CSmartPtr<IZObject> target;
        GetTarget(target);
        return target != nullptr;
    }
    void ResolveAndNotify() override {}
    void DetachTarget() override {}
    std::uint32_t GetStatus() const override { return IsResolved() ? ReferenceStatus_Bound : ReferenceStatus_Missing; }
    IObjectReferenceOwner* GetReferenceOwner() const override { return nullptr; }
    void NotifyIfUnresolved() override {}
    void OnTargetAttached() override {}
    void OnTargetDetaching() override {}

    PropertyDescriptor m_key;
    GUID m_target;
    CStdStr<wchar_t> m_name;
    ROString m_plugin;
};

// The reference operations of an object, kept in a table of its own, calling the object base's
// reference hooks as the object base does; stands in for the reference table while tests need
// references on objects.
template <class T>
class WithReferences : public T
{
public:
    using T::T;

    bool SetReference(const PropertyDescriptor& in_key, const GUID& in_target, const CStdStr<wchar_t>&, const GUID&,
                      const ROString&, std::uint32_t, bool) override
    {
        IZObject::ReferenceData old;
        if (const auto it = m_refs.find(in_key); it != m_refs.end())
            old.target = it->second->GetTargetGuid();
        if (old.target == in_target && m_refs.count(in_key))
            return true;
        this->OnReferenceChanging(in_key, old, in_target);
        if (in_target == GUID{} && in_key.platform == GUID{})
            m_refs.erase(in_key);
        else
            m_refs[in_key].Attach(new TestReference(in_key, in_target));
        this->OnReferenceChanged(in_key, old, in_target);
        return true;
    }
    void GetReference(CSmartPtr<IObjectReference>& out_ref, const PropertyDescriptor& in_key) const override
    {
        out_ref.Reset();
        auto it = m_refs.find(in_key);
        if (it == m_refs.end())
            it = m_refs.find(PropertyDescriptor(GUID{}, in_key.name));
        if (it != m_refs.end())
            out_ref = it->second.Get();
    }
    const IZObject::ReferenceTable& GetReferences() const override { return m_refs; }
    bool IsReferenceLinked(const PropertyDescriptor& in_key) const override
    {
        return in_key.platform == GUID{} || m_refs.count(in_key) == 0;
    }
    bool SetReferenceLinked(const PropertyDescriptor& in_key, bool in_bLinked, const GUID& in_target,
                            const CStdStr<wchar_t>&) override
    {
        if (IsReferenceLinked(in_key) == in_bLinked)
            return false;
        if (in_bLinked)
            m_refs.erase(in_key);
        else
            m_refs[in_key].Attach(new TestReference(in_key, in_target));
        return true;
    }
    bool HasUnlinkedReference(const ROString& in_name) const override
    {
        for (const auto& entry : m_refs)
            if (entry.first.name == in_name && !(entry.first.platform == GUID{}))
                return true;
        return false;
    }
    // The record held under the key itself (no fallback to the linked one).
    IObjectReference* Own(const PropertyDescriptor& in_key) const
    {
        const auto it = m_refs.find(in_key);
        return it == m_refs.end() ? nullptr : it->second.Get();
    }

    IZObject::ReferenceTable m_refs;
};

// A game-parameter control: its property name, an input and a curve set by the test.
class TestParamControl : public ZObjectBase<IZParamControl, 0>
{
public:
    explicit TestParamControl(std::uint32_t in_creationFlags = 0)
        : ZObjectBase<IZParamControl, 0>(nullptr, in_creationFlags)
    {
    }
    ZObjectType GetType() const override { return ZObjectType_RTPC; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_None; }
    CStdStr<wchar_t> GetTypeName() const override { return L"RTPC"; }
    void SetPropertyName(const ROString& in_name) override { m_property = in_name; }
    ROString GetPropertyName() const override { return m_property; }
    void GetControlInput(CSmartPtr<IZObject>& out_input) const override { out_input = m_pInput; }
    void GetCurve(CSmartPtr<IZObject>& out_curve) const override { out_curve = m_pCurve; }
    bool SetAssignment(const GUID&, const ROString&) override { return false; }
    bool GetOwnerID(GUID& out_owner) const override
    {
        out_owner = GetOwner() ? GetOwner()->GetGuid() : GUID{};
        return GetOwner() != nullptr;
    }
    void SetControlInput(const GUID&, int) override {}
    void GetControlInputName(CStdStr<wchar_t>& out_name) const override { out_name.clear(); }
    void SetCurve(IZObject* in_pCurve) override { m_pCurve = in_pCurve; }
    bool InputHasParamControls() const override { return false; }
    GUID GetCurveID() const override { return m_pCurve ? m_pCurve->GetGuid() : GUID{}; }
    // The copy of a control is a control of the same kind.
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override
    {
        return dynamic_cast<TestParamControl*>(in_pTarget) &&
               ZObjectBase<IZParamControl, 0>::CopyTo(in_pTarget, in_bWithChildren);
    }

    ROString m_property;
    IZObject* m_pInput = nullptr;
    IZObject* m_pCurve = nullptr;
};
} // namespace mtest
