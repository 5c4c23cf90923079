#include "pluginloader/loader/Registration.h"

#include <cstring>
#include <mutex>
#include <unordered_map>

#include "base/system/Library.h"

namespace za::Plugin
{
std::unique_ptr<RegistrationList> RegistrationList::g_legacyRegistration;

namespace
{
using RegisterFn = std::int32_t (*)(DV::PluginRegistration*);

// One record appended to the engine's chain. The copy lives here, so it
// stays valid while the engine holds it; m_pPrevious is its back link.
struct Entry
{
    std::uint64_t m_uReferences = 1;
    DV::PluginRegistration m_copy{};
    DV::PluginRegistration* m_pPrevious = nullptr;
};

// The one link to the engine, alive from the first registration object to
// the destruction of the last.
struct EngineLink
{
    void* m_hEngine = nullptr;
    RegisterFn m_pfnRegister = nullptr;
    DV::PluginRegistration** m_ppChain = nullptr;
    DV::PluginRegistration* m_pTail = nullptr;
    std::unordered_map<std::uint64_t, std::unique_ptr<Entry>> m_entries;
};

// Never destroyed: lists kept until exit unregister from static destructors.
std::recursive_mutex& RegistrationLock()
{
    static auto* s_pLock = new std::recursive_mutex;
    return *s_pLock;
}

std::uint32_t g_uUsers = 0;
EngineLink* g_pLink = nullptr;

void CreateLink()
{
    g_pLink = new EngineLink;
    g_pLink->m_entries.max_load_factor(1.0f);
    g_pLink->m_entries.rehash(8);
    g_pLink->m_hEngine = za::LoadLibraryW(za::Path(za::GetLibraryName(CStdStr<wchar_t>(L"ZorrinSoundEngine"))));
    g_pLink->m_pfnRegister = reinterpret_cast<RegisterFn>(
        za::priv::GetProcAddress(g_pLink->m_hEngine, "RegisterAddedZorrinPlugin"));
    if (g_pLink->m_pfnRegister != nullptr)
        g_pLink->m_ppChain =
            static_cast<DV::PluginRegistration**>(za::priv::GetProcAddress(g_pLink->m_hEngine, "g_pDVPluginList"));
}

// Takes the copy out of the engine's chain, relinking its neighbours.
void Unlink(Entry& io_entry)
{
    DV::PluginRegistration* pNext = io_entry.m_copy.m_pNext;
    DV::PluginRegistration* pPrevious = io_entry.m_pPrevious;
    if (pNext != nullptr)
    {
        // The successor is one of ours when the host appended it after this one.
        for (auto& item : g_pLink->m_entries)
        {
            if (&item.second->m_copy == pNext)
            {
                item.second->m_pPrevious = pPrevious;
                break;
            }
        }
    }
    else
    {
        g_pLink->m_pTail = pPrevious;
    }
    if (pPrevious != nullptr)
        pPrevious->m_pNext = pNext;
    else
        *g_pLink->m_ppChain = pNext;
    io_entry.m_copy.m_pNext = nullptr;
    io_entry.m_pPrevious = nullptr;
}

void Append(Entry& io_entry)
{
    if (g_pLink->m_pTail == nullptr)
    {
        DV::PluginRegistration* pLast = *g_pLink->m_ppChain;
        while (pLast != nullptr && pLast->m_pNext != nullptr)
            pLast = pLast->m_pNext;
        g_pLink->m_pTail = pLast;
    }
    if (g_pLink->m_pTail != nullptr)
        g_pLink->m_pTail->m_pNext = &io_entry.m_copy;
    else
        *g_pLink->m_ppChain = &io_entry.m_copy;
    io_entry.m_pPrevious = g_pLink->m_pTail;
    g_pLink->m_pTail = &io_entry.m_copy;
}
} // namespace

std::uint64_t Registration::KeyOf(std::uint32_t in_uType, std::uint32_t in_uCompanyID, std::uint32_t in_uPluginID)
{
    std::uint64_t uHash = 0xCBF29CE484222325ull;
    for (std::uint32_t uValue : {in_uType, in_uCompanyID, in_uPluginID})
    {
        for (int i = 0; i < 4; ++i)
        {
            uHash ^= static_cast<std::uint8_t>(uValue >> (8 * i));
            uHash *= 0x100000001B3ull;
        }
    }
    return uHash;
}

Registration::Registration(const DV::PluginRegistration& in_record)
    : m_uPluginID(in_record.m_uPluginID), m_uCompanyID(in_record.m_uCompanyID), m_uType(in_record.m_uType)
{
    std::lock_guard<std::recursive_mutex> guard(RegistrationLock());
    if (g_uUsers++ == 0 && g_pLink == nullptr)
        CreateLink();

    const std::uint64_t uKey = KeyOf(m_uType, m_uCompanyID, m_uPluginID);
    // A second registration of one identity is refused: its record may come
    // from another library, and the first library's code must not stay in
    // the engine after that library is gone (nor the reverse).
    if (g_pLink->m_entries.count(uKey) != 0 || g_pLink->m_ppChain == nullptr || g_pLink->m_pfnRegister == nullptr)
    {
        m_iState = State_Failed;
        return;
    }
    auto pEntry = std::make_unique<Entry>();
    std::memcpy(&pEntry->m_copy, &in_record, sizeof(DV::PluginRegistration));
    pEntry->m_copy.m_pNext = nullptr;
    Entry& entry = *pEntry;
    g_pLink->m_entries.emplace(uKey, std::move(pEntry));
    Append(entry);
    const std::int32_t iResult = g_pLink->m_pfnRegister(&entry.m_copy);
    if (iResult == DV::PluginRegistration_Refused)
    {
        Unlink(entry);
        g_pLink->m_entries.erase(uKey);
        m_iState = State_Failed;
        return;
    }
    m_iState = iResult;
}

Registration::~Registration()
{
    std::lock_guard<std::recursive_mutex> guard(RegistrationLock());
    if (m_iState != State_Failed && g_pLink != nullptr)
    {
        auto it = g_pLink->m_entries.find(KeyOf(m_uType, m_uCompanyID, m_uPluginID));
        if (it != g_pLink->m_entries.end() && --it->second->m_uReferences == 0)
        {
            Unlink(*it->second);
            g_pLink->m_entries.erase(it);
        }
    }
    if (g_uUsers > 0 && --g_uUsers == 0 && g_pLink != nullptr)
    {
        za::FreeLibrary(g_pLink->m_hEngine);
        delete g_pLink;
        g_pLink = nullptr;
    }
}

RegistrationList::RegistrationList(DV::PluginRegistration* in_pFirst, std::int32_t in_iLayoutVersion)
{
    const bool bCurrent = in_iLayoutVersion == 0 || in_iLayoutVersion == DV::k_iPluginRegistrationLayout;
    for (DV::PluginRegistration* pRecord = in_pFirst; pRecord != nullptr; pRecord = pRecord->m_pNext)
    {
        Node* pNode;
        if (bCurrent)
        {
            pNode = new Node(*pRecord);
        }
        else
        {
            // The older, 80-byte form: its tail moves to where the current
            // form keeps it; the fields it lacks are zero.
            const auto* pOld = reinterpret_cast<const std::uint8_t*>(pRecord);
            std::uint8_t converted[sizeof(DV::PluginRegistration)] = {};
            std::memcpy(converted, pOld, 72);
            std::memcpy(converted + 80, pOld + 40, 16);
            DV::PluginRegistration record;
            std::memcpy(&record, converted, sizeof(record));
            pNode = new Node(record);
        }
        pNode->m_pNext = m_pHead;
        m_pHead = pNode;
        const std::int32_t iState = pNode->m_registration.GetState();
        if (iState == Registration::State_Failed)
        {
            m_iState = State_Failed;
            break;
        }
        if (iState == State_Partial && m_iState == State_AllRegistered)
            m_iState = State_Partial;
    }
}

RegistrationList::~RegistrationList()
{
    while (m_pHead != nullptr)
    {
        Node* pNext = m_pHead->m_pNext;
        delete m_pHead;
        m_pHead = pNext;
    }
}

std::uint32_t RegistrationList::GetCount() const
{
    std::uint32_t uCount = 0;
    for (const Node* p = m_pHead; p != nullptr; p = p->m_pNext)
        ++uCount;
    return uCount;
}
} // namespace za::Plugin
