#pragma once
// The persistence service (service 123) as the repository reaches it: the factory registry
// through which documents create objects by element name.
#include <cstdint>

#include "base/strings/StdStr.h"

class IPersistableFactory;

// Element name -> factory.
class IPersistableFactoryRegistry
{
public:
    virtual ~IPersistableFactoryRegistry() = default;
    // False when the name is registered already (it keeps its first factory).
    virtual bool Register(const CStdStr<wchar_t>& in_elementName, IPersistableFactory* in_pFactory) = 0;
    virtual void Unregister(const CStdStr<wchar_t>& in_elementName) = 0;
};

class IPersistService
{
public:
    virtual IPersistableFactoryRegistry* GetFactoryRegistry() = 0;

protected:
    ~IPersistService() = default;
};
