#pragma once
// The small views the conversion bridges hand to plug-ins: property views
// over the core's IReadOnlyProperties / IReadWriteProperties, and text sinks
// over the core's IWriteString, for both plug-in interfaces. None owns what
// it forwards to.
#include "pluginloader/conversion/ConversionContext.h"
#include "pluginloader/conversion/ConversionPluginInterfaces.h"

// Old interface, read only. A missing property leaves the output untouched.
class ReadOnlyPropertiesBridge : public DV::Zorrin::IReadOnlyProperties
{
public:
    explicit ReadOnlyPropertiesBridge(::IReadOnlyProperties& in_properties) : m_properties(in_properties) {}
    bool GetValue(const char16_t* in_pszName, DV::VARIANT& out_value) override;

private:
    ::IReadOnlyProperties& m_properties;
};

// Old interface, read and write. A missing property gives an empty output.
class ReadWritePropertiesBridge : public DV::Zorrin::IReadWriteProperties
{
public:
    explicit ReadWritePropertiesBridge(::IReadWriteProperties& in_properties) : m_properties(in_properties) {}
    bool GetValue(const char16_t* in_pszName, DV::VARIANT& out_value) override;
    bool SetValue(const char16_t* in_pszName, const DV::VARIANT& in_value) override;

private:
    ::IReadWriteProperties& m_properties;
};

// Container interface: UTF-8 names, DvVariant values. A missing property
// gives an empty output.
class ReadOnlyPropertiesNewBridge : public DV::Zorrin::Plugin::IReadOnlyProperties
{
public:
    explicit ReadOnlyPropertiesNewBridge(::IReadOnlyProperties& in_properties) : m_properties(in_properties) {}
    bool GetValue(const char* in_szName, DV::ZorrinAuthoringAPI::DvVariant& out_value) override;

private:
    ::IReadOnlyProperties& m_properties;
};

class ReadWritePropertiesNewBridge : public DV::Zorrin::Plugin::IReadWriteProperties
{
public:
    explicit ReadWritePropertiesNewBridge(::IReadWriteProperties& in_properties) : m_properties(in_properties) {}
    bool GetValue(const char* in_szName, DV::ZorrinAuthoringAPI::DvVariant& out_value) override;
    bool SetValue(const char* in_szName, const DV::ZorrinAuthoringAPI::DvVariant& in_value) override;

private:
    ::IReadWriteProperties& m_properties;
};

// An old plug-in's error texts into the core's sink; a null sink drops them.
class WriteStringBridge : public DV::Zorrin::IWriteString
{
public:
    explicit WriteStringBridge(::IWriteString* in_pSink) : m_pSink(in_pSink) {}
    void WriteString(const char16_t* in_pszText, std::int32_t in_iLength) override;

private:
    ::IWriteString* m_pSink;
};

// A container plug-in's UTF-8 error texts into the core's sink: decoded up to
// the terminator, then cut to in_iLength units (-1: all).
class WriteStringNewBridge : public DV::Zorrin::Plugin::IWriteString
{
public:
    explicit WriteStringNewBridge(::IWriteString* in_pSink) : m_pSink(in_pSink) {}
    void WriteString(const char* in_szText, std::int32_t in_iLength) override;

private:
    ::IWriteString* m_pSink;
};

namespace za::Plugin
{
// One object's property values for one platform as a core property view.
// TPropertySet is the core's property set (GetValue and SetValue by
// descriptor); TDescriptor its key, built from (platform, name).
template <typename TPropertySet, typename TDescriptor>
class PropertySetBridge : public ::IReadWriteProperties
{
public:
    PropertySetBridge(TPropertySet& in_propertySet, const DvPluginGuid& in_platform)
        : m_propertySet(in_propertySet), m_platform(in_platform)
    {
    }
    bool GetValue(const ROString& in_name, za::Variant& out_value) override
    {
        return m_propertySet.GetValue(TDescriptor(m_platform, in_name), out_value);
    }
    bool SetValue(const ROString& in_name, const za::Variant& in_value) override
    {
        return m_propertySet.SetValue(TDescriptor(m_platform, in_name), in_value);
    }

private:
    TPropertySet& m_propertySet;
    DvPluginGuid m_platform;
};
} // namespace za::Plugin
