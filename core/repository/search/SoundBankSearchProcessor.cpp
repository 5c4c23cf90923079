#include "core/repository/search/SoundBankSearchProcessor.h"

#include "base/strings/GuidText.h"
#include "core/objectmodel/IZObject.h"
#include "core/repository/IDataManager.h"
#include "core/services/IServiceProvider.h"
#include "core/services/ISoundBankManager.h"
#include "core/services/ServiceIds.h"

const GUID SoundBankSearchProcessor::s_guidEventsReferencedInSoundBanks{
    0x22639280, 0x21AF, 0x464D, {0xA8, 0x85, 0x8D, 0xF1, 0x2A, 0x8E, 0x17, 0x1B}};
const GUID SoundBankSearchProcessor::s_guidSoundBanksReferencingObject{
    0x6CE17C88, 0xC693, 0x4A60, {0xBE, 0x13, 0x56, 0x5A, 0xF2, 0xE8, 0x35, 0xA9}};

namespace
{
// Filter flags of the two extractions: events alone, or events and structures.
constexpr std::uint32_t k_uEventContentFilter = 1;
constexpr std::uint32_t k_uIncludedObjectsFilter = 3;

CSmartPtr<ISoundBankExtractor> ExtractBank(IZObject* in_pBank, const GUID& in_platform, std::uint32_t in_filter)
{
    CSmartPtr<ISoundBankExtractor> extractor;
    if (ISoundBankManager* pBanks = za::FindService<ISoundBankManager>(ServiceId::SoundBankManager))
        extractor.Attach(pBanks->CreateSoundBankExtractor(in_pBank, in_platform));
    if (extractor)
        extractor->Extract(in_filter, 0, 0);
    return extractor;
}
} // namespace

SoundBankSearchProcessor::SoundBankSearchProcessor(const IPropertySet* in_pCriterion, const GUID& in_operation)
    : SearchProcessorBase(in_pCriterion), m_operation(in_operation)
{
}

bool SoundBankSearchProcessor::DoesSupportOperation(const GUID& in_operation)
{
    return in_operation == s_guidEventsReferencedInSoundBanks || in_operation == s_guidSoundBanksReferencingObject;
}

void SoundBankSearchProcessor::Destroy()
{
    delete this;
}

void SoundBankSearchProcessor::InitExecute()
{
    if (!(m_operation == s_guidEventsReferencedInSoundBanks))
        return;
    m_extractors.clear();
    IDataManager* pRepository = IDataManager::Get();
    if (!pRepository)
        return;
    std::vector<IZObject*> banks;
    pRepository->GetObjects(banks, false, ZObjectType_SoundBank, false, true, nullptr);
    for (IZObject* pBank : banks)
    {
        if (CSmartPtr<ISoundBankExtractor> extractor = ExtractBank(pBank, GUID{}, k_uEventContentFilter))
            m_extractors.push_back(std::move(extractor));
        pBank->Release();
    }
}

void SoundBankSearchProcessor::TermExecute()
{
    if (m_operation == s_guidEventsReferencedInSoundBanks)
        m_extractors.clear();
}

bool SoundBankSearchProcessor::Match(const IZObject* in_pObject, const GUID& in_platform) const
{
    m_currentPlatform = in_platform;
    bool bResult = false;
    if (m_operation == s_guidEventsReferencedInSoundBanks)
        bResult = EventReferencedInMatch(in_pObject);
    else if (m_operation == s_guidSoundBanksReferencingObject)
        bResult = SoundBanksReferencingMatch(in_pObject);
    m_currentPlatform = GUID{};
    return bResult;
}

bool SoundBankSearchProcessor::EventReferencedInMatch(const IZObject* in_pObject) const
{
    static const ROString s_operator("EventsReferencedInOperator");
    if (!in_pObject || in_pObject->GetType() != ZObjectType_Event)
        return false;
    za::Variant value;
    if (!ReadCriterion(m_currentPlatform, s_operator, za::VT_I2, value))
        return false;
    const std::int16_t op = value.m_value.i2;
    if (op < 0 || op > 2)
        return false;
    std::uint32_t uCount = 0;
    for (const CSmartPtr<ISoundBankExtractor>& extractor : m_extractors)
    {
        std::uint32_t entry = 0;
        if (extractor->FindObject(ISoundBankExtractor::ObjectMap_Events, in_pObject, entry) && ++uCount > 1 && op == 2)
            break;
    }
    return (op == 0 && uCount == 0) || (op == 1 && uCount == 1) || (op == 2 && uCount > 1);
}

bool SoundBankSearchProcessor::SoundBanksReferencingMatch(const IZObject* in_pObject) const
{
    static const ROString s_referenced("ObjectReferenced");
    if (!in_pObject || in_pObject->GetType() != ZObjectType_SoundBank)
        return false;
    za::Variant value;
    if (!ReadCriterion(m_currentPlatform, s_referenced, za::VT_BSTR, value) || !value.m_value.text ||
        !*value.m_value.text)
        return false;
    const GUID wanted = StringHelp::ConvertStringToDvGuid(za::BasicStringView<wchar_t>(value.m_value.text));
    IDataManager* pRepository = IDataManager::Get();
    // The null GUID is what a text that does not parse gives: it names no object.
    CSmartPtr<IZObject> referenced;
    if (pRepository && !(wanted == GUID{}))
        referenced.Attach(pRepository->GetObject(wanted));
    if (!referenced)
        return false;
    const CSmartPtr<ISoundBankExtractor> extractor =
        ExtractBank(const_cast<IZObject*>(in_pObject), m_currentPlatform, k_uIncludedObjectsFilter);
    if (!extractor)
        return false;
    for (std::uint32_t map = 0; map < ISoundBankExtractor::k_objectMapCount; ++map)
    {
        std::uint32_t entry = 0;
        if (extractor->FindObject(static_cast<ISoundBankExtractor::ObjectMap>(map), referenced.Get(), entry) && entry == 0)
            return true;
    }
    return false;
}
