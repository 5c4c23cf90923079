#pragma once
// Cleans up the conversion settings of chosen hierarchies in two phases. First overrides move
// up: where every child of a conversion-aware object ends up with settings of the same content
// and some children override, the parent overrides instead (with those settings) and the
// children stop overriding. Then objects that define their own settings of equal content are
// pointed at one share-set (one of them already uses, one of the project, or a new one in a
// "Consolidation" folder), when enough of them do.
//
// One engine serves one consolidation: construct, SetTargets, Analyze, GetStats, then
// optionally SetMinimumCountForShareset and SetProgress, and Process. Statistics accumulate.
// Main thread.
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "core/objectmodel/SmartPtr.h"

class IProgress;
class IZObject;

class ConversionConsolidationEngine
{
public:
    struct Statistics
    {
        // The analysed objects that define their own conversion settings.
        std::int32_t inUseCount = 0;
        // How the first phase changes that number (negative when it shrinks).
        std::int32_t changeCount = 0;
        // The non-zero content hashes of the defining objects.
        std::set<std::uint32_t> distinctHashes;
    };

    // Above this many defining objects going away, the search index is stopped while Process
    // runs and rebuilt once at its end.
    static constexpr std::int32_t k_searchIndexStopThreshold = -1000;

    ConversionConsolidationEngine() = default;
    ~ConversionConsolidationEngine() = default;
    ConversionConsolidationEngine(const ConversionConsolidationEngine&) = delete;
    ConversionConsolidationEngine& operator=(const ConversionConsolidationEngine&) = delete;

    // Not owned; null for no progress and no cancelling.
    void SetProgress(IProgress* in_pProgress) { m_pProgress = in_pProgress; }
    // Groups with fewer members keep their custom settings (0: every group is converted).
    void SetMinimumCountForShareset(std::int32_t in_count) { m_minimumCount = in_count; }
    // The roots to consolidate; no reference is held.
    void SetTargets(const std::vector<IZObject*>& in_targets) { m_targets = in_targets; }
    // The first phase without changing anything: fills the statistics.
    void Analyze();
    const Statistics& GetStats() const { return m_stats; }
    // Both phases, with changes. A cancel through the progress ends each phase at the next
    // object or group; what was done stays done.
    void Process();

    // The FNV-1 hash of the settings' content on every platform of the project (values in
    // property-name order, then the platform's conversion plug-in id and its values); 0 for
    // null.
    static std::uint32_t ComputeContentHash(IZObject* in_pConversion);

private:
    struct WalkResult
    {
        bool bUniform = true;
        std::uint32_t hash = 0;
        bool bChanged = false;
    };

    WalkResult Walk(IZObject* in_pObject, bool in_bApply);
    void ApplyMove(IZObject* in_pObject, const std::vector<IZObject*>& in_candidates);
    void CollectGroups(IZObject* in_pObject);
    void CreateSharesets();
    // The "Consolidation" folder, made on first need; null when it cannot be placed.
    IZObject* GetConsolidationFolder();
    bool IsCancelled() const;

    Statistics m_stats;
    std::map<std::uint32_t, std::vector<IZObject*>> m_groups;
    std::int32_t m_minimumCount = 0;
    std::vector<IZObject*> m_targets;
    CSmartPtr<IZObject> m_folder;
    std::map<std::uint32_t, CSmartPtr<IZObject>> m_knownSharesets;
    IProgress* m_pProgress = nullptr;
    std::uint32_t m_processedCount = 0;
    bool m_bCancelled = false;
};
