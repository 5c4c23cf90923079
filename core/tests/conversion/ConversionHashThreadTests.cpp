// The settings hash asked from worker threads while the main thread edits the settings: the
// values are read on the main thread, and a hash read before an invalidation is never kept
// after it. Meant to run under ThreadSanitizer as well.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "ConversionTestSupport.h"
#include "base/system/Sync.h"
#include "core/services/IUiHost.h"

using namespace convtest;

namespace
{
// A main-thread loop: work handed over by other threads runs when the main thread pumps.
class MainLoopHost : public ktest::TestService, public IUiHost
{
public:
    int MessageBoxEx(const CStdStr<wchar_t>&, const CStdStr<wchar_t>&, std::uint32_t, std::uintptr_t) override
    {
        return 1;
    }
    bool RunOnMainThread(void (*in_pFunction)(void*), void* in_pArgument, bool in_bWait) override
    {
        if (IsMainThread())
        {
            in_pFunction(in_pArgument);
            return true;
        }
        std::unique_lock<std::mutex> lock(m_lock);
        const std::uint64_t ticket = ++m_queued;
        m_jobs.emplace_back([in_pFunction, in_pArgument] { in_pFunction(in_pArgument); });
        m_ready.notify_all();
        if (in_bWait)
            m_ready.wait(lock, [&] { return m_ran >= ticket; });
        return true;
    }
    // Runs the work handed over so far; false when there was none.
    bool Pump()
    {
        std::unique_lock<std::mutex> lock(m_lock);
        if (m_jobs.empty())
            return false;
        while (!m_jobs.empty())
        {
            std::function<void()> job = std::move(m_jobs.front());
            m_jobs.pop_front();
            lock.unlock();
            job();
            lock.lock();
            ++m_ran;
        }
        m_ready.notify_all();
        return true;
    }

private:
    std::mutex m_lock;
    std::condition_variable m_ready;
    std::deque<std::function<void()>> m_jobs;
    std::uint64_t m_queued = 0;
    std::uint64_t m_ran = 0;
};

class ConversionHashThreads : public ConversionFixture
{
protected:
    ConversionHashThreads()
    {
        SaveMainThread();
        m_env.m_services.Serve(ServiceId::UiHost, &m_host);
    }
    ~ConversionHashThreads() override { m_env.m_services.Serve(ServiceId::UiHost, &m_env.m_host); }

    MainLoopHost m_host;
};
} // namespace

TEST_F(ConversionHashThreads, WorkersGetHashesWhileTheMainThreadEditsAndNoStaleHashIsKept)
{
    CSmartPtr<ZConversion> conversion = NewConversion();
    conversion->SetConversionPluginID(kMac, &kVorbis);
    ZConversion* pConversion = conversion.Get();
    constexpr int kWorkers = 3;
    std::atomic<int> finished{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w)
        workers.emplace_back([pConversion, &finished, w] {
            for (int i = 0; i < 300; ++i)
            {
                std::uint32_t hash = 0;
                pConversion->GetSettingsHash((i + w) % 2 ? kPc : kMac, &hash, nullptr);
            }
            finished.fetch_add(1);
        });
    std::int32_t value = 0;
    IZConversionPlugin* pVorbis = conversion->GetConversionPlugin(kMac).Get();
    while (finished.load() < kWorkers)
    {
        m_host.Pump();
        ++value;
        SetInt(*conversion, kPc, "Channels", value % 8);
        SetInt(*pVorbis, kMac, "Quality", value % 10);
    }
    for (std::thread& worker : workers)
        worker.join();
    m_host.Pump();

    // What the cache holds is what the values give now.
    const std::uint32_t pc = Hash(*conversion, kPc), mac = Hash(*conversion, kMac);
    conversion->NotifySettingChanged(GUID{}, ROString());
    EXPECT_EQ(Hash(*conversion, kPc), pc);
    EXPECT_EQ(Hash(*conversion, kMac), mac);
}
