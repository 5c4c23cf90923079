#pragma once
// An object argument of a central-log entry: a tracked reference, so the entry names the object
// as it is called now, and keeps its last name once it is deleted.
#include <atomic>

#include "core/objectmodel/IObjectReference.h"
#include "core/objectmodel/IZObject.h"
#include "core/services/log/ILogCentral.h"

class LogZObjectParameter : public ILogCentral::IParameter
{
public:
    // Registers a log-parameter reference to the object with the repository's reference manager;
    // a null object gives a parameter without a reference. Created with one reference.
    explicit LogZObjectParameter(IZObject* in_pObject);

    void AddRef() override { m_refCount.fetch_add(1); }
    void Release() override;
    // The referenced object's current (or last known) name; empty without a reference.
    CStdStr<wchar_t> GetString() const override;

    // The reference; null without an object.
    IObjectReference* GetReference() const { return m_reference.Get(); }

protected:
    ~LogZObjectParameter() override = default;

private:
    CSmartPtr<IObjectReference> m_reference;
    std::atomic<int> m_refCount{1};
};
