#pragma once
// The persistence service's registry of object factories, by type name (the element name under
// which an object is persisted). The registry does not own the factories.
#include <cstdint>

#include "base/strings/StdStr.h"

class IPersistable;
class IPersistableFactory;

class IPersistableFactoryRegistry
{
public:
    // False when the name has a factory already: the first one stays.
    virtual bool RegisterFactory(const CStdStr<wchar_t>& in_typeName, IPersistableFactory* in_pFactory) = 0;
    // Removes the name's entry, if any.
    virtual void UnregisterFactory(const CStdStr<wchar_t>& in_typeName) = 0;
    // A new object with one reference for the caller, made by the name's factory; null when no
    // factory is registered for the name or the factory knows no such type.
    virtual IPersistable* CreatePersistable(const CStdStr<wchar_t>& in_typeName, std::uint32_t in_flags) = 0;

protected:
    virtual ~IPersistableFactoryRegistry() = default;
};
