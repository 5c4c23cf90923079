#pragma once
// Doubles for the handlers of plug-in objects: the plug-in property-set side of a data-model
// object, a plug-in inner object and the factory that makes it.
#include "common/HandlerTestSupport.h"
#include "core/objectmodel/ZObjectBase.h"
#include "core/objects/plugins/IZPluginInnerObject.h"
#include "core/objects/plugins/ZPluginObjectStore.h"

namespace itest
{
// The plug-in property-set side of a data-model object.
template <class Base> class WithHostSetForLists : public Base
{
public:
    using Base::Base;
    using Base::GetValue;
    using Base::SetValue;
    bool GetValue(const DvPluginGuid&, const ROString&, za::Variant&) override { return false; }
    bool SetValue(const DvPluginGuid&, const ROString&, const za::Variant&) override { return false; }
    bool PropertyHasParamControl(const ROString&) override { return false; }
    const DvPluginGuid& GetID() override { return this->GetGuid(); }
    IPluginHostObjectStore* GetObjectStore() override { return dynamic_cast<IPluginHostObjectStore*>(this); }
    IPluginHostObjectMedia* GetObjectMedia() override { return nullptr; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_None; }
};

class InnerForLists : public WithHostSetForLists<ZObjectBase<IZPluginInnerObject, 1>>
{
public:
    InnerForLists() : WithHostSetForLists<ZObjectBase<IZPluginInnerObject, 1>>(nullptr, 0) {}
    ZObjectType GetType() const override { return ZObjectType_PluginInnerObject; }
    CStdStr<wchar_t> GetTypeName() const override { return L"PluginInnerObject"; }
    void InitInnerObject(std::uint32_t, const CStdStr<wchar_t>&) override {}
};

class InnerFactoryForLists : public IPersistableFactory
{
public:
    IZObject* CreatePersistable(const CStdStr<wchar_t>&, std::uint32_t) override { return new InnerForLists(); }
};
} // namespace itest
