#pragma once
// Doubles for the plug-in objects: the recording plug-in instances and their registry
// (PluginBridgeDoubles.h), the media ids' owner, and a class composed on ZPlugin the way the
// plug-in object classes compose theirs. The project manager is ktest::ProjectManagerDouble, the
// preset manager ohtest::TestPresetManager (ObjectHelperDoubles.h).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/KernelTestDoubles.h"
#include "core/objectmodel/IParamControlAware.h"
#include "core/objectmodel/IStateAware.h"
#include "core/objectmodel/MediaAnswers.h"
#include "core/objectmodel/ZObjectBase.h"
#include "core/objects/plugins/IZPluginInnerObject.h"
#include "core/objects/plugins/ZPlugin.h"
#include "core/tests/common/PluginBridgeDoubles.h"

namespace pltest
{
using ktest::Utf8;

// The media ids' owner: notes the names of the objects whose media ids were invalidated.
class MediaIdRecorder : public IMediaIdInvalidation
{
public:
    void InvalidateObjectsMediaIDs(const std::vector<IZObject*>& in_objects) const override
    {
        for (const IZObject* pObject : in_objects)
            m_invalidated.push_back(pObject ? Utf8(pObject->GetName()) : std::string("none"));
    }
    mutable std::vector<std::string> m_invalidated;

private:
    KernelSeam<IMediaIdInvalidation>::Scoped m_slot{*this};
};

// The class interface of a plug-in object type.
class IZTestPlugin : public IZObject, public IPlugin, public IParamControlAware, public IStateAware
{
};

// A plug-in object class as the effect, audio-device and source plug-in classes compose theirs,
// of the type given (an effect unless told). Its load check takes the class id and name and
// creates the instance.
class TestPluginObject final : public ZPlugin<ZObjectBase<IZTestPlugin, 1>>
{
public:
    explicit TestPluginObject(ZObjectType in_type = ZObjectType_Effect, std::uint32_t in_creationFlags = 0)
        : ZPlugin<ZObjectBase<IZTestPlugin, 1>>(nullptr, in_creationFlags), m_type(in_type)
    {
    }
    ZObjectType GetType() const override { return m_type; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_None; }
    CStdStr<wchar_t> GetTypeName() const override { return L"Effect"; }
    bool CheckPluginOnLoad(std::uint32_t in_classId, const CStdStr<wchar_t>& in_pluginName) override
    {
        SetClassID(in_classId);
        SetPluginName(in_pluginName);
        return CreatePluginInstance(false);
    }

protected:
    const ROString* GetCreatedEventName() const override
    {
        static const ROString s_name("EffectCreated");
        return &s_name;
    }

private:
    ZObjectType m_type;
};

// A plug-in inner object that counts the copies made of it (set s_copies to 0 before counting).
class CountingInnerObject final : public ZObjectBase<IZPluginInnerObject, 1>
{
public:
    CountingInnerObject() : ZObjectBase<IZPluginInnerObject, 1>(nullptr, 0) {}
    using ZObjectBase<IZPluginInnerObject, 1>::GetValue;
    using ZObjectBase<IZPluginInnerObject, 1>::SetValue;
    ZObjectType GetType() const override { return ZObjectType_PluginInnerObject; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_None; }
    CStdStr<wchar_t> GetTypeName() const override { return L"PluginInnerObject"; }
    bool InitPlugin(const std::uint32_t&, const CStdStr<wchar_t>&) override { return true; }
    std::uint32_t GetClassID() const override { return 0xFFFFFFFFu; }
    CStdStr<wchar_t> GetPluginName() const override { return {}; }
    bool GetValue(const DvPluginGuid&, const ROString&, za::Variant&) override { return false; }
    bool SetValue(const DvPluginGuid&, const ROString&, const za::Variant&) override { return false; }
    bool PropertyHasParamControl(const ROString&) override { return false; }
    const DvPluginGuid& GetID() override { return GetGuid(); }
    IPluginHostObjectStore* GetObjectStore() override { return nullptr; }
    IPluginHostObjectMedia* GetObjectMedia() override { return nullptr; }
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override
    {
        ++s_copies;
        return ZObjectBase<IZPluginInnerObject, 1>::CopyTo(in_pTarget, in_bWithChildren);
    }
    static inline int s_copies = 0;
};

} // namespace pltest
