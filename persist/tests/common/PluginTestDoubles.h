#pragma once
// Doubles for the handlers of plug-in objects: a plug-in inner object and the factory that makes it.
#include "common/HandlerTestSupport.h"
#include "core/tests/common/PluginHostSetDouble.h"
#include "core/objectmodel/ZObjectBase.h"
#include "core/objects/plugins/IZPluginInnerObject.h"
#include "core/objects/plugins/ZPluginObjectStore.h"

namespace itest
{
class InnerForLists : public pltest::WithPluginHostSet<ZObjectBase<IZPluginInnerObject, 1>>
{
public:
    InnerForLists() : pltest::WithPluginHostSet<ZObjectBase<IZPluginInnerObject, 1>>(nullptr, 0) {}
    ZObjectType GetType() const override { return ZObjectType_PluginInnerObject; }
    CStdStr<wchar_t> GetTypeName() const override { return L"PluginInnerObject"; }
    bool InitPlugin(const std::uint32_t&, const CStdStr<wchar_t>&) override { return true; }
    std::uint32_t GetClassID() const override { return 0xFFFFFFFFu; }
    CStdStr<wchar_t> GetPluginName() const override { return {}; }
};

class InnerFactoryForLists : public IPersistableFactory
{
public:
    IZObject* CreatePersistable(const CStdStr<wchar_t>&, std::uint32_t) override { return new InnerForLists(); }
};
} // namespace itest
