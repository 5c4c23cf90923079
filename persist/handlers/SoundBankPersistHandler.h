#pragma once
// "SoundBank": the common object form, then what the bank includes ("ObjectInclusionList", each
// inclusion with its content filter and origin), the objects it excludes ("ObjectExclusionList")
// and the game syncs it excludes ("GameSyncExclusionList"). The three lists are always written.
#include "persist/handlers/ObjectPersistHandler.h"

class SoundBankPersistHandler final : public ObjectPersistHandler
{
public:
    const char* GetElementName() const override { return "SoundBank"; }
    // "Comment", "PropertyList", "ObjectInclusionList", "ObjectExclusionList",
    // "GameSyncExclusionList".
    void GetChildElementNames(std::vector<CStdStr<wchar_t>>& io_names) override;
    // The three lists: each "ObjectRef" ("GameSyncRef") is added to the bank; the list ends at
    // the first element of another name or at the end of the document (Consumed). An "Origin"
    // other than "Manual" or "Definition" keeps the origin of the list's previous entry (Manual
    // for the first); "Filter" takes its leading digits (0 without). InvalidObject for no sound
    // bank. Other elements as the object handler reads them.
    PersistResult LoadChildElement(IPersistable* in_pObject, IZorrinDocumentReader* in_pReader) override;
    // The three lists in the bank's order, empty elements when they hold nothing (Consumed;
    // InvalidObject for no sound bank). Other names as the object handler writes them.
    PersistResult SaveChildElement(const CStdStr<wchar_t>& in_childName, IPersistable* in_pObject,
                                   IZorrinDocumentWriter* in_pWriter) override;

private:
    ~SoundBankPersistHandler() override = default;
};
