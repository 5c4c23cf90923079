#pragma once
#include <map>
#include <vector>

#include "base/strings/ROString.h"
#include "base/strings/StdStr.h"
#include "core/services/log/ILogCentral.h"

// The process-wide catalogue of log message definitions.
namespace LogCentralMessages
{
// One message definition. Constructing one registers it in the catalogue
// unless the catalogue already holds its id (the first registration wins; a
// later one stays a valid object outside the catalogue). Definitions are
// static objects that live until their library unloads.
class Definition
{
public:
    Definition(const ROString& in_id, ILogCentral::Severity in_eSeverity, const wchar_t* in_szText,
               ILogCentral::Channel in_eChannel, bool in_bFlag);
    // Copies and moves do not touch the catalogue.
    Definition(const Definition&) = default;
    Definition(Definition&&) = default;
    Definition& operator=(const Definition&) = default;
    Definition& operator=(Definition&&) = default;
    ~Definition() = default;

    operator const ROString&() const { return m_id; }

    ROString m_id;
    ILogCentral::Severity m_eSeverity;
    CStdStr<wchar_t> m_text;       // localised
    ILogCentral::Channel m_eChannel; // NoChannel: logged into the current session's channel
    bool m_bFlag;
};

using Catalogue = std::map<ROString, const Definition*, ROStringLess>;

// The catalogue, created on first use. Registration happens during library
// start; afterwards it is only read, from any thread.
const Catalogue& GetMessages();
// The registered definitions of the channel (NoChannel: those without a fixed
// channel), in catalogue order.
std::vector<const Definition*> GetMessages(ILogCentral::Channel in_eChannel);
// The definition of the id; null when none is registered.
const Definition* Find(const ROString& in_id);
// The id "None", logged for messages that have no id of their own.
const ROString& None();
} // namespace LogCentralMessages
