// A plug-in module of the old interface. It behaves exactly like the
// container-interface test module, so the tests can drive both the same way
// (see PluginBehaviour.h for what each operation does).
#include <cstring>
#include <string>

#include "common/PluginBehaviour.h"
#include "pluginloader/bridges/IAudioPlugin.h"

using namespace DV;
using namespace DV::Zorrin;

namespace
{
int g_liveInstances = 0;

VARIANT Text(const char16_t* in_pszText)
{
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_BSTR;
    value.bstrVal = SysAllocString(in_pszText);
    return value;
}

VARIANT Int(std::int32_t in_value)
{
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_I4;
    value.lVal = in_value;
    return value;
}

VARIANT Bool(bool in_bValue)
{
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_BOOL;
    value.boolVal = in_bValue ? -1 : 0;
    return value;
}

void Set(IPluginPropertySet* in_pSet, const char16_t* in_pszName, VARIANT in_value,
         const DvPluginGuid& in_platform = DvPluginGuid{})
{
    in_pSet->SetValue(in_platform, in_pszName, in_value);
    VariantClear(&in_value);
}

// Sets "Mode" on the plug-in's own property set; undo restores the old text.
class ModeEvent : public IUndoEvent
{
public:
    ModeEvent(IPluginPropertySet* in_pSet, std::u16string in_old, std::u16string in_new)
        : m_pSet(in_pSet), m_old(std::move(in_old)), m_new(std::move(in_new))
    {
    }
    void Destroy() override { delete this; }
    bool Undo() override
    {
        Set(m_pSet, u"Mode", Text(m_old.c_str()));
        return true;
    }
    bool Redo() override
    {
        Set(m_pSet, u"Mode", Text(m_new.c_str()));
        return true;
    }
    bool GetName(CString& out_name) override
    {
        out_name = testplugin::k_u16EventName;
        return true;
    }
    bool IsNecessary() override { return true; }
    DvPluginGuid GetObjectID() override { return m_pSet->GetID(); }
    bool GetDebugString(const char16_t* in_pszIndent, CString& out_text) override
    {
        out_text = std::u16string(in_pszIndent) + u"mode";
        return true;
    }

private:
    virtual ~ModeEvent() = default;

    IPluginPropertySet* m_pSet;
    std::u16string m_old;
    std::u16string m_new;
};

const PluginDialogTableEntry k_dialog[] = {{1000, u"Gain"}, {1001, u"Mode"}, {0, nullptr}};

class LegacyPlugin : public IAudioPlugin
{
public:
    LegacyPlugin() { ++g_liveInstances; }

    void Destroy() override { delete this; }
    void SetPluginPropertySet(IPluginPropertySet* in_pSet) override { m_pSet = in_pSet; }
    void AttachObjectStore(IPluginObjectStore* in_pStore) override { m_pStore = in_pStore; }
    void AttachObjectMedia(IPluginObjectMedia* in_pMedia) override { m_pMedia = in_pMedia; }
    bool QueryFlag() override { return true; }
    void ResetToDefaults() override { Set(m_pSet, u"Gain", Int(testplugin::k_iDefaultGain)); }
    void Delete() override { Set(m_pSet, u"Deleted", Bool(true)); }

    bool Load(IXmlTextReader* in_pReader) override
    {
        CString mode;
        if (!in_pReader->AttributeValue(u"Mode", mode))
            return false;
        m_mode = mode;
        return true;
    }

    bool Save(IXmlTextWriter* in_pWriter) override
    {
        in_pWriter->WriteStartElement(u"TestPlugin", 0);
        in_pWriter->WriteAttributeString(u"Mode", m_mode);
        in_pWriter->WriteEndElement();
        return true;
    }

    bool CopyInto(IAudioPlugin* in_pTarget) override
    {
        static_cast<LegacyPlugin*>(in_pTarget)->m_mode = m_mode;
        return true;
    }

    void OnPlatformSwitched(const DvPluginGuid& in_platform) override
    {
        Set(m_pSet, u"Switched", Bool(true), in_platform);
    }

    void OnPropertyValueChanged(const DvPluginGuid& in_platform, const char16_t* in_pszName) override
    {
        VARIANT value;
        VariantInit(&value);
        if (m_pSet->GetValue(in_platform, in_pszName, value))
            Set(m_pSet, u"Echo", value, in_platform);
        Set(m_pSet, u"LastChanged", Text(in_pszName));
    }

    void OnInnerPropertyValueChanged(IPluginPropertySet* in_pInner, const DvPluginGuid& in_platform,
                                     const char16_t* in_pszName) override
    {
        VARIANT value;
        VariantInit(&value);
        if (in_pInner->GetValue(in_platform, in_pszName, value))
            Set(m_pSet, u"InnerEcho", value);
    }

    void NotifyInnerObjectAddedRemoved(IPluginPropertySet*, std::uint32_t in_uIndex, std::int32_t in_iOperation) override
    {
        Set(m_pSet, u"InnerNotified", Int(static_cast<std::int32_t>(in_uIndex) * 100 + in_iOperation));
    }

    void OnMediaListChanged() override
    {
        Set(m_pSet, u"MediaCount", Int(static_cast<std::int32_t>(m_pMedia->GetMediaSourceCount())));
        char16_t name[64];
        m_pMedia->GetMediaSourceFileName(name, 64, 0);
        Set(m_pSet, u"MediaName", Text(name));
        char16_t folder[8];
        const std::uint32_t length = m_pMedia->GetOriginalMediaFolder(folder, 8);
        Set(m_pSet, u"FolderCut", Text(folder));
        Set(m_pSet, u"FolderLength", Int(static_cast<std::int32_t>(length)));
    }

    bool WriteBankParameterBlock(const DvPluginGuid& in_platform, IWriteData* in_pWriter) override
    {
        VARIANT gain;
        VariantInit(&gain);
        m_pSet->GetValue(in_platform, u"Gain", gain);
        std::uint32_t written = 0;
        return in_pWriter->WriteInt32(gain.lVal) && in_pWriter->WriteReal32(1.5f) &&
               in_pWriter->WriteString(u"\u00fc") && in_pWriter->WriteNarrowString("n") &&
               in_pWriter->WriteBool(true) && in_pWriter->WriteBytes("ab", 2, written) &&
               !in_pWriter->WriteReserved("x", 1);
    }

    bool GetPluginData(const DvPluginGuid&, std::uint16_t in_uDataId, IWriteData* in_pWriter) override
    {
        return in_pWriter->WriteInt16(static_cast<std::int16_t>(in_uDataId));
    }

    ModuleHandle GetResourceHandle() override { return this; }

    bool GetDialog(std::int32_t in_iKind, std::uint32_t& out_uDialogId, const PluginDialogTableEntry*& out_pTable) override
    {
        ++m_dialogRequests;
        Set(m_pSet, u"DialogRequests", Int(m_dialogRequests));
        switch (in_iKind)
        {
        case testplugin::k_iDialogWithTable:
            out_uDialogId = 101;
            out_pTable = k_dialog;
            return true;
        case testplugin::k_iDialogWithoutTable:
            out_uDialogId = 102;
            out_pTable = nullptr;
            return true;
        default:
            return false;
        }
    }

    bool WindowProc(std::int32_t, WindowHandle, std::uint32_t in_uMessage, std::uint64_t, std::int64_t,
                    std::int64_t& out_lResult) override
    {
        out_lResult = in_uMessage + 1;
        return in_uMessage == testplugin::k_uHandledMessage;
    }

    bool DisplayNameForProp(const char16_t* in_pszName, char16_t* out_pBuffer, std::uint32_t in_uSize) override
    {
        const std::u16string name(in_pszName);
        if (name == u"Gain")
        {
            std::memcpy(out_pBuffer, testplugin::k_u16GainDisplayName,
                        (std::char_traits<char16_t>::length(testplugin::k_u16GainDisplayName) + 1) * sizeof(char16_t));
            return true;
        }
        if (name == u"Unterminated")
        {
            for (std::uint32_t i = 0; i < in_uSize; ++i)
                out_pBuffer[i] = u'x';
            return true;
        }
        return false;
    }

    bool ValueDisplayNamesForProp(const char16_t* in_pszName, char16_t* out_pBuffer, std::uint32_t) override
    {
        if (std::u16string(in_pszName) != u"Mode")
            return false;
        std::memcpy(out_pBuffer, u"Off,On", sizeof(u"Off,On"));
        return true;
    }

    bool Help(WindowHandle, std::int32_t, const char16_t* in_pszLanguage) override
    {
        Set(m_pSet, u"HelpLanguage", Text(in_pszLanguage));
        return true;
    }

    void PassData(std::uint64_t in_uCommand, std::uint64_t in_uArgument, std::uint64_t, bool in_bFlag) override
    {
        switch (in_uCommand)
        {
        case testplugin::k_uAddBand: AddBand(static_cast<std::int32_t>(in_uArgument)); break;
        case testplugin::k_uDeleteBand: m_pStore->DeleteObject(m_pStore->GetObject(u"Bands", static_cast<std::uint32_t>(in_uArgument))); break;
        case testplugin::k_uSetModeWithUndo: SetModeWithUndo(in_bFlag); break;
        case testplugin::k_uSetMedia: m_pMedia->SetMediaSource(testplugin::k_u16MediaPath, 1, false); break;
        case testplugin::k_uAskHost: AskHost(); break;
        default: break;
        }
    }

    IPluginMediaConverter* GetMediaConverter() override { return nullptr; }
    void Reserved() override {}

    bool QuerySourceDurationRange(double& out_dMinimum, double& out_dMaximum) override
    {
        out_dMinimum = 0.5;
        out_dMaximum = 2.0;
        return true;
    }

private:
    virtual ~LegacyPlugin() { --g_liveInstances; }

    void AddBand(std::int32_t in_iFrequency)
    {
        IPluginPropertySet* pBand = m_pStore->CreateObject(u"Band");
        Set(pBand, u"Freq", Int(in_iFrequency));
        const std::uint32_t index = m_pStore->CountObjects(u"Bands");
        m_pStore->InsertObjectAt(u"Bands", index, pBand);
        Set(m_pSet, u"SameObject", Bool(m_pStore->GetObject(u"Bands", index) == m_pStore->GetObject(u"Bands", index)));
        Set(m_pSet, u"FoundCreated", Bool(m_pStore->GetObject(u"Bands", index) == pBand));
        char16_t name[4];
        const std::uint32_t length = m_pStore->ListNameAt(0, name, 4);
        Set(m_pSet, u"ListNameCut", Text(name));
        Set(m_pSet, u"ListNameLength", Int(static_cast<std::int32_t>(length)));
        Set(m_pSet, u"ListCount", Int(static_cast<std::int32_t>(m_pStore->CountLists())));
    }

    void SetModeWithUndo(bool in_bKeepAsGroup)
    {
        IUndoManager* pUndo = m_pSet->GetUndoManager();
        VARIANT old;
        VariantInit(&old);
        std::u16string oldMode;
        if (m_pSet->GetValue(DvPluginGuid{}, u"Mode", old) && old.vt == VT_BSTR)
            oldMode = old.bstrVal;
        VariantClear(&old);
        pUndo->OpenGroup(nullptr);
        auto* pEvent = new ModeEvent(m_pSet, oldMode, testplugin::k_u16NewMode);
        pEvent->Redo();
        pUndo->AddEvent(pEvent);
        pUndo->CloseGroup(testplugin::k_u16GroupName, in_bKeepAsGroup);
    }

    void AskHost()
    {
        Set(m_pSet, u"CanRecordUndo", Bool(m_pSet->CanRecordUndo()));
        Set(m_pSet, u"HasParamControl", Bool(m_pSet->PropertyHasParamControl(u"Gain")));
        m_pSet->OnPrivateDataChanged(7, true);
        const DvPluginGuid current = m_pSet->GetCurrentPlatform();
        Set(m_pSet, u"CurrentPlatform", Int(static_cast<std::int32_t>(current.Data1)));
        const BasePlatformID native = m_pSet->GetDefaultNativeAuthoringPlaybackPlatform();
        Set(m_pSet, u"NativePlatform", Int(static_cast<std::int32_t>(native.Data1)));
        Set(m_pSet, u"OwnId", Int(static_cast<std::int32_t>(m_pSet->GetID().Data1)));
        char* pszResult = nullptr;
        char* pszError = nullptr;
        m_pSet->ZaapiCall("dv.zorrin.test", "{}", "{}", nullptr, &pszResult, &pszError);
    }

    IPluginPropertySet* m_pSet = nullptr;
    IPluginObjectStore* m_pStore = nullptr;
    IPluginObjectMedia* m_pMedia = nullptr;
    CString m_mode = u"initial";
    std::int32_t m_dialogRequests = 0;
};
} // namespace

extern "C" IAudioPlugin* DvCreatePlugin(std::uint16_t in_uCompanyId, std::uint16_t in_uPluginId)
{
    if (in_uCompanyId != testplugin::k_uCompanyId || in_uPluginId != testplugin::k_uPluginId)
        return nullptr;
    return new LegacyPlugin;
}

extern "C" int TestPluginLiveInstances()
{
    return g_liveInstances;
}
