#pragma once
#include "base/strings/ROString.h"

// The base of every notification payload: the event name; payload classes add
// the event's fields.
class NotifyData
{
public:
    explicit NotifyData(const ROString& in_eventName) : m_eventName(in_eventName) {}
    virtual ~NotifyData() = default;

    ROString m_eventName;
};
