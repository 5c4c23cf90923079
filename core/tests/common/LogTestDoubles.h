#pragma once
// Stand-ins for the services around the central log: notification manager,
// global properties, project service with its project, user preferences.
// Each installs itself as the program's instance while it lives. Also a
// plain text argument of log entries.
#include <cwchar>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/ProjectManagerDouble.h"
#include "core/project/IUserPreferences.h"
#include "core/project/ZProject.h"
#include "core/repository/IGlobalPropMgr.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/services/log/ILogCentral.h"
#include "core/services/log/LogCentralNotify.h"

namespace zatest
{
// A log entry argument holding a fixed text; deletes itself with its last reference.
class TextParameter : public ILogCentral::IParameter
{
public:
    explicit TextParameter(const wchar_t* in_szText) : m_text(in_szText) {}
    void AddRef() override { ++m_refs; }
    void Release() override
    {
        if (--m_refs == 0)
            delete this;
    }
    CStdStr<wchar_t> GetString() const override { return m_text; }

private:
    int m_refs = 0;
    CStdStr<wchar_t> m_text;
};

class FakeNotifyMgr : public INotifyMgr
{
public:
    struct Post
    {
        std::string event;
        int channel = -9;
        long long index = -1;
    };

    FakeNotifyMgr() { m_pInstance = this; }
    ~FakeNotifyMgr() override { m_pInstance = nullptr; }

    bool Init() override { return true; }
    bool Term() override { return true; }
    void Destroy() override {}
    void Notify(const ROString&, NotifyData*) override {}
    void NotifyAlways(const ROString&, NotifyData*) override {}
    void CancelDelayed(const ROString&) override {}
    void CancelQueued(const ROString&, const ROString&) override {}
    void SetSuspended(bool) override {}
    void ProcessPending() override {}

    void PostDeferred(const ROString& in_channel, NotifyData* in_pPayload, std::uint32_t, bool) override
    {
        std::unique_ptr<NotifyData> payload(in_pPayload);
        Post post;
        post.event = std::string(in_channel.c_str()) + ":" + payload->m_eventName.c_str();
        if (auto* pAdded = dynamic_cast<LogCentralNotify::LogCentralItemAddedParam*>(payload.get()))
        {
            post.channel = pAdded->m_channel;
            post.index = pAdded->m_index;
        }
        else if (auto* pParam = dynamic_cast<LogCentralNotify::LogCentralParam*>(payload.get()))
            post.channel = pParam->m_channel;
        posts.push_back(post);
    }
    void Register(const ROString& in_channel, const NotifyHandler& in_handler) override
    {
        handlers[in_channel.c_str()].push_back(in_handler);
    }
    bool Unregister(const ROString& in_channel, const NotifyHandler& in_handler) override
    {
        return std::erase(handlers[in_channel.c_str()], in_handler) != 0;
    }
    // Delivers a payload at once to the channel's handlers.
    void Send(const char* in_szChannel, NotifyData& io_payload)
    {
        auto* pItem = new CNotifyItemBase(ROString(in_szChannel), &io_payload, false, false, 0);
        for (const NotifyHandler& handler : handlers[in_szChannel])
            handler(pItem);
        pItem->Release();
    }

    std::vector<Post> posts;
    std::map<std::string, std::vector<NotifyHandler>> handlers;
};

class FakeGlobalProps : public IGlobalPropMgr
{
public:
    explicit FakeGlobalProps(std::int32_t in_iRunningMode) : m_iRunningMode(in_iRunningMode) { m_pInstance = this; }
    ~FakeGlobalProps() override { m_pInstance = nullptr; }
    bool GetInt32(const ROString& in_name, std::int32_t& out_value) const override
    {
        if (std::string(in_name.c_str()) != "ZorrinRunningMode")
            return false;
        out_value = m_iRunningMode;
        return true;
    }

private:
    std::int32_t m_iRunningMode;
};

// The real project object with its log settings held by the test.
class FakeProject : public ZProject
{
public:
    FakeProject() : ZProject(0) {}
    void GetLogCentralIgnoreItems(IgnoreSet& out_ids) const override { out_ids = ignored; }
    bool IsLogCentralItemIgnored(const ROString& in_id) const override { return ignored.count(in_id) != 0; }
    void SetLogCentralIgnoreItems(const IgnoreSet& in_ids) override
    {
        ignored = in_ids;
        bModified = true;
    }
    bool GetLogCentralSeverityOverride(const ROString& in_id, std::int32_t& out_severity) const override
    {
        auto it = overrides.find(in_id.c_str());
        if (it == overrides.end())
            return false;
        out_severity = it->second;
        return true;
    }
    bool GetUseMaxMessagesPerMessageId() const override { return bUseMax; }
    std::uint32_t GetMaxMessagesPerMessageId() const override { return uMax; }

    IgnoreSet ignored;
    std::map<std::string, std::int32_t> overrides;
    bool bUseMax = false;
    std::uint32_t uMax = 0;
    bool bModified = false;
};

class FakeProjectManager : public ktest::ProjectManagerDouble
{
public:
    CStdStr<wchar_t> GetPlatformName(const DV::ZorrinAuthoringAPI::DvGuid& in_platform) const override
    {
        auto it = platforms.find(in_platform.Data1);
        return it == platforms.end() ? CStdStr<wchar_t>() : it->second;
    }

    std::map<std::uint32_t, CStdStr<wchar_t>> platforms; // by the GUID's first field
};

class FakeUserPreferences : public IUserPreferences
{
public:
    FakeUserPreferences() { m_pInstance = this; }
    ~FakeUserPreferences() override { m_pInstance = nullptr; }
    CStdStr<wchar_t> GetString(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key,
                               const CStdStr<wchar_t>& in_default) const override
    {
        auto it = values.find(in_section + L"|" + in_key);
        return it == values.end() ? in_default : it->second;
    }
    void SetString(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key,
                   const CStdStr<wchar_t>& in_value) override
    {
        values[in_section + L"|" + in_key] = in_value;
    }
    // Texts, booleans ("1" or "0") and numbers (decimal text) are kept: the other typed readers
    // give their defaults, their writers do nothing.
    bool Exists(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key) const override
    {
        return values.count(in_section + L"|" + in_key) != 0;
    }
    bool GetBool(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key, bool in_bDefault) const override
    {
        auto it = values.find(in_section + L"|" + in_key);
        return it == values.end() ? in_bDefault : it->second != L"0";
    }
    std::uint32_t GetDword(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key,
                           std::uint32_t in_uDefault) const override
    {
        auto it = values.find(in_section + L"|" + in_key);
        return it == values.end() ? in_uDefault : static_cast<std::uint32_t>(std::wcstoul(it->second.c_str(), nullptr, 10));
    }
    DV::ZorrinAuthoringAPI::DvGuid GetGuid(const CStdStr<wchar_t>&, const CStdStr<wchar_t>&,
                                           const DV::ZorrinAuthoringAPI::DvGuid& in_default) const override
    {
        return in_default;
    }
    bool GetDoubleAsBool(const CStdStr<wchar_t>&, const CStdStr<wchar_t>&) const override { return false; }
    double GetDouble(const CStdStr<wchar_t>&, const CStdStr<wchar_t>&, const double& in_default) const override
    {
        return in_default;
    }
    bool GetBinary(const CStdStr<wchar_t>&, const CStdStr<wchar_t>&, std::uint8_t*& out_pData,
                   std::uint32_t& out_uSize) const override
    {
        out_pData = nullptr;
        out_uSize = 0;
        return false;
    }
    void ExpandSection(CStdStr<wchar_t>&, const DV::ZorrinAuthoringAPI::DvGuid&) const override {}
    bool Load() override { return false; }
    bool Save() override { return false; }
    bool GetKeys(const CStdStr<wchar_t>&, std::vector<CStdStr<wchar_t>>& out_keys) const override
    {
        out_keys.clear();
        return false;
    }
    void NotifyChanged(const CStdStr<wchar_t>&, const CStdStr<wchar_t>&) override {}
    void SetBool(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key, bool in_bValue) override
    {
        values[in_section + L"|" + in_key] = in_bValue ? L"1" : L"0";
    }
    void SetDword(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key, std::uint32_t in_uValue) override
    {
        values[in_section + L"|" + in_key] = CStdStr<wchar_t>(std::to_wstring(in_uValue).c_str());
    }
    void SetBinary(const CStdStr<wchar_t>&, const CStdStr<wchar_t>&, const std::uint8_t*, std::uint32_t) override {}
    void SetGuid(const CStdStr<wchar_t>&, const CStdStr<wchar_t>&, const DV::ZorrinAuthoringAPI::DvGuid&) override {}
    void SetDouble(const CStdStr<wchar_t>&, const CStdStr<wchar_t>&, const double&) override {}
    void RemoveKeys(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_key) override
    {
        values.erase(in_section + L"|" + in_key);
    }
    void RemoveKeysWithPrefix(const CStdStr<wchar_t>& in_section, const CStdStr<wchar_t>& in_prefix) override
    {
        const std::wstring start = in_section + L"|" + in_prefix;
        for (auto it = values.lower_bound(start); it != values.end() && it->first.compare(0, start.size(), start) == 0;)
            it = values.erase(it);
    }

    std::map<std::wstring, CStdStr<wchar_t>> values; // "section|key"
};
} // namespace zatest
