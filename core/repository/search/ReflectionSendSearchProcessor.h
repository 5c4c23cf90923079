#pragma once
// The search criterion for objects whose early-reflections auxiliary send ("ReflectionsAuxSend")
// goes to the bus that the criterion's "OutputBus" names (a GUID in text form). An object that
// inherits its early-reflections settings never matches: only the object they come from does.
#include "core/query/SearchProcessorBase.h"

class IZObject;

class ReflectionSendSearchProcessor : public SearchProcessorBase
{
public:
    static const GUID s_guidReflectionAuxBus;

    ReflectionSendSearchProcessor(const IPropertySet* in_pCriterion, const GUID& in_operation);
    ReflectionSendSearchProcessor(const ReflectionSendSearchProcessor&) = default;
    ReflectionSendSearchProcessor& operator=(const ReflectionSendSearchProcessor&) = default;

    // True for s_guidReflectionAuxBus only.
    static bool DoesSupportOperation(const GUID& in_operation);

    void Destroy() override;
    // False for an operation other than s_guidReflectionAuxBus; the processor holds the null
    // platform again afterwards.
    bool Match(const IZObject* in_pObject, const GUID& in_platform) const override;
    // On the current platform; false for null, an object without the send, an object whose
    // early-reflections settings come from elsewhere, an empty "OutputBus" or a send elsewhere.
    bool ReflectionAuxBusMatch(const IZObject* in_pObject) const;

    const GUID& GetCurrentPlatform() const { return m_currentPlatform; }

private:
    GUID m_operation;
    mutable GUID m_currentPlatform{};
};
