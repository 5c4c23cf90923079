#include "core/services/log/LogCentralApi.h"

#include <array>
#include <map>

#include "base/strings/GuidText.h"
#include "base/strings/Utf8.h"
#include "core/project/IProjectManager.h"
#include "core/services/log/LogCentralMessages.h"
#include "core/services/log/LogCentralNames.h"

namespace LogCentralApi
{
namespace
{
const std::array<const wchar_t*, ILogCentral::ChannelCount>& JsonNames()
{
    static const std::array<const wchar_t*, ILogCentral::ChannelCount> s_names = {
        L"soundbankGenerate", L"conversion", L"copyPlatformSettings", L"zaapi", L"general", L"projectLoad",
        L"import"};
    return s_names;
}

DvJsonBase Scalar(const DvVariant& in_value)
{
    DvJsonBase value;
    value.AssignVariant(in_value);
    return value;
}

DvJsonBase Text(const CStdStr<wchar_t>& in_text)
{
    return Scalar(DvVariant(za::WideToUtf8(in_text.c_str(), in_text.size()).c_str()));
}
} // namespace

CStdStr<wchar_t> GetStringFromChannel(ILogCentral::Channel in_eChannel)
{
    if (in_eChannel < 0 || in_eChannel >= ILogCentral::ChannelCount)
        return CStdStr<wchar_t>();
    return JsonNames()[in_eChannel];
}

ILogCentral::Channel GetChannelFromString(const CStdStr<wchar_t>& in_name)
{
    // std::wstring compares unit by unit, which is the ordinal, case-sensitive order.
    static const std::map<std::wstring, ILogCentral::Channel> s_channels = [] {
        std::map<std::wstring, ILogCentral::Channel> channels;
        for (int i = 0; i < ILogCentral::ChannelCount; ++i)
            channels.emplace(JsonNames()[i], static_cast<ILogCentral::Channel>(i));
        return channels;
    }();
    auto it = s_channels.find(in_name);
    return it == s_channels.end() ? ILogCentral::NoChannel : it->second;
}

DvJsonBase ToJson(const ILogCentral::Item& in_item)
{
    DvJsonBase json;
    json.SetKind(DvJsonBase::Map);
    DvJsonBase::MapType& map = json.GetMap();
    map[ROString("severity")] = Text(LogCentralNames::GetSeverityName(in_item.severity));
    map[ROString("time")] = Scalar(DvVariant(static_cast<std::uint64_t>(in_item.time)));
    const char* szId = in_item.messageId == LogCentralMessages::None() ? "" : in_item.messageId.c_str();
    map[ROString("messageId")] = Scalar(DvVariant(szId));
    map[ROString("message")] = Text(in_item.message);

    if (in_item.platform != DV::ZorrinAuthoringAPI::DvGuid{} && IProjectManager::m_pInstance)
    {
        const CStdStr<wchar_t> name = IProjectManager::m_pInstance->GetPlatformName(in_item.platform);
        if (!name.empty())
        {
            DvJsonBase platform;
            platform.SetKind(DvJsonBase::Map);
            platform.GetMap()[ROString("id")] = Text(StringHelp::ConvertDvGuidToString(in_item.platform));
            platform.GetMap()[ROString("name")] = Text(name);
            map[ROString("platform")] = platform;
        }
    }

    if (!in_item.parameters.empty())
    {
        DvJsonBase parameters;
        parameters.SetKind(DvJsonBase::Array);
        for (const ILogCentral::ParameterPtr& parameter : in_item.parameters)
            parameters.GetArray().push_back(Text(parameter ? parameter->GetString() : CStdStr<wchar_t>()));
        map[ROString("parameters")] = parameters;
    }
    return json;
}
} // namespace LogCentralApi
