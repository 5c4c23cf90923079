#pragma once
#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

#include "base/strings/DvGuid.h"
#include "base/strings/ROString.h"
#include "base/strings/StdStr.h"
#include "core/services/IServiceBase.h"

// The central log (service 138): per channel the entries of long jobs and
// loaders, their counts per severity and message id, and the ids dropped by
// the ignore lists or the per-id limit.
class ILogCentral : public IServiceBase
{
public:
    enum Severity : std::int32_t
    {
        FromCatalogue = -2, // argument only: the catalogue's severity or the project's override
        Success = -1,
        Message = 0,
        Warning = 1,
        Error = 2,
        FatalError = 3,
    };

    enum Channel : std::int32_t
    {
        FromSession = -2, // argument only: the channel of the outermost open session
        NoChannel = -1,
        SoundBankGeneration = 0,
        Conversion = 1,
        CopyPlatformSettings = 2,
        Zaapi = 3,
        General = 4,
        ProjectLoad = 5,
        Import = 6,
        ChannelCount = 7,
    };

    // A reference-counted argument of an entry (for example an object).
    class IParameter
    {
    public:
        virtual void AddRef() = 0;
        virtual void Release() = 0;
        // Its text; an object parameter gives the object's current or last known name.
        virtual CStdStr<wchar_t> GetString() const = 0;

    protected:
        virtual ~IParameter() = default;
    };

    // Holds one reference to a parameter.
    class ParameterPtr
    {
    public:
        ParameterPtr() = default;
        // Takes a new reference.
        ParameterPtr(IParameter* in_p) : m_p(in_p)
        {
            if (m_p)
                m_p->AddRef();
        }
        ParameterPtr(const ParameterPtr& in_other) : ParameterPtr(in_other.m_p) {}
        ParameterPtr(ParameterPtr&& io_other) noexcept : m_p(std::exchange(io_other.m_p, nullptr)) {}
        ParameterPtr& operator=(ParameterPtr in_other) noexcept
        {
            std::swap(m_p, in_other.m_p);
            return *this;
        }
        ~ParameterPtr()
        {
            if (m_p)
                m_p->Release();
        }
        IParameter* operator->() const { return m_p; }
        IParameter* Get() const { return m_p; }
        explicit operator bool() const { return m_p != nullptr; }

    private:
        IParameter* m_p = nullptr;
    };

    // One entry. Copies share the parameters (one more reference each).
    struct Item
    {
        std::int64_t time = 0; // seconds since 1970 UTC, when appended
        Severity severity = Message;
        ROString messageId;
        CStdStr<wchar_t> message;
        DV::ZorrinAuthoringAPI::DvGuid platform{};
        std::vector<ParameterPtr> parameters;
    };

    struct SeverityCounts
    {
        std::uint32_t messages = 0;
        std::uint32_t warnings = 0;
        std::uint32_t errors = 0;
        std::uint32_t fatalErrors = 0;
    };

    using Lock = std::recursive_mutex;

    virtual void BeginSession(Channel in_eChannel) = 0;
    // Ends the innermost session; the end of the outermost adds the summary
    // entries. Nothing without an open session.
    virtual void EndSession() = 0;
    // The outermost session's channel, or NoChannel.
    virtual Channel GetSessionChannel() const = 0;

    // Appends an empty entry and returns it with the log's lock held, to be
    // filled by the caller and handed to EndItem on the same thread. Null
    // (lock not held, EndItem must not be called) when the entry is dropped:
    // no session for FromSession, a channel outside 0 to 6, an ignored id, or
    // the per-id limit exceeded. The entry stays valid until EndItem, whatever
    // the caller logs meanwhile.
    virtual Item* BeginItem(const ROString& in_id, Severity in_eSeverity, Channel in_eChannel) = 0;
    // Publishes the entry that BeginItem returned and releases the lock.
    virtual void EndItem(Item* in_pItem, Channel in_eChannel) = 0;

    // The channel's entries with the lock held until UnlockItems; null for a
    // channel outside 0 to 6 (lock not held).
    virtual const std::vector<Item>* LockItems(Channel in_eChannel) = 0;
    virtual void UnlockItems(Channel in_eChannel) = 0;
    // Destroys the channel's entries and resets its counts.
    virtual void Clear(Channel in_eChannel) = 0;
    virtual bool HasItems(Channel in_eChannel) = 0;
    // The highest of the four severities counted; Success (-1) when none.
    virtual Severity GetHighestSeverity(Channel in_eChannel) = 0;
    virtual void GetSeverityCounts(Channel in_eChannel, SeverityCounts& out_counts) = 0;
    virtual void DisableConsoleOutput(Channel in_eChannel) = 0;
    virtual void EnableConsoleOutput(Channel in_eChannel) = 0;
    // "Unkown Severity" for values other than 0 to 3.
    virtual CStdStr<wchar_t> GetSeverityName(Severity in_eSeverity) const = 0;
    // "Unkown channel" for values other than 0 to 6.
    virtual CStdStr<wchar_t> GetChannelName(Channel in_eChannel) const = 0;
    virtual CStdStr<wchar_t> GetChannelDisplayName(Channel in_eChannel) const = 0;
    // The catalogue's severity of the id; Message when it has none.
    virtual Severity GetDefaultSeverity(const ROString& in_id) const = 0;
    // The lock of every operation above, for readers that span several calls.
    virtual Lock& GetLock() = 0;
    virtual bool IsConsoleMode() const = 0;
    virtual ~ILogCentral() = default;
    // Posts "LogCentralChanged" for each channel.
    virtual void NotifyAllChannelsChanged() = 0;

    // The program's central log; null while none exists.
    static ILogCentral* m_pInstance;
};
