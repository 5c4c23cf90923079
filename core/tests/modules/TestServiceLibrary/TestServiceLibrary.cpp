// A service library for the registry tests: one export that creates a
// service, one that answers null. Counts calls so tests can see them.
#include "core/services/IServiceBase.h"

namespace
{
int g_created = 0;
int g_alive = 0;

class LibraryService : public IServiceBase
{
public:
    LibraryService() { ++g_alive; }
    bool Init() override { return true; }
    bool Term() override { return true; }
    void Destroy() override
    {
        --g_alive;
        delete this;
    }

private:
    virtual ~LibraryService() = default;
};
} // namespace

extern "C" __attribute__((visibility("default"))) IServiceBase* CreateTestService()
{
    ++g_created;
    return new LibraryService();
}

extern "C" __attribute__((visibility("default"))) IServiceBase* CreateNullService()
{
    return nullptr;
}

extern "C" __attribute__((visibility("default"))) int TestServiceAliveCount()
{
    return g_alive;
}
