#include <gtest/gtest.h>

#include "common/PersistTestDoubles.h"
#include "core/objectmodel/IPersistableFactoryRegistry.h"
#include "core/objectmodel/ZObjectFactory.h"
#include "core/services/ServiceLibraries.h"
#include "persist/document/IPersistFileReader.h"
#include "persist/document/IPersistFileWriter.h"
#include "persist/service/IPersistService.h"

using namespace ptest;

namespace
{
// The service as the service registry makes it: through the library's export.
IPersistService* CreateThroughTheLibrary()
{
    static LibraryFunctionLoaderT<CreateServiceFunction> s_loader(ServiceLibraries::Persist(), "CreatePersistService");
    return dynamic_cast<IPersistService*>(
        ServiceLibraries::CreateFromLibrary(s_loader, ServiceLibraries::Persist(), "CreatePersistService"));
}

struct ServiceDeleter
{
    void operator()(IPersistService* in_pService) const { in_pService->Destroy(); }
};
using ServicePtr = std::unique_ptr<IPersistService, ServiceDeleter>;

class NullFactory : public IPersistableFactory
{
public:
    IZObject* CreatePersistable(const CStdStr<wchar_t>&, std::uint32_t) override { return nullptr; }
};
} // namespace

TEST(PersistService, InitPublishesTheRegistriesAndTermClearsThem)
{
    ServicePtr service(CreateThroughTheLibrary());
    ASSERT_TRUE(service);
    EXPECT_EQ(PersistRegistries::GetHandlerRegistry(), nullptr);
    EXPECT_EQ(PersistRegistries::GetFactoryRegistry(), nullptr);

    EXPECT_TRUE(service->Init());
    EXPECT_EQ(PersistRegistries::GetHandlerRegistry(), service->GetPersistHandlerRegistry());
    EXPECT_EQ(PersistRegistries::GetFactoryRegistry(), service->GetPersistableFactoryRegistry());

    // A plug-in's handler registered through the service is found by the documents.
    TestHandler curve("Curve");
    service->GetPersistHandlerRegistry()->RegisterHandler(&curve);
    EXPECT_EQ(PersistRegistries::GetHandlerRegistry()->FindHandler(ROString("Curve")), &curve);
    NullFactory factory;
    EXPECT_TRUE(service->GetPersistableFactoryRegistry()->RegisterFactory(L"Sound", &factory));

    EXPECT_TRUE(service->Term());
    EXPECT_EQ(PersistRegistries::GetHandlerRegistry(), nullptr);
    EXPECT_EQ(PersistRegistries::GetFactoryRegistry(), nullptr);
    EXPECT_EQ(service->GetPersistHandlerRegistry()->FindHandler(ROString("Curve")), nullptr);
    // The data manager unregisters its own factories.
    EXPECT_FALSE(service->GetPersistableFactoryRegistry()->RegisterFactory(L"Sound", &factory));
}

TEST(PersistService, HandsOutReadersAndWritersWithOneReference)
{
    zatest::TempDir dir;
    ServicePtr service(CreateThroughTheLibrary());
    ASSERT_TRUE(service);
    service->Init();
    IPersistFileWriter* pWriter = service->CreateWriter(WinText(dir.Sub("Game.zwu")));
    IPersistFileReader* pReader = service->CreateReader(WinText(dir.Sub("Game.zwu")));
    ASSERT_TRUE(pWriter && pReader);
    EXPECT_TRUE(FolderEntries(dir.Native()).empty());
    DocumentInfo info;
    info.Type = Persist::DocumentType_WorkUnit;
    EXPECT_EQ(pWriter->Open(info, false), PersistResult::Ok);
    EXPECT_EQ(pWriter->Write({}), PersistResult::Ok);
    EXPECT_EQ(pWriter->Close(), 1);
    EXPECT_EQ(pWriter->Release(), 0u);
    EXPECT_EQ(pReader->Open(), PersistResult::Ok);
    EXPECT_EQ(pReader->GetDocumentInfo()->Type, Persist::DocumentType_WorkUnit);
    EXPECT_EQ(pReader->Release(), 0u);
    service->Term();
}
