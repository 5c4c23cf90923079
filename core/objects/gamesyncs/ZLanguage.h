#pragma once
// A language of the project's localised voice content (type 71). Sources, language folders and
// per-language banks name it by short id and GUID. It announces changes of its volume offset so
// that the sources in this language re-announce theirs.
#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/ZObjectBase.h"

class IZLanguage : public IZObject
{
};

class ZLanguage final : public ZObjectBase<IZLanguage, 1>
{
    using Base = ZObjectBase<IZLanguage, 1>;

public:
    explicit ZLanguage(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_Language; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_NameInType; }
    CStdStr<wchar_t> GetTypeName() const override { return L"Language"; }
    // The name hash is the short id, so it follows the name.
    void SetName(const CStdStr<wchar_t>& in_name) override;

    // A language hangs under the open project; null while none is open.
    void GetParentOrOwner(CSmartPtr<IZObject>& out_object) const override;

    // After a successful change of "VolumeOffset" outside loading, "LanguageVolumeOffsetChanged"
    // with the short id goes out on "ProjectSettings". Returns the property set's result.
    bool SetValue(const PropertyDescriptor& in_desc, const za::Variant& in_value) override;
};
