#include "core/services/loadlog/ProjectLoadLogger.h"

#include "core/services/loadlog/LogHelper.h"
#include "core/services/loadlog/ProjectLoadLogSubItems.h"
#include "core/services/log/LogCentralMessages.h"

ProjectLoadLogger::~ProjectLoadLogger()
{
    if (ILogCentral* pLog = ILogCentral::m_pInstance)
        pLog->Clear(ILogCentral::ProjectLoad);
}

bool ProjectLoadLogger::Term()
{
    ClearLog();
    return true;
}

void ProjectLoadLogger::StartLogging()
{
    ClearLog();
    m_bCollecting = true;
}

void ProjectLoadLogger::ClearLog()
{
    if (ILogCentral* pLog = ILogCentral::m_pInstance)
        pLog->Clear(ILogCentral::ProjectLoad);
    m_bMigrated = false;
}

bool ProjectLoadLogger::IsLogEmpty() const
{
    ILogCentral* pLog = ILogCentral::m_pInstance;
    return !pLog || !pLog->HasItems(ILogCentral::ProjectLoad);
}

bool ProjectLoadLogger::AddEntry(const ROString& in_id, const SubItems& in_subItems)
{
    if (!m_bCollecting)
        return false;
    const LogCentralMessages::Definition* pDefinition = LogCentralMessages::Find(in_id);
    if (!pDefinition)
        return false;
    m_pending.push_back({pDefinition, in_subItems});
    return true;
}

void ProjectLoadLogger::SetMigratedFromVersion(std::int32_t in_version)
{
    m_migratedFromVersion = in_version;
    m_bMigrated = true;
}

void ProjectLoadLogger::AddUnknownPlatform(const CStdStr<wchar_t>& in_name)
{
    m_unknownPlatforms.insert(in_name);
}

void ProjectLoadLogger::AddBasePlatformUsedForUnknownPlatform(const CStdStr<wchar_t>& in_basePlatform,
                                                              const CStdStr<wchar_t>& in_unknownPlatform)
{
    m_basePlatformsUsed.insert(in_basePlatform);
    m_unknownPlatformsMoved.insert(in_unknownPlatform);
}

CStdStr<wchar_t> ProjectLoadLogger::JoinAndClear(NameSet& io_names)
{
    CStdStr<wchar_t> joined;
    for (const std::wstring& name : io_names)
    {
        if (!joined.empty())
            joined += L", ";
        joined += name;
    }
    io_names.clear();
    return joined;
}

void ProjectLoadLogger::FlushPendingEntries()
{
    if (!m_unknownPlatforms.empty())
    {
        SubItems items(1);
        items[0].Attach(CreateStringSubItem(JoinAndClear(m_unknownPlatforms)));
        AddEntry(ROString("UnknownCustomPlatform"), items);
    }
    if (!m_unknownPlatformsMoved.empty())
    {
        // The two lists are joined on their own: which unknown name went to which base platform
        // is not kept.
        SubItems items(2);
        items[0].Attach(CreateStringSubItem(JoinAndClear(m_unknownPlatformsMoved)));
        items[1].Attach(CreateStringSubItem(JoinAndClear(m_basePlatformsUsed)));
        AddEntry(ROString("UnknownCustomPlatformToBasePlatform"), items);
    }

    if (ILogCentral* pLog = ILogCentral::m_pInstance)
        for (const LoggedItem& pending : m_pending)
        {
            const LogCentralMessages::Definition& definition = *pending.pDefinition;
            // Text and parameters are made before the entry is opened: the entry holds the log's
            // lock, and the object references register with the repository.
            CStdStr<wchar_t> text = LogHelper::FormatLogMessage(definition, pending.subItems);
            std::vector<ILogCentral::ParameterPtr> parameters;
            for (const auto& pSubItem : pending.subItems)
            {
                const auto* pObjectItem = dynamic_cast<const ProjectLoadLogSubItems::ZObjectLogSubItem*>(pSubItem.Get());
                if (!pObjectItem || !pObjectItem->GetObject())
                    continue;
                auto* pParameter =
                    new ProjectLoadLogSubItems::ZObjectLoadParameter(pObjectItem->GetObject(), pObjectItem->WasModified);
                parameters.emplace_back(pParameter);
                pParameter->Release(); // the list holds it now
            }
            // Null when the user ignores the message: the central log only counts it.
            ILogCentral::Item* pItem = pLog->BeginItem(definition.m_id, ILogCentral::FromCatalogue, definition.m_eChannel);
            if (!pItem)
                continue;
            pItem->message = std::move(text);
            pItem->parameters = std::move(parameters);
            pLog->EndItem(pItem, definition.m_eChannel);
        }
    m_bCollecting = false;
}
