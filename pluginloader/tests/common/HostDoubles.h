#pragma once
// Test doubles of the host side the plug-in bridges talk to: a plug-in
// object's host, property set, inner-object store and media, the core's undo
// manager, the host externals, a bank writer and an XML writer.
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/data/IXmlWriter.h"
#include "base/strings/Utf8.h"
#include "pluginloader/HostUndoInterfaces.h"
#include "pluginloader/IBankWriter.h"
#include "pluginloader/IPluginHost.h"
#include "pluginloader/IPluginHostObjectMedia.h"
#include "pluginloader/IPluginHostObjectStore.h"
#include "pluginloader/IPluginHostPropertySet.h"
#include "pluginloader/IPluginNewHostInterfaceExternals.h"

namespace test
{
inline DvPluginGuid MakeGuid(std::uint32_t in_uFirst)
{
    DvPluginGuid guid{};
    guid.Data1 = in_uFirst;
    guid.Data4[7] = 0x5A;
    return guid;
}

class FakeHost : public IPluginHost
{
public:
    void OnPrivateDataChanged(std::uint16_t in_uDataId, bool in_bMarkModified) override
    {
        m_changes.push_back({in_uDataId, in_bMarkModified});
    }
    bool CanRecordUndo() override { return m_bCanRecordUndo; }

    std::vector<std::pair<std::uint16_t, bool>> m_changes;
    bool m_bCanRecordUndo = true;
};

class FakePropertySet : public IPluginHostPropertySet
{
public:
    explicit FakePropertySet(std::uint32_t in_uId = 1, IPluginHostObjectStore* in_pStore = nullptr,
                             IPluginHostObjectMedia* in_pMedia = nullptr)
        : m_id(MakeGuid(in_uId)), m_pStore(in_pStore), m_pMedia(in_pMedia)
    {
    }

    bool GetValue(const DvPluginGuid& in_platform, const ROString& in_name, za::Variant& out_value) override
    {
        auto it = m_values.find(Key(in_platform, in_name));
        if (it == m_values.end())
            return false;
        out_value = it->second;
        return true;
    }
    bool SetValue(const DvPluginGuid& in_platform, const ROString& in_name, const za::Variant& in_value) override
    {
        m_values[Key(in_platform, in_name)] = in_value;
        return true;
    }
    bool PropertyHasParamControl(const ROString& in_name) override { return in_name == ROString("Gain"); }
    const DvPluginGuid& GetID() override { return m_id; }
    IPluginHostObjectStore* GetObjectStore() override { return m_pStore; }
    IPluginHostObjectMedia* GetObjectMedia() override { return m_pMedia; }

    // The value stored for the property, or an empty value.
    za::Variant Value(const char* in_szName, const DvPluginGuid& in_platform = {}) const
    {
        auto it = m_values.find(Key(in_platform, ROString(in_szName)));
        return it != m_values.end() ? it->second : za::Variant();
    }
    bool Has(const char* in_szName, const DvPluginGuid& in_platform = {}) const
    {
        return m_values.count(Key(in_platform, ROString(in_szName))) != 0;
    }

    ROString m_className;

private:
    static std::string Key(const DvPluginGuid& in_platform, const ROString& in_name)
    {
        std::string key(reinterpret_cast<const char*>(&in_platform), sizeof(in_platform));
        return key + in_name.c_str();
    }

    DvPluginGuid m_id;
    IPluginHostObjectStore* m_pStore;
    IPluginHostObjectMedia* m_pMedia;
    std::map<std::string, za::Variant> m_values;
};

class FakeObjectStore : public IPluginHostObjectStore
{
public:
    bool InsertObjectAt(const ROString& in_list, std::uint32_t in_uIndex, IPluginHostPropertySet* in_pObject) override
    {
        if (in_pObject == nullptr)
            return false;
        auto& list = m_lists[in_list.c_str()];
        list.insert(list.begin() + std::min<std::size_t>(in_uIndex, list.size()), in_pObject);
        return true;
    }
    bool RemoveObject(IPluginHostPropertySet* in_pObject) override
    {
        for (auto& [name, list] : m_lists)
        {
            auto it = std::find(list.begin(), list.end(), in_pObject);
            if (it != list.end())
            {
                list.erase(it);
                return true;
            }
        }
        return false;
    }
    IPluginHostPropertySet* GetObject(const ROString& in_list, std::uint32_t in_uIndex) override
    {
        auto it = m_lists.find(in_list.c_str());
        return it != m_lists.end() && in_uIndex < it->second.size() ? it->second[in_uIndex] : nullptr;
    }
    std::uint32_t CountObjects(const ROString& in_list) override
    {
        auto it = m_lists.find(in_list.c_str());
        return it != m_lists.end() ? static_cast<std::uint32_t>(it->second.size()) : 0;
    }
    IPluginHostPropertySet* CreateObject(const ROString& in_className) override
    {
        auto pObject = std::make_unique<FakePropertySet>(100 + static_cast<std::uint32_t>(m_objects.size()));
        pObject->m_className = in_className;
        m_objects.push_back(std::move(pObject));
        return m_objects.back().get();
    }
    bool DeleteObject(IPluginHostPropertySet* in_pObject) override
    {
        RemoveObject(in_pObject);
        auto it = std::find_if(m_objects.begin(), m_objects.end(),
                               [&](const auto& pObject) { return pObject.get() == in_pObject; });
        if (it == m_objects.end())
            return false;
        m_objects.erase(it);
        return true;
    }
    std::uint32_t CountLists() override { return static_cast<std::uint32_t>(m_lists.size()); }
    std::uint32_t ListNameAt(std::uint32_t in_uIndex, ROString& out_name) override
    {
        if (in_uIndex >= m_lists.size())
            return 0;
        auto it = std::next(m_lists.begin(), in_uIndex);
        out_name = ROString(it->first);
        return static_cast<std::uint32_t>(it->first.size());
    }

    std::map<std::string, std::vector<IPluginHostPropertySet*>> m_lists;
    std::vector<std::unique_ptr<FakePropertySet>> m_objects;
};

class FakeObjectMedia : public IPluginHostObjectMedia
{
public:
    bool SetMediaSource(const CStdStr<wchar_t>& in_path, std::uint32_t in_uIndex, bool in_bReplace) override
    {
        if (in_uIndex >= m_files.size())
            m_files.resize(in_uIndex + 1);
        m_files[in_uIndex] = in_path;
        return true;
    }
    std::uint32_t QueryMediaSource(std::uint32_t in_uIndex, std::uint32_t in_uValue) override
    {
        return in_uIndex * 1000 + in_uValue;
    }
    std::uint32_t GetMediaSourceCount() override { return static_cast<std::uint32_t>(m_files.size()); }
    std::uint32_t GetMediaSourceFileName(CStdStr<wchar_t>& out_name, std::uint32_t in_uIndex) override
    {
        return Give(in_uIndex < m_files.size() ? m_files[in_uIndex] : CStdStr<wchar_t>(), out_name);
    }
    std::uint32_t GetOriginalFilePath(CStdStr<wchar_t>& out_path, std::uint32_t in_uIndex) override
    {
        return Give(m_originals + L"/" + (in_uIndex < m_files.size() ? m_files[in_uIndex] : CStdStr<wchar_t>()), out_path);
    }
    std::uint32_t GetConvertedFilePath(CStdStr<wchar_t>& out_path, const DvPluginGuid& in_platform,
                                       std::uint32_t in_uIndex) override
    {
        return Give(m_converted + L"/converted.wem", out_path);
    }
    std::uint32_t MediaOperation(std::uint32_t in_uArgument) override { return in_uArgument + 1; }
    std::uint32_t GetOriginalMediaFolder(CStdStr<wchar_t>& out_path) override { return Give(m_originals, out_path); }
    std::uint32_t GetConvertedMediaFolder(CStdStr<wchar_t>& out_path, const DvPluginGuid&) override
    {
        return Give(m_converted, out_path);
    }

    std::vector<CStdStr<wchar_t>> m_files;
    CStdStr<wchar_t> m_originals = L"Originals/Plugins";
    CStdStr<wchar_t> m_converted = L".cache/Linux/Plugins";

private:
    static std::uint32_t Give(const CStdStr<wchar_t>& in_text, CStdStr<wchar_t>& out_text)
    {
        out_text = in_text;
        return static_cast<std::uint32_t>(in_text.size());
    }
};

// A plain group of the fake undo manager.
class FakeGroup : public za::host::IComplexUndoEvent
{
public:
    bool Undo() override
    {
        for (auto it = m_events.rbegin(); it != m_events.rend(); ++it)
            (*it)->Undo();
        return true;
    }
    bool Redo() override
    {
        for (auto& pEvent : m_events)
            pEvent->Redo();
        return true;
    }
    bool GetName(CStdStr<wchar_t>& out_name) override
    {
        out_name = m_name;
        return true;
    }
    bool IsNecessary() override { return true; }
    DvPluginGuid GetObjectID() override { return {}; }
    bool GetDebugString(const CStdStr<wchar_t>&, CStdStr<wchar_t>&) override { return false; }
    bool AddEvent(za::host::IUndoEvent* in_pEvent) override
    {
        m_events.emplace_back(in_pEvent);
        return true;
    }
    bool IsEmpty() override { return m_events.empty(); }
    za::host::IUndoEvent* ExtractSingleSubEvent() override
    {
        if (m_events.size() != 1)
            return nullptr;
        za::host::IUndoEvent* pEvent = m_events.front().release();
        m_events.clear();
        return pEvent;
    }

    CStdStr<wchar_t> m_name;
    std::vector<std::unique_ptr<za::host::IUndoEvent>> m_events;
};

// Records closed steps; undoes and redoes the newest.
class FakeUndoMgr : public za::host::IUndoMgr
{
public:
    bool AddEvent(za::host::IUndoEvent* in_pEvent) override
    {
        std::unique_ptr<za::host::IUndoEvent> pEvent(in_pEvent);
        if (!m_bRecording || pEvent == nullptr)
            return false;
        if (!m_groups.empty())
            return m_groups.back()->AddEvent(pEvent.release());
        m_history.push_back(std::move(pEvent));
        return true;
    }
    bool OpenGroup(za::host::IComplexUndoEvent* in_pGroup) override
    {
        std::unique_ptr<za::host::IComplexUndoEvent> pGroup(in_pGroup ? in_pGroup : new FakeGroup);
        if (!m_bRecording)
            return false;
        m_groups.push_back(std::move(pGroup));
        return true;
    }
    bool CloseGroup(const CStdStr<wchar_t>& in_name, bool in_bKeepAsGroup) override
    {
        if (m_groups.empty())
            return false;
        std::unique_ptr<za::host::IComplexUndoEvent> pGroup = std::move(m_groups.back());
        m_groups.pop_back();
        m_closedNames.push_back(in_name);
        if (auto* pFake = dynamic_cast<FakeGroup*>(pGroup.get()))
            pFake->m_name = in_name;
        if (pGroup->IsEmpty())
            return true;
        std::unique_ptr<za::host::IUndoEvent> pStep;
        if (!in_bKeepAsGroup)
            pStep.reset(pGroup->ExtractSingleSubEvent());
        if (pStep == nullptr)
            pStep = std::move(pGroup);
        if (!m_groups.empty())
            return m_groups.back()->AddEvent(pStep.release());
        m_history.push_back(std::move(pStep));
        return true;
    }
    bool CancelGroup() override
    {
        if (m_groups.empty())
            return false;
        m_groups.pop_back();
        return true;
    }
    bool IsRecording() override { return m_bRecording; }
    bool IsBusy() override { return false; }

    bool UndoLast() { return !m_history.empty() && m_history.back()->Undo(); }
    bool RedoLast() { return !m_history.empty() && m_history.back()->Redo(); }

    bool m_bRecording = true;
    std::vector<std::unique_ptr<za::host::IUndoEvent>> m_history;
    std::vector<std::unique_ptr<za::host::IComplexUndoEvent>> m_groups;
    std::vector<CStdStr<wchar_t>> m_closedNames;
};

class FakeExternals : public IPluginNewHostInterfaceExternals
{
public:
    DvPluginGuid GetCurrentPlatform() override { return m_current; }
    BasePlatformID GetCurrentBasePlatform() override { return m_base; }
    BasePlatformID GetDefaultNativeAuthoringPlaybackPlatform() override { return m_native; }
    DvPluginGuid GetAuthoringPlaybackPlatform() override { return m_playback; }
    void ZaapiCall(const char* in_szUri, const char* in_szArgs, const char*, DV::IDvPluginMemAlloc*,
                   char** out_pszResult, char** out_pszError) override
    {
        m_lastUri = in_szUri ? in_szUri : "";
        m_lastArgs = in_szArgs ? in_szArgs : "";
        *out_pszResult = nullptr;
        *out_pszError = nullptr;
    }
    za::host::IUndoMgr* GetUndoManager() override { return m_pUndoMgr; }
    za::IServiceProvider* GetServiceProvider() override { return nullptr; }

    DvPluginGuid m_current = MakeGuid(0xC0);
    BasePlatformID m_base = MakeGuid(0xBA);
    BasePlatformID m_native = MakeGuid(0x6E);
    DvPluginGuid m_playback = MakeGuid(0xAB);
    za::host::IUndoMgr* m_pUndoMgr = nullptr;
    std::string m_lastUri;
    std::string m_lastArgs;
};

// Writes each value as one line of text: its kind and its value.
class FakeBankWriter : public za::host::IBankWriter
{
public:
    bool WriteBytes(const void* in_pData, std::uint32_t in_uSize, std::uint32_t* out_puWritten) override
    {
        m_log.push_back("bytes:" + std::string(static_cast<const char*>(in_pData), in_uSize));
        if (out_puWritten)
            *out_puWritten = in_uSize;
        return true;
    }
    bool WriteUtf16String(const char16_t* in_pszText) override
    {
        std::wstring wide;
        for (; in_pszText && *in_pszText; ++in_pszText)
            wide.push_back(static_cast<wchar_t>(*in_pszText));
        m_log.push_back("utf16:" + za::WideToUtf8(wide));
        return true;
    }
    bool WriteUtf8String(const char* in_pszText) override
    {
        m_log.push_back(std::string("utf8:") + (in_pszText ? in_pszText : ""));
        return true;
    }
    bool WriteBool(bool in_bValue) override { return Log("bool", in_bValue); }
    bool WriteInt8(std::int8_t in_value) override { return Log("i8", in_value); }
    bool WriteInt16(std::int16_t in_value) override { return Log("i16", in_value); }
    bool WriteInt32(std::int32_t in_value) override { return Log("i32", in_value); }
    bool WriteInt64(std::int64_t in_value) override { return Log("i64", in_value); }
    bool WriteReal32(float in_value) override { return Log("r32", in_value); }
    bool WriteReal64(double in_value) override { return Log("r64", in_value); }

    std::vector<std::string> m_log;

private:
    template <typename T>
    bool Log(const char* in_szKind, T in_value)
    {
        m_log.push_back(std::string(in_szKind) + ":" + std::to_string(in_value));
        return true;
    }
};

// Records the writer calls as lines of UTF-8 text.
class FakeXmlWriter : public za::IXmlWriter
{
public:
    bool IsReady() const override { return true; }
    za::XmlWriteReady GetReadyState() const override { return za::XmlWriteReady_Ready; }
    bool Append(za::IXmlWriter*) override
    {
        m_log.push_back("append");
        return true;
    }
    za::XmlWriteState GetWriteState() const override { return za::XmlWriteState_Writing; }
    void WriteStartDocument() override { m_log.push_back("document"); }
    void WriteEndDocument() override { m_log.push_back("/document"); }
    void WriteStartElement(const char* in_szName, za::XmlElementType) override
    {
        m_log.push_back(std::string("narrow:") + in_szName);
    }
    void WriteStartElement(const CStdStr<wchar_t>& in_name, za::XmlElementType) override
    {
        m_log.push_back("<" + za::WideToUtf8(in_name));
    }
    void WriteEndElement() override { m_log.push_back(">"); }
    void WriteAttributeString(const char* in_szName, const CStdStr<wchar_t>&) override
    {
        m_log.push_back(std::string("narrow:") + in_szName);
    }
    void WriteAttributeString(const CStdStr<wchar_t>& in_name, const CStdStr<wchar_t>& in_value) override
    {
        m_log.push_back(za::WideToUtf8(in_name) + "=" + za::WideToUtf8(in_value));
    }
    void WriteString(const CStdStr<wchar_t>& in_text) override { m_log.push_back("text:" + za::WideToUtf8(in_text)); }
    void WriteCData(const CStdStr<wchar_t>& in_text) override { m_log.push_back("cdata:" + za::WideToUtf8(in_text)); }
    void WriteRaw(const CStdStr<wchar_t>& in_text) override { m_log.push_back("raw:" + za::WideToUtf8(in_text)); }

    std::vector<std::string> m_log;
};
} // namespace test
