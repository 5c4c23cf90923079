#include "core/repository/undo/BusDuckingUndo.h"

#include "base/strings/DisplayText.h"
#include "core/objectmodel/MixinUndo.h"
#include "core/repository/IDataManager.h"

namespace
{
CStdStr<wchar_t> DuckingBusNameOf(const GUID& in_guid)
{
    // The lookup hands over a reference, given back here.
    CSmartPtr<IZObject> object;
    if (IDataManager* pData = IDataManager::Get())
        object.Attach(pData->GetObject(in_guid));
    return object ? object->GetName() : CStdStr<wchar_t>();
}
} // namespace

void BusDuckingUndo::RecordAddRemove(IZBus* in_pBus, const GUID& in_duckedBus, const DuckingParam& in_params,
                                     bool in_bAdding)
{
    MixinUndo::Record(new BusDuckingBusUndo_AddRemoveDuckingBus(in_pBus, in_duckedBus, in_params, in_bAdding));
}

void BusDuckingUndo::RecordSet(IZBus* in_pBus, const GUID& in_duckedBus, const DuckingParam& in_previous)
{
    auto* pEvent = new BusDuckingBusUndo_Set(in_pBus, in_duckedBus, in_previous);
    pEvent->SetName(StringHelp::Localize(L"Auto ducking bus parameter change"));
    MixinUndo::Record(pEvent);
}

BusDuckingBusUndo_AddRemoveDuckingBus::BusDuckingBusUndo_AddRemoveDuckingBus(IZBus* in_pBus, const GUID& in_duckedBus,
                                                                             const DuckingParam& in_params,
                                                                             bool in_bAdding)
    : BusDuckingUndo(in_pBus, in_duckedBus, CStdStr<wchar_t>()), m_params(in_params), m_bAdding(in_bAdding)
{
    const CStdStr<wchar_t> ducked = DuckingBusNameOf(in_duckedBus);
    const CStdStr<wchar_t> bus = in_pBus ? in_pBus->GetName() : CStdStr<wchar_t>();
    m_name.Format(in_bAdding ? L"Add auto ducking bus '%s' to '%s'" : L"Remove auto ducking bus %s to %s",
                  ducked.c_str(), bus.c_str());
}

bool BusDuckingBusUndo_AddRemoveDuckingBus::Apply(bool in_bAdd)
{
    const CSmartPtr<IZBus> bus = GetObjectW();
    if (!bus)
        return false;
    if (in_bAdd)
        bus->AddDuckedBus(m_duckedBus, m_params);
    else
        bus->RemoveDuckedBus(m_duckedBus);
    return true;
}

bool BusDuckingBusUndo_Set::Swap()
{
    const CSmartPtr<IZBus> bus = GetObjectW();
    DuckingParam current;
    if (!bus || !bus->GetDuckedBusInfo(m_duckedBus, current))
        return false;
    bus->SetDuckedBusInfo(m_duckedBus, m_params);
    m_params = current;
    return true;
}
