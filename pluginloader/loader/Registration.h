#pragma once
// Registrations of plug-in runtime parts with the sound engine. A
// registration appends a copy of the plug-in's record to the engine's chain
// and has the engine register it; destroying it takes the copy out again.
// The engine library (ZorrinSoundEngine) is loaded by name from the program's
// folder while any registration exists.
#include <cstdint>
#include <memory>

#include "platform/soundengine/PluginRegistration.h"

namespace za::Plugin
{
class Registration
{
public:
    enum State : std::int32_t
    {
        State_Registered = 1,
        // Nothing was registered and there is nothing to undo: the engine or
        // its exports are missing, the engine refused the record, or another
        // registration already holds the same (type, company, plug-in).
        State_Failed = 2,
    };

    // Registers a copy of the record (the record itself is not kept).
    explicit Registration(const DV::PluginRegistration& in_record);
    // Takes the copy out of the engine's chain unless the state is Failed.
    ~Registration();
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;

    // 1 registered, 2 failed; any other value is the engine's own answer for
    // a record it kept.
    std::int32_t GetState() const { return m_iState; }
    std::uint32_t GetPluginID() const { return m_uPluginID; }
    std::uint32_t GetCompanyID() const { return m_uCompanyID; }
    std::uint32_t GetType() const { return m_uType; }

    // The key of a (type, company, plug-in) identity: 64-bit FNV-1a of the
    // three values' little-endian bytes, in that order.
    static std::uint64_t KeyOf(std::uint32_t in_uType, std::uint32_t in_uCompanyID, std::uint32_t in_uPluginID);

private:
    std::uint32_t m_uPluginID;
    std::uint32_t m_uCompanyID;
    std::uint32_t m_uType;
    std::int32_t m_iState = State_Failed;
};
static_assert(sizeof(Registration) == 16);

// The registrations of a whole chain of records, the form in which
// old-interface libraries hand over their runtime parts.
class RegistrationList
{
public:
    enum State : std::int32_t
    {
        State_AllRegistered = 1,
        // A registration failed; the records after it were not attempted.
        State_Failed = 2,
        // A registration answered 3 while all before it were registered.
        State_Partial = 3,
    };

    // One registration per record from in_pFirst on. Records of a layout
    // version other than 0 and the current one are 80 bytes long and are
    // registered as converted copies. A null chain registers nothing.
    RegistrationList(DV::PluginRegistration* in_pFirst, std::int32_t in_iLayoutVersion);
    // Destroys every registration, newest first.
    ~RegistrationList();
    RegistrationList(const RegistrationList&) = delete;
    RegistrationList& operator=(const RegistrationList&) = delete;

    std::int32_t GetState() const { return m_iState; }
    // The number of registrations made (failed ones included).
    std::uint32_t GetCount() const;

    // The list an old-interface library's start-up code leaves here while it
    // is being loaded; the plug-in library file takes it over after the load.
    static std::unique_ptr<RegistrationList> g_legacyRegistration;

private:
    struct Node
    {
        Node* m_pNext;
        Registration m_registration;
        explicit Node(const DV::PluginRegistration& in_record) : m_pNext(nullptr), m_registration(in_record) {}
    };

    Node* m_pHead = nullptr;
    std::int32_t m_iState = State_AllRegistered;
};
} // namespace za::Plugin
