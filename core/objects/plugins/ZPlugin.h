#pragma once
// The plug-in layer: turns a data-model object into the host of one plug-in instance. The
// object keeps the plug-in's property values in its own property set, relays their changes to
// the instance and hands the instance its host interfaces (property set, inner-object store,
// host, media). Stands on the object base T, whose class interface derives from IPlugin,
// IParamControlAware and IStateAware; the game-parameter, state and store layers come with it.
#include <cstdint>
#include <vector>

#include "core/objectmodel/KernelSeam.h"
#include "core/objectmodel/Platforms.h"
#include "core/objectmodel/PropertyDeclarations.h"
#include "core/objectmodel/PropertySetCore.h"
#include "core/objectmodel/ZObjNotify.h"
#include "core/objects/containers/node/ZParamControlAware.h"
#include "core/objects/containers/node/ZStateAware.h"
#include "core/objects/plugins/IInnerObjectOwner.h"
#include "core/objects/plugins/IPlugin.h"
#include "core/objects/plugins/PluginHostCore.h"
#include "core/objects/plugins/ZPluginObjectStore.h"
#include "core/repository/helpers/ClassInformationTable.h"
#include "pluginloader/IPluginHost.h"
#include "pluginloader/IPluginHostObjectMedia.h"
#include "pluginloader/bridges/IPluginBridge.h"

template <class T>
class ZPlugin : public ZPluginObjectStore<ZStateAware<ZParamControlAware<T>>>,
                public IPluginHost,
                public IPluginHostObjectMedia,
                public IInnerObjectOwner
{
    using Base = ZPluginObjectStore<ZStateAware<ZParamControlAware<T>>>;

public:
    ZPlugin(const std::uint32_t* in_pClassId, std::uint32_t in_creationFlags)
        : Base(in_pClassId, in_creationFlags), m_host(*this)
    {
    }

    // --- The plug-in's property set ---
    using Base::GetValue;
    using Base::SetValue;
    bool GetValue(const DvPluginGuid& in_platform, const ROString& in_name, za::Variant& out_value) override
    {
        return this->GetValue(PropertyDescriptor(in_platform, in_name), out_value);
    }
    bool SetValue(const DvPluginGuid& in_platform, const ROString& in_name, const za::Variant& in_value) override
    {
        return this->SetValue(PropertyDescriptor(in_platform, in_name), in_value);
    }
    bool PropertyHasParamControl(const ROString& in_name) override
    {
        std::vector<GUID> controls;
        this->GetPropertyParamControls(in_name, controls);
        return !controls.empty();
    }
    const DvPluginGuid& GetID() override { return this->GetGuid(); }
    IPluginHostObjectStore* GetObjectStore() override { return this; }
    IPluginHostObjectMedia* GetObjectMedia() override { return this; }

    // --- IPlugin ---
    std::uint32_t GetClassID() const override { return m_host.m_classId; }
    void SetPluginName(const CStdStr<wchar_t>& in_name) override { m_host.m_pluginName = in_name; }
    CStdStr<wchar_t> GetPluginName() const override { return m_host.m_pluginName; }
    IPluginBridge* GetPluginBridge() const override { return m_host.GetBridge(); }
    std::uint32_t GetPropertyAudioEngineID(const ROString& in_name) const override
    {
        return PropertySetDeclarations::GetAudioEngineID(GetPluginProperty(in_name));
    }
    bool LoadPluginData(za::IXmlReader& io_reader, std::uint32_t) override { return m_host.LoadPluginData(io_reader); }
    bool SavePluginData(za::IXmlWriter& io_writer) override { return m_host.SavePluginData(io_writer); }
    IPluginMediaConverterBridge* GetMediaConverter() override
    {
        return m_host.GetBridge() ? m_host.GetBridge()->GetMediaConverterBridge() : nullptr;
    }
    using Base::NotifyPropertyChanged;
    void NotifyPropertyChanged(const GUID& in_platform, const ROString& in_name, std::int32_t in_flags) override
    {
        if (!(in_platform == GUID{}))
        {
            Base::NotifyPropertyChanged(PropertyDescriptor(in_platform, in_name), in_flags);
            return;
        }
        for (const GUID& platform : Platforms::GetPlatformList())
            if (this->IsLinked(PropertyDescriptor(platform, in_name)))
                Base::NotifyPropertyChanged(PropertyDescriptor(platform, in_name), in_flags);
    }

    // The creator's (or the load check's) class id, before CreatePluginInstance.
    void SetClassID(std::uint32_t in_classId) { m_host.m_classId = in_classId; }
    // See PluginHostCore::CreatePluginInstance.
    bool CreatePluginInstance(bool in_bFromCopy) { return m_host.CreatePluginInstance(in_bFromCopy, *this, *this); }

    // --- IPluginHost ---
    void OnPrivateDataChanged(std::uint16_t in_uDataId, bool in_bMarkModified) override
    {
        m_host.NotifyPluginDataChanged(in_uDataId, in_bMarkModified);
    }
    bool CanRecordUndo() override { return this->IsUndoEnabled(); }

    // --- IPluginHostObjectMedia (the loader's slot names) ---
    bool SetMediaSource(const CStdStr<wchar_t>& in_path, std::uint32_t in_uIndex, bool in_bReplace) override
    {
        return m_host.SetMediaSource(in_path, in_uIndex, in_bReplace);
    }
    // Removes the media source at the index; always 0.
    std::uint32_t QueryMediaSource(std::uint32_t in_uIndex, std::uint32_t) override
    {
        m_host.RemoveMediaSource(in_uIndex);
        return 0;
    }
    std::uint32_t GetMediaSourceCount() override { return this->GetChildCount(); }
    std::uint32_t GetMediaSourceFileName(CStdStr<wchar_t>& out_name, std::uint32_t in_uIndex) override
    {
        return m_host.GetMediaSourceFileName(out_name, in_uIndex);
    }
    std::uint32_t GetOriginalFilePath(CStdStr<wchar_t>& out_path, std::uint32_t in_uIndex) override
    {
        return m_host.GetMediaSourceOriginalPath(out_path, in_uIndex);
    }
    std::uint32_t GetConvertedFilePath(CStdStr<wchar_t>& out_path, const DvPluginGuid& in_platform,
                                       std::uint32_t in_uIndex) override
    {
        return m_host.GetConvertedFilePath(out_path, in_platform, in_uIndex);
    }
    // Tells the plug-in that its media changed; always 0.
    std::uint32_t MediaOperation(std::uint32_t) override
    {
        m_host.NotifyPluginMediaChanged();
        return 0;
    }
    std::uint32_t GetOriginalMediaFolder(CStdStr<wchar_t>& out_path) override
    {
        return m_host.GetOriginalDirectory(out_path);
    }
    std::uint32_t GetConvertedMediaFolder(CStdStr<wchar_t>& out_path, const DvPluginGuid& in_platform) override
    {
        return m_host.GetConvertedDirectory(out_path, in_platform);
    }

    // --- IInnerObjectOwner ---
    void NotifyInnerObjectPropertyChanged(IZObject* in_pInner, const GUID& in_platform, const ROString& in_name) override
    {
        auto* pInner = dynamic_cast<IPluginHostPropertySet*>(in_pInner);
        if (IPluginBridge* pBridge = m_host.GetBridge(); pBridge && pInner)
            pBridge->OnInnerPropertyValueChanged(*pInner, in_platform, in_name);
    }
    void NotifyInnerObjectAddedRemoved(IZObject* in_pInner, std::uint32_t in_uIndex, std::int32_t in_iOperation) override
    {
        auto* pInner = dynamic_cast<IPluginHostPropertySet*>(in_pInner);
        if (IPluginBridge* pBridge = m_host.GetBridge(); pBridge && pInner)
            pBridge->NotifyInnerObjectAddedRemoved(*pInner, in_uIndex, in_iOperation);
    }

    // --- The object base ---
    // Name-hash short ids follow the name.
    void SetName(const CStdStr<wchar_t>& in_name) override
    {
        Base::SetName(in_name);
        if (this->GetShortIdMode() >= IZObject::ShortId_NameInType)
            this->UpdateShortId(false);
    }
    IPlugin* GetPlugin() override { return this; }
    bool IsPlugin() const override { return true; }
    bool SetValue(const PropertyDescriptor& in_key, const za::Variant& in_value) override
    {
        return m_host.SetValue(in_key, in_value, [&] { return Base::SetValue(in_key, in_value); });
    }
    CStdStr<wchar_t> GetDisplayName(const ROString& in_name) const override
    {
        return m_host.CompleteDisplayName(in_name, Base::GetDisplayName(in_name));
    }
    bool GetEnumerationDisplayNames(const ROString& in_name,
                                    std::vector<IPropertySet::ValueDisplayName>& io_names) const override
    {
        const std::size_t before = io_names.size();
        const bool bDescribed = Base::GetEnumerationDisplayNames(in_name, io_names);
        return m_host.CompleteValueDisplayNames(in_name, io_names, before, bDescribed);
    }
    // The plug-in's description of the property, else that of the object type.
    PluginProperty* GetPluginProperty(const ROString& in_name) const override
    {
        const IPropertyDeclarations& declarations = KernelSeam<IPropertyDeclarations>::Get();
        if (PluginProperty* pProperty = declarations.GetPluginProperty(m_host.m_classId, in_name))
            return pProperty;
        return declarations.GetPluginProperty(ZObjectHelpers::GetClassID(this->GetType()), in_name);
    }
    // The plug-in removes its own data first; then the inner objects, states and controls.
    bool Delete() override
    {
        if (this->IsDeleted())
            return true;
        const CSmartPtr<IZObject> hold(this);
        if (IPluginBridge* pBridge = m_host.GetBridge())
            pBridge->Delete();
        return Base::Delete();
    }
    bool AddChild(IZObject* in_pChild) override
    {
        const bool bResult = Base::AddChild(in_pChild);
        m_host.OnChildChanged(in_pChild);
        return bResult;
    }
    bool RemoveChild(IZObject* in_pChild) override
    {
        const CSmartPtr<IZObject> child(in_pChild);
        const bool bResult = Base::RemoveChild(in_pChild);
        m_host.OnChildChanged(in_pChild);
        return bResult;
    }
    // The target gets this plug-in and its data, then the layers' copies (values, controls,
    // states, inner objects, each once), then the type's creation notice.
    bool CopyTo(IZObject* in_pTarget, bool in_bWithChildren) override
    {
        auto* pTarget = dynamic_cast<ZPlugin*>(in_pTarget);
        if (!pTarget || pTarget == this)
            return false;
        if (!m_host.CopyPluginTo(pTarget->m_host, *pTarget, *pTarget))
            return false;
        if (!Base::CopyTo(in_pTarget, in_bWithChildren))
            return false;
        AnnounceCreated(*in_pTarget);
        return true;
    }
    bool NotifyParamControlChanged(const ROString& in_name, std::uint8_t in_kind) override
    {
        if (IPluginBridge* pBridge = m_host.GetBridge())
            pBridge->OnPropertyValueChanged(GUID{}, in_name);
        return Base::NotifyParamControlChanged(in_name, in_kind);
    }
    void OnStateFlagsLeft(std::uint32_t in_bits) override
    {
        m_host.OnStateFlagsLeft(in_bits);
        Base::OnStateFlagsLeft(in_bits);
    }
    void OnReferenceChanged(const PropertyDescriptor& in_key, const IZObject::ReferenceData& in_old,
                            const GUID& in_newTarget) override
    {
        Base::OnReferenceChanged(in_key, in_old, in_newTarget);
        m_host.OnReferenceChanged(in_key);
    }

protected:
    // The notification that announces an instance made by a copy or a load check ("ZorrinObject"
    // channel); null when the type announces none.
    virtual const ROString* GetCreatedEventName() const = 0;

    // The load check the types share: false, nothing changed, when the object has a class id
    // already. Otherwise it takes the class id and name (the change marked modified when
    // asked) and creates the instance. True with an instance; without one, while loading, the
    // type's "not installed" entry (in_szNotInstalled) follows the "PluginNotFound" one.
    bool TakePluginOnLoad(std::uint32_t in_classId, const CStdStr<wchar_t>& in_pluginName, bool in_bMarkModified,
                          const char* in_szNotInstalled)
    {
        if (m_host.m_classId != 0xFFFFFFFFu)
            return false;
        const CSmartPtr<IZObject> hold(this);
        m_host.m_classId = in_classId;
        m_host.m_pluginName = in_pluginName;
        if (in_bMarkModified)
            this->MarkModified();
        if (CreatePluginInstance(false))
            return true;
        if (this->GetStateFlags() & IPropertySet::State_Loading)
            PluginHostCore::LogNotInstalled(in_szNotInstalled, this, m_host.m_pluginName);
        return false;
    }
    // Posts the type's creation notice for the object, unless it is temporary, a preset or holds
    // its notifications.
    void AnnounceCreated(IZObject& io_object) const
    {
        if (const ROString* pEvent = GetCreatedEventName(); pEvent && PluginHostCore::AnnouncesCreation(io_object))
            ZObjNotify::FireObjectNotification(*pEvent, &io_object);
    }

    PluginHostCore m_host;
};
