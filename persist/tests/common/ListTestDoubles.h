#pragma once
// Doubles for the list element tests: an object with declared property flags and types, plain
// stored values, modifiers and game-parameter controls per property; a control that holds its
// curve; a curve owner; a modifier; and the fixture
// that publishes the handlers of the lists, curves and controls.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/strings/GuidText.h"
#include "common/HandlerTestSupport.h"
#include "core/objectmodel/ICurvesOwner.h"
#include "core/objectmodel/IModifierAware.h"
#include "core/objectmodel/IParamControlAware.h"
#include "core/objectmodel/IZ2DPath.h"
#include "core/objectmodel/IZCurve.h"
#include "core/objectmodel/IZParamControl.h"
#include "core/objectmodel/ZObjectBase.h"
#include "core/tests/common/CurveMapOwner.h"
#include "persist/handlers/ChildrenListPersistHandler.h"
#include "persist/handlers/CurvePersistHandler.h"
#include "persist/handlers/ModifierPersistHandler.h"
#include "persist/handlers/PropertyCurveListPersistHandler.h"
#include "persist/handlers/PropertyListPersistHandler.h"
#include "persist/handlers/RTPCPersistHandler.h"
#include "persist/handlers/ReferenceListPersistHandler.h"
#include "persist/handlers/WorkUnitPersistHandler.h"

namespace ltest
{
// The six obstruction and occlusion curve pairs of a project without curves, as written.
inline constexpr const char* kEmptyObsOccCurves = "<ObsOccCurve CurveXType=\"Obstruction\" CurveYType=\"Volume\"/>"
                                                  "<ObsOccCurve CurveXType=\"Obstruction\" CurveYType=\"LPF\"/>"
                                                  "<ObsOccCurve CurveXType=\"Obstruction\" CurveYType=\"HPF\"/>"
                                                  "<ObsOccCurve CurveXType=\"Occlusion\" CurveYType=\"Volume\"/>"
                                                  "<ObsOccCurve CurveXType=\"Occlusion\" CurveYType=\"LPF\"/>"
                                                  "<ObsOccCurve CurveXType=\"Occlusion\" CurveYType=\"HPF\"/>";

// A control that keeps a reference on its curve.
class HeldParamControl : public ZObjectBase<IZParamControl, 0>
{
public:
    HeldParamControl() : ZObjectBase<IZParamControl, 0>(nullptr, 0) {}
    ZObjectType GetType() const override { return ZObjectType_RTPC; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_None; }
    CStdStr<wchar_t> GetTypeName() const override { return L"RTPC"; }
    void SetPropertyName(const ROString& in_name) override { m_property = in_name; }
    ROString GetPropertyName() const override { return m_property; }
    void GetControlInput(CSmartPtr<IZObject>& out_input) const override { out_input = nullptr; }
    void GetCurve(CSmartPtr<IZObject>& out_curve) const override { out_curve = m_curve; }
    bool SetAssignment(const GUID&, const ROString&) override { return false; }
    bool GetOwnerID(GUID& out_owner) const override
    {
        out_owner = GUID{};
        return false;
    }
    void SetControlInput(const GUID&, int) override {}
    void GetControlInputName(CStdStr<wchar_t>& out_name) const override { out_name.clear(); }
    void SetCurve(IZObject* in_pCurve) override { m_curve = in_pCurve; }
    bool InputHasParamControls() const override { return false; }
    GUID GetCurveID() const override { return m_curve ? m_curve->GetGuid() : GUID{}; }

    ROString m_property;
    CSmartPtr<IZObject> m_curve;
};

// An object holding curves by property name, some of them marked as defaults.
using CurvesOwnerThing = ctest::CurveMapOwner<htest::Thing>;

// A randomizer with nothing but the object form and its own properties.
class TestModifier : public ZObjectBase<IZModifier, 0>
{
public:
    explicit TestModifier(std::uint32_t in_creationFlags = 0) : ZObjectBase<IZModifier, 0>(nullptr, in_creationFlags) {}
    ZObjectType GetType() const override { return ZObjectType_Modifier; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_None; }
    CStdStr<wchar_t> GetTypeName() const override { return L"Modifier"; }
    void Connect(const GUID& in_owner, const PropertyDescriptor& in_target) override
    {
        m_owner = in_owner;
        m_target = in_target;
    }
    const PropertyDescriptor& GetTargetDescriptor() const override { return m_target; }
    void SetTargetDescriptor(const PropertyDescriptor& in_target) override { m_target = in_target; }
    const GUID& GetOwnerId() const override { return m_owner; }
    std::uint32_t GetModifierKind() const override { return 1; }
    bool GetEnabledValue(const GUID&, za::Variant&) const override { return false; }
    bool GetEnabledValue(za::Variant&) const override { return false; }
    bool IsEnabled() const override { return true; }
    void SetEnabled(bool, const GUID&) override {}
    void SetEnabled(bool) override {}

    GUID m_owner{};
    PropertyDescriptor m_target;
};

// Makes the objects of the list tests by element name: "Modifier", "RTPC", "Curve" and
// "Path2D" (the real curve classes); ListThings for any other name (actor-mixers for "Thing",
// sounds otherwise).
class ListObjectFactory : public IPersistableFactory
{
public:
    IZObject* CreatePersistable(const CStdStr<wchar_t>& in_elementName, std::uint32_t in_uFlags) override;
    // Applied to every ListThing made (declarations, as a class would have them).
    std::function<void(class ListThing&)> m_prepare;
};

// An object whose property declarations the test gives (flags and type per name); values are
// stored as given, per platform, also for undeclared names. Modifiers and controls per property;
// a control is refused for a declared property without control kinds.
class ListThing : public htest::Thing, public IModifierAware, public IParamControlAware
{
public:
    explicit ListThing(std::wstring in_typeName = L"Thing", std::uint32_t in_creationFlags = 0,
                       ZObjectType in_type = ZObjectType_ActorMixer)
        : htest::Thing(std::move(in_typeName), in_type, IZObject::ShortId_None)
    {
        m_creationFlags = in_creationFlags;
    }

    void Declare(const char* in_szName, za::VariantType in_type, std::uint32_t in_flags)
    {
        m_declared[ROString(in_szName)] = {in_type, in_flags};
    }

    // Property set.
    bool GetValues(IPropertySet::ValueTable& out_values) override
    {
        out_values = m_values;
        return !out_values.empty();
    }
    bool SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) override
    {
        m_values[in_desc.name][in_desc.platform] = in_value;
        m_stateAtSet.push_back(GetStateFlags());
        return true;
    }
    bool GetPropertyFlags(const ROString& in_name, std::uint32_t& out_flags) const override
    {
        const auto it = m_declared.find(in_name);
        if (it == m_declared.end())
            return false;
        out_flags = it->second.second;
        return true;
    }
    std::uint32_t GetPropertyFlagsOrZero(const ROString& in_name) const override
    {
        std::uint32_t flags = 0;
        return GetPropertyFlags(in_name, flags) ? flags : 0;
    }
    bool GetValueType(const ROString& in_name, za::VariantType& out_type) const override
    {
        const auto it = m_declared.find(in_name);
        if (it == m_declared.end() || it->second.first == za::VT_EMPTY)
            return false;
        out_type = it->second.first;
        return true;
    }
    std::uint32_t GetCreationFlags() const override { return m_creationFlags; }
    // References are not declared here: every target is taken.
    bool IsValidReferenceTarget(const ROString&, IZObject*) const override { return true; }
    IParamControlAware* GetParamControlAware() override { return m_bControls ? this : nullptr; }
    const IParamControlAware* GetParamControlAware() const override { return m_bControls ? this : nullptr; }
    IModifierAware* GetModifierAware() override { return m_bModifiers ? this : nullptr; }
    const IModifierAware* GetModifierAware() const override { return m_bModifiers ? this : nullptr; }

    // Modifiers.
    IZModifier* GetModifier(const PropertyDescriptor&, bool) const override { return nullptr; }
    IZModifier* GetOrCreateModifier(const PropertyDescriptor&) override { return nullptr; }
    void NotifyModifierChanged(const PropertyDescriptor&, std::uint8_t) override {}
    bool AddModifier(const PropertyDescriptor& in_desc, IZModifier* in_pModifier, bool) override
    {
        ModifierEntry& entry = m_modifiers[in_desc.name];
        entry.platforms.push_back(in_desc.platform);
        entry.modifiers.emplace_back(in_pModifier);
        return true;
    }
    bool GetModifiers(ModifierTable& out_table) const override
    {
        out_table = m_modifiers;
        return !out_table.empty();
    }

    // Controls.
    bool GetParamControls(ParamControlMap& out_controls) const override
    {
        out_controls = m_controls;
        return !out_controls.empty();
    }
    bool GetPropertyParamControls(const ROString&, std::vector<GUID>&) const override { return false; }
    bool GetAllParamControls(std::vector<GUID>& io_guids) const override
    {
        for (const auto& entry : m_controls)
            for (const auto& control : entry.second)
                io_guids.push_back(control->GetGuid());
        return !io_guids.empty();
    }
    bool NotifyParamControlChanged(const ROString&, std::uint8_t) override { return true; }
    bool AddParamControl(const ROString& in_name, IZParamControl* in_pControl) override
    {
        std::uint32_t flags = 0;
        if (in_pControl == nullptr || (GetPropertyFlags(in_name, flags) && (flags & 0x0F) == 0))
            return false;
        return m_controls[in_name].insert(CSmartPtr<IZParamControl>(in_pControl)).second;
    }
    bool RemoveParamControl(const ROString&, IZParamControl*) override { return false; }
    bool IsParamControlMixed(const ROString&) const override { return false; }
    std::uint32_t GetParamControlKind() const override { return 0; }

    std::map<ROString, std::pair<za::VariantType, std::uint32_t>, ROStringLess> m_declared;
    IPropertySet::ValueTable m_values;
    std::vector<std::uint32_t> m_stateAtSet;
    ModifierTable m_modifiers;
    ParamControlMap m_controls;
    bool m_bControls = true;
    bool m_bModifiers = true;
    std::uint32_t m_creationFlags = 0;
};

inline CSmartPtr<ListThing> MakeListThing(const std::wstring& in_typeName = L"Thing", std::uint32_t in_uFlags = 0,
                                          ZObjectType in_type = ZObjectType_ActorMixer)
{
    CSmartPtr<ListThing> thing;
    thing.Attach(new ListThing(in_typeName, in_uFlags, in_type));
    return thing;
}

inline IZObject* ListObjectFactory::CreatePersistable(const CStdStr<wchar_t>& in_elementName, std::uint32_t in_uFlags)
{
    if (in_elementName == L"Modifier")
        return new TestModifier(in_uFlags);
    if (in_elementName == L"RTPC")
        return new HeldParamControl();
    if (in_elementName == L"Curve")
        return ZObjectFactory::CreateObject(ZObjectType_Curve, in_uFlags);
    if (in_elementName == L"Path2D")
        return ZObjectFactory::CreateObject(ZObjectType_Path2D, in_uFlags);
    auto* pThing = new ListThing(in_elementName.c_str(), in_uFlags,
                                 in_elementName == L"Thing" ? ZObjectType_ActorMixer : ZObjectType_Sound);
    if (m_prepare)
        m_prepare(*pThing);
    return pThing;
}

inline const GUID kListThingGuid =
    StringHelp::ConvertStringToDvGuid(za::BasicStringView<wchar_t>(L"{11111111-2222-3333-4444-555555555555}"));

// A project with the platforms Windows, and Left and Right built on PS5; the load log; the
// handlers of the list elements, curves, controls and work units, "Modifier" and
// "Thing" for objects holding the lists; objects made by ListObjectFactory.
class ListHandlersTest : public ::testing::Test
{
protected:
    ListHandlersTest()
        : m_windows(m_project.AddPlatform(L"Windows", L"Windows")), m_left(m_project.AddPlatform(L"Left", L"PS5")),
          m_right(m_project.AddPlatform(L"Right", L"PS5"))
    {
        for (const wchar_t* name : {L"Thing", L"Modifier", L"RTPC", L"Curve", L"Path2D", L"Kid"})
            m_scope.AddFactory(name, &m_factory);
        m_scope.Add(new PropertyListPersistHandler());
        m_scope.Add(new ReferenceListPersistHandler());
        m_scope.Add(new ChildrenListPersistHandler());
        m_scope.Add(new PropertyCurveListPersistHandler());
        m_scope.Add(new CurvePersistHandler("Curve"));
        m_scope.Add(new CurvePersistHandler("Path2D"));
        m_scope.Add(new RTPCPersistHandler());
        m_scope.Add(new ModifierPersistHandler());
        m_pThing = &m_scope.Add(
            new htest::ThingPersistHandler("Thing", {L"Comment", L"PropertyList", L"ReferenceList", L"ChildrenList"}));
    }

    static std::string SaveWith(IPersistHandler& in_handler, IPersistable* in_pObject, PersistResult& out_result)
    {
        htest::MemoryWriter writer;
        out_result = in_handler.Save(in_pObject, &writer);
        return writer.Text();
    }
    // The object's element as the "Thing" handler writes it; the save must succeed.
    std::string SaveThing(IPersistable* in_pObject)
    {
        PersistResult result = PersistResult::Failed;
        std::string text = SaveWith(*m_pThing, in_pObject, result);
        EXPECT_EQ(PersistResult::Ok, result) << text;
        return text;
    }
    // Loads a "Thing" element holding the given content into the object.
    PersistResult LoadThing(IPersistable* in_pObject, const std::string& in_content, int* out_pErrors = nullptr)
    {
        htest::MemoryDocument doc("<Thing Name=\"T\" ID=\"{11111111-2222-3333-4444-555555555555}\">" + in_content +
                                  "</Thing>");
        const PersistResult result = m_pThing->Load(in_pObject, &doc);
        if (out_pErrors)
            *out_pErrors = doc.m_errorCount;
        return result;
    }

    htest::ProjectScope m_project;
    htest::LoadRecords m_log;
    htest::HandlerScope m_scope;
    ListObjectFactory m_factory;
    htest::ThingPersistHandler* m_pThing = nullptr;
    const GUID m_windows;
    const GUID m_left;
    const GUID m_right;
};
} // namespace ltest
