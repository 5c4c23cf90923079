#pragma once
// The source plug-in object (object type 16, "SourcePlugin"): an audio source of a sound whose
// audio a plug-in generates. Always owned by its sound (the factory adds creation flag 2). The
// plug-in layer gives it its plug-in instance, store and host interfaces, the audio-source base
// its language; this class adds its identity, its naming after the plug-in, its duration, its
// load check and its copy, which announces nothing.
#include <cstdint>

#include "core/objects/media/ZAudioSourceBase.h"
#include "core/objects/plugins/IZSourcePlugin.h"
#include "core/objects/plugins/ZPlugin.h"

class ZSourcePlugin final : public ZPlugin<ZAudioSourceBase<IZSourcePlugin>>
{
    using Base = ZPlugin<ZAudioSourceBase<IZSourcePlugin>>;

public:
    // Built with the object type's class id: no plug-in and no plug-in defaults until one is set.
    explicit ZSourcePlugin(std::uint32_t in_creationFlags);

    ZObjectType GetType() const override { return ZObjectType_SourcePlugin; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_Generated; }
    CStdStr<wchar_t> GetTypeName() const override { return L"SourcePlugin"; }

    // The plug-in's answer; false, the values untouched, without an instance.
    bool GetDurationRange(double& out_min, double& out_max) override;
    // See IZSourcePlugin. The name is the last '/' part of the plug-in's registered name (the
    // whole name without '/'), given "_1", "_2", ... while a sibling under the parent holds it;
    // the naming flags are the creator's and change nothing here.
    bool InitPlugin(const std::uint32_t& in_classId, IZObject* in_pParent, std::uint32_t in_namingFlags) override;
    // False, nothing changed, when the class id is set already. Takes the class id and name,
    // marks the object modified and creates the instance: true when made (nothing posted);
    // false otherwise, with "SourcePluginNotInstalled" logged while loading.
    bool CheckPluginOnLoad(std::uint32_t in_classId, const CStdStr<wchar_t>& in_pluginName) override;
    // False for a target that is no source plug-in. The target gets the plug-in and its data (or
    // the kept text), then the object copy, the language, controls, states and inner objects.
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override;

protected:
    // Copies and new instances of source plug-ins are not announced.
    const ROString* GetCreatedEventName() const override { return nullptr; }

private:
    // The name unique among the parent's children (this object left out).
    CStdStr<wchar_t> MakeNameUniqueUnder(const CStdStr<wchar_t>& in_name, const IZObject* in_pParent) const;
};
