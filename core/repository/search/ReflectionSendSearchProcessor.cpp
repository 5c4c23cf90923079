#include "core/repository/search/ReflectionSendSearchProcessor.h"

#include "base/strings/GuidText.h"
#include "core/objectmodel/IZObject.h"

const GUID ReflectionSendSearchProcessor::s_guidReflectionAuxBus{
    0x8AAC124B, 0xD344, 0x4300, {0xA1, 0xBA, 0xE7, 0xD5, 0x2F, 0x9A, 0x6D, 0xC6}};

ReflectionSendSearchProcessor::ReflectionSendSearchProcessor(const IPropertySet* in_pCriterion,
                                                             const GUID& in_operation)
    : SearchProcessorBase(in_pCriterion), m_operation(in_operation)
{
}

bool ReflectionSendSearchProcessor::DoesSupportOperation(const GUID& in_operation)
{
    return in_operation == s_guidReflectionAuxBus;
}

void ReflectionSendSearchProcessor::Destroy()
{
    delete this;
}

bool ReflectionSendSearchProcessor::Match(const IZObject* in_pObject, const GUID& in_platform) const
{
    m_currentPlatform = in_platform;
    const bool bResult = m_operation == s_guidReflectionAuxBus && ReflectionAuxBusMatch(in_pObject);
    m_currentPlatform = GUID{};
    return bResult;
}

bool ReflectionSendSearchProcessor::ReflectionAuxBusMatch(const IZObject* in_pObject) const
{
    static const ROString s_send("ReflectionsAuxSend");
    static const ROString s_override("OverrideEarlyReflections");
    static const ROString s_outputBus("OutputBus");
    if (!in_pObject || !in_pObject->IsPropertyDeclared(s_send))
        return false;
    if (in_pObject->IsPropertyDeclared(s_override) &&
        in_pObject->GetSourceOfOverride(PropertyDescriptor(m_currentPlatform, s_override)) != in_pObject)
        return false;
    CSmartPtr<IObjectReference> send;
    in_pObject->GetReference(send, PropertyDescriptor(m_currentPlatform, s_send));
    za::Variant bus;
    if (!m_pCriterion || !send || !m_pCriterion->GetValue(PropertyDescriptor(m_currentPlatform, s_outputBus), bus) ||
        bus.m_vt != za::VT_BSTR || !bus.m_value.text || !*bus.m_value.text)
        return false;
    const GUID wanted = StringHelp::ConvertStringToDvGuid(za::BasicStringView<wchar_t>(bus.m_value.text));
    return !(wanted == GUID{}) && wanted == send->GetTargetGuid();
}
