// A UI support library for the registry tests: its MergeServices adds a
// graphical user-interface service served as both 110 and 154, and 102.
#include "core/services/ServiceProvider.h"

namespace
{
class GraphicalService final : public IServiceBase
{
public:
    bool Init() override
    {
        ++m_inits;
        return true;
    }
    bool Term() override { return true; }
    void Destroy() override;
    int m_inits = 0;
};

GraphicalService* g_pShared = nullptr;
int g_clipboardFormats = 0;

void GraphicalService::Destroy()
{
    if (g_pShared == this)
        g_pShared = nullptr;
    delete this;
}

class ClipboardFormatService final : public IServiceBase
{
public:
    ClipboardFormatService() { ++g_clipboardFormats; }
    bool Init() override { return true; }
    bool Term() override { return true; }
    void Destroy() override
    {
        --g_clipboardFormats;
        delete this;
    }
};
} // namespace

extern "C" __attribute__((visibility("default"))) void MergeServices(ServiceFactoryTable& io_factories)
{
    // One object for both ids, created on first call.
    ServiceFactory shared = []() -> IServiceBase* {
        if (!g_pShared)
            g_pShared = new GraphicalService();
        return g_pShared;
    };
    io_factories[110] = shared;
    io_factories[154] = shared;
    io_factories[102] = [] { return new ClipboardFormatService(); };
}

extern "C" __attribute__((visibility("default"))) int TestUiSharedInitCount()
{
    return g_pShared ? g_pShared->m_inits : -1;
}

extern "C" __attribute__((visibility("default"))) int TestUiClipboardFormatCount()
{
    return g_clipboardFormats;
}
