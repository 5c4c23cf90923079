#pragma once
// The project-load logger (service 133): while a project loads it collects what the loaders
// found and repaired, folds the unknown-platform findings into two summaries, and at the end of
// the load hands everything to the central log's "projectLoad" channel. Main thread only.
#include <set>
#include <string>

#include "core/services/IServiceBase.h"
#include "core/services/loadlog/IProjectLoadLogger.h"

class ProjectLoadLogger final : public IServiceBase, public IProjectLoadLogger
{
public:
    // Not collecting, nothing collected; the registry's factory.
    ProjectLoadLogger() = default;
    // Clears the "projectLoad" channel.
    ~ProjectLoadLogger() override;
    ProjectLoadLogger(const ProjectLoadLogger&) = delete;
    ProjectLoadLogger& operator=(const ProjectLoadLogger&) = delete;

    bool Init() override { return true; }
    // ClearLog; true.
    bool Term() override;
    void Destroy() override { delete this; }

    void StartLogging() override;
    // Messages whose id the user ignores make no entry but stay collected; an object sub-item
    // with an object adds a tracked object parameter to its entry. Without a central log the
    // entries are lost, the collected messages stay.
    void FlushPendingEntries() override;
    bool IsLogging() const override { return m_bCollecting; }
    void ClearLog() override;
    bool IsLogEmpty() const override;
    // Keeps the message with a copy of its sub-items while collecting; false (nothing kept) when
    // not collecting or when the id has no definition.
    bool AddEntry(const ROString& in_id, const SubItems& in_subItems) override;
    const std::vector<LoggedItem>& GetLoggedItems() const override { return m_pending; }
    void ClearPendingEntries() override { m_pending.clear(); }
    void SetMigratedFromVersion(std::int32_t in_version) override;
    bool WasMigrated() const override { return m_bMigrated; }
    std::int32_t GetMigratedFromVersion() const override { return m_migratedFromVersion; }
    // Each name is kept once.
    void AddUnknownPlatform(const CStdStr<wchar_t>& in_name) override;
    void AddBasePlatformUsedForUnknownPlatform(const CStdStr<wchar_t>& in_basePlatform,
                                               const CStdStr<wchar_t>& in_unknownPlatform) override;

private:
    // Ordered by UTF-16 code unit.
    using NameSet = std::set<std::wstring>;
    static CStdStr<wchar_t> JoinAndClear(NameSet& io_names);

    bool m_bCollecting = false;
    bool m_bMigrated = false;
    std::int32_t m_migratedFromVersion = 0;
    std::vector<LoggedItem> m_pending;
    NameSet m_unknownPlatforms;
    NameSet m_unknownPlatformsMoved;
    NameSet m_basePlatformsUsed;
};
