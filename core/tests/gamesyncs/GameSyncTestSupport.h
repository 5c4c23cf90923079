#pragma once
// A kernel fixture for the game-sync objects: the game parameter's declarations, a real undo
// manager, the project's current platform, user preferences, a global "LockUIUpdate" counter
// and a control-input client that refers to an input by a named reference.
#include "common/KernelTestDoubles.h"
#include "common/LogTestDoubles.h"
#include "common/MixinTestClasses.h"
#include "core/editing/gameparams/RTPCManager.h"
#include "core/objects/modulators/IZControlInput.h"
#include "core/repository/undo/UndoMgr.h"
#include "core/services/globals/GlobalNames.h"

namespace gstest
{
struct RangeCall
{
    double oldMin, oldMax, newMin, newMax;
    int mode;
    bool operator==(const RangeCall&) const = default;
};

// A bound object, as a parameter control is: it refers to its input by "ControlInput".
class Client final : public ZObjectBase<IZObject, 0>, public IControlInputClient
{
public:
    Client() : ZObjectBase<IZObject, 0>(&mtest::ClassIdOf<ZObjectType_RTPC>(), 0) {}
    ZObjectType GetType() const override { return ZObjectType_RTPC; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_None; }
    CStdStr<wchar_t> GetTypeName() const override { return L"RTPC"; }
    GUID GetControlInputID() const override
    {
        CSmartPtr<IObjectReference> ref;
        GetReference(ref, PropertyDescriptor(GUID{}, ROString("ControlInput")));
        return ref ? ref->GetTargetGuid() : GUID{};
    }
    void OnControlInputRangeChanged(const double* in_pOldMin, const double* in_pOldMax, const double* in_pNewMin,
                                    const double* in_pNewMax, int in_mode) override
    {
        m_calls.push_back({*in_pOldMin, *in_pOldMax, *in_pNewMin, *in_pNewMax, in_mode});
    }
    std::vector<RangeCall> m_calls;
};

using Project = ktest::ProjectManagerDouble;

class GameSyncFixture : public ktest::KernelFixture
{
protected:
    GameSyncFixture()
    {
        const std::uint32_t gameParameter = mtest::ClassIdOf<ZObjectType_GameParameter>();
        for (const char* element : {
                 R"(<Property Name="Min" Type="Real64"><DefaultValue>0</DefaultValue></Property>)",
                 R"(<Property Name="Max" Type="Real64"><DefaultValue>100</DefaultValue></Property>)",
                 R"(<Property Name="InitialValue" Type="Real64"><DefaultValue>50</DefaultValue></Property>)",
                 R"(<Property Name="BindToBuiltInParam" Type="int32"><DefaultValue>0</DefaultValue></Property>)",
                 R"(<Property Name="RTPCRamping" Type="int32"><DefaultValue>0</DefaultValue></Property>)",
                 R"(<Property Name="SlewRateUp" Type="Real64"><DefaultValue>0</DefaultValue></Property>)"})
            m_classes.Declare(gameParameter, element);
        m_classes.Declare(mtest::ClassIdOf<ZObjectType_RTPC>(), R"(<Reference Name="ControlInput"/>)");
        UndoMgr::Hooks hooks;
        hooks.tickCount = [this] { return m_uNow += 1000; };
        m_pUndo = new UndoMgr(hooks);
        m_pManager = RTPCManager::Create();
        m_pManager->Init();
        m_env.m_services.Serve(ServiceId::RTPCManager, m_pManager);
    }
    ~GameSyncFixture() override
    {
        m_pManager->Term();
        m_pManager->Destroy();
        m_pUndo->Destroy();
    }

    // A client registered in the repository, referring to the input.
    CSmartPtr<Client> Bind(IZObject* in_pInput)
    {
        CSmartPtr<Client> client;
        client.Attach(new Client());
        client->SetGuid(za::CreateGuid());
        m_pRepository->RegisterObject(client.Get());
        client->PushStateFlags(IPropertySet::State_UndoOff);
        static_cast<IZObject*>(client.Get())->SetReference(PropertyDescriptor(GUID{}, ROString("ControlInput")), in_pInput->GetGuid(),
                             in_pInput->GetName());
        client->PopStateFlags(IPropertySet::State_UndoOff);
        return client;
    }

    mtest::TestClasses m_classes;
    Project m_project;
    zatest::FakeUserPreferences m_prefs;
    ktest::UiLockCounter m_lock;
    std::uint32_t m_uNow = 5000;
    UndoMgr* m_pUndo = nullptr;
    RTPCManager* m_pManager = nullptr;
};

inline double Real(za::Variant in_value)
{
    za::VariantChangeType(in_value, za::VT_R8);
    return in_value.m_value.r8;
}
} // namespace gstest
