#pragma once
// The plug-in property-set side of a data-model object, for doubles of plug-in objects and their
// inner objects. Includes library headers only, so other libraries' tests can use it too.
#include "core/objectmodel/IZObject.h"
#include "core/objects/plugins/IZPluginInnerObject.h"

namespace pltest
{
// Answers no plug-in values; its object store is the object itself when it keeps one, else null.
template <class Base>
class WithPluginHostSet : public Base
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
} // namespace pltest
