// Creating, looking up and deleting many objects through the repository: the cost per
// operation of the object kernel's hottest paths.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/objectmodel/IZObject.h"
#include "core/repository/DataManager.h"
#include "core/repository/notify/CNotifyMgr.h"

namespace
{
constexpr int kObjects = 100000;

struct Kernel
{
    Kernel()
    {
        pNotify = CNotifyMgr::Create();
        pNotify->SetMainThreadTest([] { return true; });
        pRepository = DataManager::Create();
    }
    ~Kernel()
    {
        pRepository->Destroy();
        pNotify->Destroy();
    }
    CNotifyMgr* pNotify;
    IDataManager* pRepository;
};

void Populate(IDataManager& io_repository, std::vector<IZObject*>& out_objects)
{
    out_objects.reserve(kObjects);
    for (int i = 0; i < kObjects; ++i)
        out_objects.push_back(io_repository.CreateObject(ZObjectType_Sound, 0, GUID{}, 0));
}

void BM_CreateObjects(benchmark::State& io_state)
{
    for (auto _ : io_state)
    {
        io_state.PauseTiming();
        auto kernel = std::make_unique<Kernel>();
        std::vector<IZObject*> objects;
        io_state.ResumeTiming();
        Populate(*kernel->pRepository, objects);
        io_state.PauseTiming();
        for (IZObject* pObject : objects)
            pObject->Release();
        kernel.reset();
        io_state.ResumeTiming();
    }
    io_state.SetItemsProcessed(io_state.iterations() * kObjects);
}
BENCHMARK(BM_CreateObjects)->Unit(benchmark::kMillisecond);

void BM_LookUpObjects(benchmark::State& io_state)
{
    Kernel kernel;
    std::vector<IZObject*> objects;
    Populate(*kernel.pRepository, objects);
    for (auto _ : io_state)
    {
        for (IZObject* pObject : objects)
        {
            IZObject* pFound = kernel.pRepository->GetObject(pObject->GetGuid());
            benchmark::DoNotOptimize(kernel.pRepository->GetObjectByShortID(pObject->GetShortId(false)));
            pFound->Release();
        }
    }
    io_state.SetItemsProcessed(io_state.iterations() * kObjects);
    for (IZObject* pObject : objects)
        pObject->Release();
}
BENCHMARK(BM_LookUpObjects)->Unit(benchmark::kMillisecond);

void BM_DeleteObjects(benchmark::State& io_state)
{
    for (auto _ : io_state)
    {
        io_state.PauseTiming();
        auto kernel = std::make_unique<Kernel>();
        std::vector<IZObject*> objects;
        Populate(*kernel->pRepository, objects);
        io_state.ResumeTiming();
        for (IZObject* pObject : objects)
        {
            pObject->Delete();
            pObject->Release();
        }
        io_state.PauseTiming();
        kernel.reset();
        io_state.ResumeTiming();
    }
    io_state.SetItemsProcessed(io_state.iterations() * kObjects);
}
BENCHMARK(BM_DeleteObjects)->Unit(benchmark::kMillisecond);
} // namespace
