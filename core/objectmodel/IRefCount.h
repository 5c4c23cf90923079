#pragma once
// Shared ownership of data-model objects and of the descriptions they point to: objects pass
// between libraries, so the count lives in the object and the library that drops the last
// reference destroys it through the virtual destructor.
#include <cstdint>

class IRefCount
{
public:
    // Both return the count after the change; Release destroys the object when it reaches 0.
    virtual std::uint32_t AddRef() = 0;
    virtual std::uint32_t Release() = 0;

protected:
    virtual ~IRefCount() = default;
};
