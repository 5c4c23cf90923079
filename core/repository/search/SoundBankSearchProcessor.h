#pragma once
// The search criteria that depend on what sound banks contain, as bank generation computes it:
// events included in no bank, in exactly one or in several; and banks that include a given
// object. The event criterion extracts every bank once per search (InitExecute), so each test
// costs one look-up per bank.
#include <vector>

#include "core/objectmodel/SmartPtr.h"
#include "core/query/SearchProcessorBase.h"
#include "core/services/ISoundBankExtractor.h"

class IZObject;

class SoundBankSearchProcessor : public SearchProcessorBase
{
public:
    // "EventsReferencedInOperator": 0 in no bank, 1 in exactly one, 2 in more than one.
    static const GUID s_guidEventsReferencedInSoundBanks;
    // "ObjectReferenced": the GUID text of the object the bank must include.
    static const GUID s_guidSoundBanksReferencingObject;

    SoundBankSearchProcessor(const IPropertySet* in_pCriterion, const GUID& in_operation);

    // True for the two operations above only.
    static bool DoesSupportOperation(const GUID& in_operation);

    void Destroy() override;
    // For the event criterion: extracts the content of every bank of the project (events
    // only); a bank the service makes no extractor for counts as holding nothing.
    void InitExecute() override;
    // Releases the extracted contents.
    void TermExecute() override;
    // False for another operation or null; the processor holds the null platform again
    // afterwards.
    bool Match(const IZObject* in_pObject, const GUID& in_platform) const override;

    // False for an object that is not an event, or an operator other than 0, 1 and 2.
    bool EventReferencedInMatch(const IZObject* in_pObject) const;
    // False for an object that is not a bank, an empty or unknown "ObjectReferenced", or a bank
    // that does not include that object.
    bool SoundBanksReferencingMatch(const IZObject* in_pObject) const;

    const GUID& GetCurrentPlatform() const { return m_currentPlatform; }
    std::size_t GetExtractorCount() const { return m_extractors.size(); }

private:
    GUID m_operation;
    std::vector<CSmartPtr<ISoundBankExtractor>> m_extractors;
    mutable GUID m_currentPlatform{};
};
