#pragma once
// The definition of one property or reference of an object type, read from a description
// document and shared read-only by the type description, object bases and every caller that
// holds a reference. Property sets report its flags and user-interface range as their own.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/data/IXmlReader.h"
#include "base/data/IXmlWriter.h"
#include "base/data/Variant.h"
#include "base/strings/ROString.h"
#include "base/strings/StdStr.h"
#include "core/objectmodel/IPropertySet.h"
#include "core/objectmodel/PropertyDescriptor.h"
#include "core/objectmodel/RefCountBase.h"
#include "core/objectmodel/SmartPtr.h"
#include "core/objectmodel/ZObjectType.h"
#include "core/services/constants/AttrNames.h"
#include "core/services/plugins/IObjectRestriction.h"
#include "core/services/plugins/IValueRestrictions.h"
#include "core/services/plugins/PluginDependency.h"
#include "core/services/plugins/PluginPropertyUserInterfaceInfo.h"

class IZObject;

enum PluginPropertyDropDownType : std::int32_t
{
    PluginPropertyDropDownType_None = 0,
    PluginPropertyDropDownType_Menu = 1,
    PluginPropertyDropDownType_CurveIn = 2,
    PluginPropertyDropDownType_CurveOut = 3,
};

enum PluginPropertyType : std::uint16_t
{
    PluginPropertyType_Property = 0,    // a Property element: a value
    PluginPropertyType_Reference = 1,   // a Reference element: an object reference
};

// The flag word; property sets report it as the property's flags.
enum PluginPropertyFlags : std::uint32_t
{
    PluginPropertyFlag_RTPCExclusive = 0x0001,
    PluginPropertyFlag_RTPCAdditive = 0x0002,
    PluginPropertyFlag_RTPCMultiplicative = 0x0004,
    PluginPropertyFlag_RTPCBoolean = 0x0008,
    PluginPropertyFlag_RTPCMask = 0x000F,
    PluginPropertyFlag_Hidden = 0x0010,
    PluginPropertyFlag_SupportLink = 0x0020,
    PluginPropertyFlag_SupportModifier = 0x0040,
    PluginPropertyFlag_Custom = 0x0080,
    PluginPropertyFlag_SupportCustomOrPersistWhenDefault = 0x0100,
    PluginPropertyFlag_SupportStates = 0x0200,
    PluginPropertyFlag_RTPCConstantSegments = 0x0400,
    PluginPropertyFlag_Decibels = 0x0800,
    PluginPropertyFlag_PitchCents = 0x1000,
    PluginPropertyFlag_Frequency = 0x2000,
};

class PluginProperty : public RefCount
{
public:
    using DependencyMap = PluginDependencyMap;
    using DependentSet = std::set<CSmartPtr<PluginProperty>, CSmartPtrLess>;

    static constexpr std::uint32_t kNoAudioEngineID = 0xFFFFFFFFu;

    // Created with one reference, owned by the creator.
    PluginProperty() = default;
    // Copies every field, clones the value restriction, shares the dependencies and
    // dependents; the copy has no object restrictions. Starts with one reference.
    PluginProperty(const PluginProperty& in_other);
    PluginProperty& operator=(const PluginProperty&) = delete;

    // --- Reading and writing ---
    // Stands on a Property (kind 0) or Reference (kind 1) element and consumes it whole.
    // Never fails: what is missing or malformed keeps its default.
    void LoadFromXml(za::IXmlReader& io_reader, PluginPropertyType in_kind);
    // Writes a value property as one Property element (the form of custom properties); a
    // reference writes nothing.
    void SaveToXml(za::IXmlWriter& io_writer) const;

    // --- Identity and display ---
    const ROString& Name() const { return m_name; }
    void SetName(const ROString& in_name) { m_name = in_name; }
    const ROString& DocId() const { return m_docId; }
    void SetDocId(const ROString& in_docId) { m_docId = in_docId; }
    const CStdStr<wchar_t>& DisplayName() const { return m_displayName; }
    void SetDisplayName(const CStdStr<wchar_t>& in_name) { m_displayName = in_name; }
    // False (out untouched) when there is no display name.
    bool GetDisplayName(CStdStr<wchar_t>& out_name) const;
    const std::string& DisplayGroup() const { return m_displayGroup; }
    void SetDisplayGroup(const std::string& in_groupUtf8) { m_displayGroup = in_groupUtf8; }
    bool HasDisplayGroup() const { return !m_displayGroup.empty(); }
    // False (out untouched) when there is no group; else the group as wide text.
    bool GetDisplayGroup(CStdStr<wchar_t>& out_group) const;
    std::int32_t GetDisplayIndex() const { return m_displayIndex; }
    void SetDisplayIndex(std::int32_t in_iIndex) { m_displayIndex = in_iIndex; }

    // --- Type, flags, default ---
    std::uint32_t Flags() const { return m_flags; }
    void SetFlags(std::uint32_t in_uFlags) { m_flags = in_uFlags; }
    za::VariantType Type() const { return m_type; }
    // Converts the default value and a range restriction's bounds to the new type; an
    // enumeration is left as it is.
    void SetType(za::VariantType in_type);
    PluginPropertyType GetPluginPropertyType() const { return m_kind; }
    void SetPluginPropertyType(PluginPropertyType in_kind) { m_kind = in_kind; }
    const za::Variant& DefaultValue() const { return m_defaultValue; }
    void SetDefaultValue(const za::Variant& in_value) { m_defaultValue = in_value; }
    std::uint32_t AudioEngineID() const { return m_audioEngineId; }
    void SetAudioEngineID(std::uint32_t in_uId) { m_audioEngineId = in_uId; }
    bool HasAudioEngineID() const { return m_audioEngineId != kNoAudioEngineID; }

    // --- User interface ---
    // False (out untouched) when no control class is given.
    bool GetControlClass(CStdStr<wchar_t>& out_class) const;
    PluginPropertyDropDownType GetDropDownType() const { return m_dropDownType; }
    const PluginPropertyUserInterfaceInfo& GetUserInterfaceInfo() const { return m_uiInfo; }
    // True only for the AttrNames constant of one of the fourteen user-interface values when
    // that value is present; every other name (Options included) gives false.
    bool HasAttribute(const ROString& in_attrName) const;
    // Copies each present user-interface value onto the property's attribute of the same name
    // (TProp::Attr(name, type, flags) creates it), then, for an enumeration with display names,
    // the Options text (see GetOptionsText).
    template <class TProp>
    void SetUserInterfaceAttributesToProp(TProp& io_prop) const;
    // The Options text of an enumeration with display names: "value:name" for each value that
    // has a name, joined by commas ("0:Off,2:On"). False, out untouched, for any other
    // restriction or an enumeration without names.
    bool GetOptionsText(CStdStr<wchar_t>& out_text) const;
    // Appends (value, display name) for each value of an enumeration with display names, or the
    // two boolean entries for a bool property; false, nothing appended, otherwise.
    bool GetEnumerationDisplayNames(std::vector<IPropertySet::ValueDisplayName>& io_names) const;
    // Localised "Decibels", "Frequency", "PitchCents" (in that precedence) or "None".
    CStdStr<wchar_t> GetDataMeaningDisplayName() const;
    // Localised "Additive", "Exclusive", "Multiplicative" (in that precedence) or "None".
    CStdStr<wchar_t> GetRTPCModeDisplayName() const;

    // --- Value restriction ---
    // Null when the property has none.
    const IValueRestrictions* Restriction() const { return m_pRestriction; }
    // Replaces the restriction by a plain (not document) range holding copies of the bounds.
    void SetRangeValueRestriction(const za::Variant& in_min, const za::Variant& in_max);
    // The bounds of a range read from a document; false (outs untouched) for anything else.
    bool GetRangeValueRestriction(za::Variant& out_min, za::Variant& out_max) const;
    // The range the value can take: 0 to 1 (int32) for bool; a range's bounds; an
    // enumeration's smallest and largest value. False for a string (outs untouched) and, with
    // the default value -/+ 100000 as real64, when nothing restricts the value.
    bool GetPropertyRange(za::Variant& out_min, za::Variant& out_max) const;
    // Three-way order of this definition's restriction against another (null: none), used to
    // group equivalent properties: negative, 0 or positive.
    int RestrictionLess(const IValueRestrictions* in_pOther) const;
    bool HasEquivalentRestriction(const IValueRestrictions* in_pOther) const { return RestrictionLess(in_pOther) == 0; }
    // Which of UIMin and UIMax are present; each present bound is copied.
    std::pair<bool, bool> GetUIRange(double& out_min, double& out_max) const;
    // False (out untouched) when Step (Fine) is absent.
    bool GetStep(double& out_step) const;
    bool GetFineStep(double& out_step) const;

    // --- Object restrictions (references) ---
    const std::vector<IObjectRestriction*>& ObjectRestriction() const { return m_objectRestrictions; }
    // True when every restriction accepts the object for the owner (true without any).
    bool IsObjectValid(IZObject* in_pObject, IZObject* in_pOwner) const;
    // False exactly when a NotNullRestriction is present.
    bool CanBeNull() const;
    // Adds the categories (types) that the restrictions allow to the caller's set.
    void GetRestrictedCategories(std::set<std::int32_t>& io_categories) const;
    void GetRestrictedTypes(std::set<ZObjectType>& io_types) const;

    // --- Dependencies ---
    const DependencyMap& Dependencies() const { return m_dependencies; }
    bool HasDependencies() const { return !m_dependencies.empty(); }
    const DependentSet& Dependents() const { return m_dependents; }
    // Inserts under the dependency's name, after those of the same name; null is ignored.
    void InsertDependency(PluginDependency* in_pDependency);
    // Adds the definition unless already present; null is ignored.
    void InsertDependent(PluginProperty* in_pDependent);
    // Whether the action holds for the descriptor's property on the object: false as soon as a
    // dependency's controlling property fails the action, or a dependency of that action fails.
    // A property met again during its own evaluation counts as satisfied, so cycles end.
    bool EvaluateAction(IZObject* in_pObject, const PropertyDescriptor& in_descriptor, const ROString& in_action) const;

protected:
    ~PluginProperty() override;

private:
    using Memo = std::map<ROString, bool, ROStringLess>;

    void LoadPropertyAsVariant(za::IXmlReader& io_reader);
    void LoadPropertyAsReference(za::IXmlReader& io_reader);
    void LoadUserInterface(za::IXmlReader& io_reader);
    void LoadRestrictions(za::IXmlReader& io_reader);
    void LoadObjectRestrictions(za::IXmlReader& io_reader);
    void LoadDependencies(za::IXmlReader& io_reader);
    void LoadEngineId(za::IXmlReader& io_reader);
    void SaveAsValue(za::IXmlWriter& io_writer) const;
    void SetRestriction(IValueRestrictions* in_pRestriction);
    bool EvaluateActionFor(IZObject* in_pObject, const PropertyDescriptor& in_descriptor, const ROString& in_action,
                           const ROString& in_name, Memo& io_memo) const;

    std::int32_t m_displayIndex = 0;
    std::uint32_t m_flags = 0;
    std::string m_displayGroup;
    ROString m_name;
    ROString m_docId;
    DependencyMap m_dependencies;
    DependentSet m_dependents;
    CStdStr<wchar_t> m_displayName;
    CStdStr<wchar_t> m_controlClass;
    PluginPropertyDropDownType m_dropDownType = PluginPropertyDropDownType_None;
    PluginPropertyType m_kind = PluginPropertyType_Property;
    za::Variant m_defaultValue;
    IValueRestrictions* m_pRestriction = nullptr;
    std::uint32_t m_audioEngineId = kNoAudioEngineID;
    za::VariantType m_type = za::VT_EMPTY;
    PluginPropertyUserInterfaceInfo m_uiInfo;
    std::vector<IObjectRestriction*> m_objectRestrictions;
};

template <class TProp>
void PluginProperty::SetUserInterfaceAttributesToProp(TProp& io_prop) const
{
    const PluginPropertyUserInterfaceInfo& ui = m_uiInfo;
    auto setInt = [&](const ROString& in_name, const std::optional<std::int32_t>& in_value) {
        if (in_value)
            io_prop.Attr(in_name, za::VT_UI4, 0) = *in_value;
    };
    auto setReal = [&](const ROString& in_name, const std::optional<double>& in_value) {
        if (in_value)
            io_prop.Attr(in_name, za::VT_R8, 0) = *in_value;
    };
    auto setBool = [&](const ROString& in_name, const std::optional<bool>& in_value) {
        if (in_value)
            io_prop.Attr(in_name, za::VT_BOOL, 0) = *in_value;
    };
    setInt(AttrNames::Decimals, ui.m_decimals);
    setReal(AttrNames::Step, ui.m_step);
    setReal(AttrNames::Fine, ui.m_fine);
    setInt(AttrNames::SliderType, ui.m_sliderType);
    setReal(AttrNames::Mid, ui.m_mid);
    setReal(AttrNames::UIMin, ui.m_uiMin);
    setReal(AttrNames::UIMax, ui.m_uiMax);
    setReal(AttrNames::InfiniteValue, ui.m_infiniteValue);
    setBool(AttrNames::AutoUpdate, ui.m_autoUpdate);
    setBool(AttrNames::LRMixDisplay, ui.m_lrMixDisplay);
    setBool(AttrNames::MusicNoteDisplay, ui.m_musicNoteDisplay);
    setBool(AttrNames::BitfieldDisplay, ui.m_bitfieldDisplay);
    setBool(AttrNames::ShowFeedback, ui.m_showFeedback);
    setBool(AttrNames::ShowDefaultWhenDefault, ui.m_showDefaultWhenDefault);
    CStdStr<wchar_t> options;
    if (GetOptionsText(options))
        io_prop.Attr(AttrNames::Options, za::VT_BSTR, 0) = options.c_str();
}
