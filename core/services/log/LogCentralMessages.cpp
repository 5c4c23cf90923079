#include "core/services/log/LogCentralMessages.h"

#include <mutex>

#include "base/strings/DisplayText.h"

namespace LogCentralMessages
{
namespace
{
Catalogue& MutableCatalogue()
{
    static Catalogue s_catalogue;
    return s_catalogue;
}

// Libraries that load later register from whatever thread loads them.
std::mutex& RegistrationLock()
{
    static std::mutex s_lock;
    return s_lock;
}
} // namespace

Definition::Definition(const ROString& in_id, ILogCentral::Severity in_eSeverity, const wchar_t* in_szText,
                       ILogCentral::Channel in_eChannel, bool in_bFlag)
    : m_id(in_id), m_eSeverity(in_eSeverity), m_text(StringHelp::Localize(in_szText)), m_eChannel(in_eChannel),
      m_bFlag(in_bFlag)
{
    std::lock_guard<std::mutex> guard(RegistrationLock());
    MutableCatalogue().emplace(m_id, this);
}

const Catalogue& GetMessages()
{
    return MutableCatalogue();
}

std::vector<const Definition*> GetMessages(ILogCentral::Channel in_eChannel)
{
    std::vector<const Definition*> result;
    for (const auto& entry : GetMessages())
        if (entry.second->m_eChannel == in_eChannel)
            result.push_back(entry.second);
    return result;
}

const Definition* Find(const ROString& in_id)
{
    const Catalogue& catalogue = GetMessages();
    auto it = catalogue.find(in_id);
    return it == catalogue.end() ? nullptr : it->second;
}

const ROString& None()
{
    static const ROString s_none("None");
    return s_none;
}
} // namespace LogCentralMessages
