#pragma once
// The conversion plug-in object (type 44): which encoder one platform of a conversion settings
// object uses (its class id and name) and that encoder's settings, declared by the plug-in's
// description. A change of a setting is reported to the owning conversion settings object.
// Main thread only, except reads of values made while no write can happen.
#include "core/objectmodel/ZObjectBase.h"
#include "core/objects/conversion/IZConversionPlugin.h"

class ZConversionPlugin final : public ZObjectBase<IZConversionPlugin, 0>
{
    using Base = ZObjectBase<IZConversionPlugin, 0>;

public:
    explicit ZConversionPlugin(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_ConversionPlugin; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_None; }
    CStdStr<wchar_t> GetTypeName() const override { return L"ConversionPlugin"; }

    // IZConversionPlugin.
    std::int32_t GetPluginID() const override { return m_id; }
    void SetPluginName(const CStdStr<wchar_t>& in_name) override { m_name = in_name; }
    CStdStr<wchar_t> GetPluginName() const override { return m_name; }
    bool InitPlugin(const std::int32_t* in_pId, const CStdStr<wchar_t>& in_name) override;
    bool GetSortedPropertyNames(std::vector<ROString>& out_names) const override;

    // A stored change is reported to the owning conversion settings object (its platform, its
    // name). While a plug-in without description loads, its values are kept all the same.
    bool SetValue(const PropertyDescriptor& in_key, const za::Variant& in_value) override;
    // The property's own name: the plug-in's names are not shown translated.
    CStdStr<wchar_t> GetDisplayName(const ROString& in_name) const override;
    // The declaration of the object type, else the plug-in's; null when neither declares it.
    // Borrowed on both paths: the registry keeps its declarations.
    PluginProperty* GetPluginProperty(const ROString& in_name) const override;
    // False when the target is no conversion plug-in. A target without id first takes this
    // plug-in's id and name (one that has an id keeps it), then the generic copy.
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override;

private:
    bool IsDescribed() const;

    std::int32_t m_id = -1;
    CStdStr<wchar_t> m_name;
};
