// The audio file source's markers: the file's own, detected ones, or edited ones kept as inner
// "Marker" objects of the list "Markers", and the marker mode that chooses among them.
#include <algorithm>

#include "base/data/VariantOperations.h"
#include "base/strings/DisplayText.h"
#include "core/objectmodel/MixinUndo.h"
#include "core/objectmodel/ZObjNotify.h"
#include "core/objects/media/AudioSourceNotify.h"
#include "core/objects/media/ZAudioSource.h"
#include "core/project/IProjectManager.h"
#include "core/repository/notify/INotifyMgr.h"
#include "core/repository/undo/AutoComplexUndo.h"
#include "core/services/constants/PropNames.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

namespace
{
const ROString& MarkerListName()
{
    static const ROString s_name("Markers");
    return s_name;
}

const ROString& MarkerTimeName()
{
    static const ROString s_name("Time");
    return s_name;
}

const ROString& MarkerLabelName()
{
    static const ROString s_name("Label");
    return s_name;
}

GUID MarkerCurrentPlatform()
{
    return IProjectManager::m_pInstance ? IProjectManager::m_pInstance->CurrentPlatformGUID() : GUID{};
}

// A group of the given name, open while undo is recorded for the object.
class MarkerUndoGroup
{
public:
    MarkerUndoGroup(const IZObject& in_object, const wchar_t* in_pszName) : m_group(StringHelp::Localize(in_pszName).c_str())
    {
        if (in_object.IsUndoEnabled())
            m_group.Open(nullptr);
    }

private:
    AutoComplexUndo m_group;
};

void SortMarkers(IAudioSource::Markers& io_markers)
{
    std::stable_sort(io_markers.begin(), io_markers.end(),
                     [](const IAudioSource::Marker& a, const IAudioSource::Marker& b) { return a.m_time < b.m_time; });
}
} // namespace

IZObject* ZAudioSource::GetMarkerObject(std::uint32_t in_uIndex) const
{
    return dynamic_cast<IZObject*>(const_cast<ZAudioSource*>(this)->GetObject(MarkerListName(), in_uIndex));
}

IAudioSource::Markers ZAudioSource::GetMarkers()
{
    const GUID platform = MarkerCurrentPlatform();
    if (GetMarkerMode(platform) != 2)
    {
        RefreshFileInformation();
        return m_fileMarkers;
    }
    Markers markers;
    for (std::uint32_t i = 0, count = CountObjects(MarkerListName()); i < count; ++i)
    {
        const IZObject* pMarker = GetMarkerObject(i);
        if (!pMarker)
            continue;
        Marker marker;
        za::Variant time;
        za::Variant label;
        if (pMarker->GetValue(PropertyDescriptor(platform, MarkerTimeName()), time) &&
            za::VariantChangeType(time, za::VT_R8))
            marker.m_time = time.m_value.r8;
        if (pMarker->GetValue(PropertyDescriptor(platform, MarkerLabelName()), label) && label.m_vt == za::VT_BSTR)
            marker.m_label = label.Text();
        markers.push_back(marker);
    }
    SortMarkers(markers);
    return markers;
}

int ZAudioSource::GetMarkerCount()
{
    if (GetMarkerMode(MarkerCurrentPlatform()) == 2)
        return static_cast<int>(CountObjects(MarkerListName()));
    RefreshFileInformation();
    return static_cast<int>(m_fileMarkers.size());
}

void ZAudioSource::InsertMarker(std::uint32_t in_uIndex, double in_time)
{
    InsertMarkerWithLabel(in_uIndex, in_time, CStdStr<wchar_t>());
}

void ZAudioSource::InsertMarkerWithLabel(std::uint32_t in_uIndex, double in_time, const CStdStr<wchar_t>& in_label)
{
    const CSmartPtr<IZObject> hold(this);
    MarkerUndoGroup group(*this, L"Insert Marker");
    IPluginHostPropertySet* pSet = CreateObject(ROString("Marker"));
    auto* pMarker = dynamic_cast<IZObject*>(pSet);
    if (!pMarker)
        return;
    // Set before the marker joins the list, so that its owner hears of no edit.
    const GUID platform = MarkerCurrentPlatform();
    pMarker->SetValue(PropertyDescriptor(platform, MarkerTimeName()), za::Variant(in_time));
    pMarker->SetValue(PropertyDescriptor(platform, MarkerLabelName()), za::Variant(in_label.c_str()));
    InsertObjectAt(MarkerListName(), in_uIndex, pSet);
}

void ZAudioSource::RemoveMarker(std::uint32_t in_uIndex)
{
    const CSmartPtr<IZObject> hold(this);
    const CSmartPtr<IZObject> marker(GetMarkerObject(in_uIndex));
    if (!marker)
        return;
    MarkerUndoGroup group(*this, L"Remove Marker");
    RemoveObject(dynamic_cast<IPluginHostPropertySet*>(marker.Get()));
    marker->Delete();
}

void ZAudioSource::SetMarkerTime(std::uint32_t in_uIndex, double in_time)
{
    if (GetMarkerMode(MarkerCurrentPlatform()) == 2)
    {
        if (IZObject* pMarker = GetMarkerObject(in_uIndex))
            pMarker->SetValue(PropertyDescriptor(GUID{}, MarkerTimeName()), za::Variant(in_time));
        return;
    }
    if (in_uIndex < m_fileMarkers.size())
        m_fileMarkers[in_uIndex].m_time = in_time;
}

void ZAudioSource::RemoveAllMarkers()
{
    const CSmartPtr<IZObject> hold(this);
    for (std::uint32_t i = CountObjects(MarkerListName()); i > 0; --i)
    {
        const CSmartPtr<IZObject> marker(GetMarkerObject(i - 1));
        if (!marker)
            continue;
        RemoveObject(dynamic_cast<IPluginHostPropertySet*>(marker.Get()));
        marker->Delete();
    }
}

void ZAudioSource::BeginMarkerEdit()
{
    PushStateFlags(IPropertySet::State_ConvertTypes);
}

void ZAudioSource::EndMarkerEdit()
{
    PopStateFlags(IPropertySet::State_ConvertTypes);
    SetConversionDirty();
    UpdateIfDirty(PropertyDescriptor(MarkerCurrentPlatform(), ROString()));
}

bool ZAudioSource::SetMarkerInputMode(const PropertyDescriptor& in_desc, const za::Variant& in_value)
{
    const CSmartPtr<IZObject> hold(this);
    PushStateFlags(IPropertySet::State_ConvertTypes);
    MarkerUndoGroup group(*this, L"Change Marker Mode");
    za::Variant wanted = in_value;
    const std::int32_t mode = za::VariantChangeType(wanted, za::VT_I4) ? wanted.m_value.i4 : -1;
    if (mode != GetMarkerMode(in_desc.platform))
    {
        // The edited markers a replayed step needs come back through its own events.
        const bool bReplaying = MixinUndo::IsBusy();
        if (mode == 0)
        {
            if (!bReplaying)
                RemoveAllMarkers();
            m_fileMarkers.clear();
            ReadMarkersFromFile();
        }
        else if (mode == 1)
        {
            if (!bReplaying)
                RemoveAllMarkers();
            DetectMarkers();
        }
        else if (mode == 2 && !bReplaying)
        {
            RemoveAllMarkers();
            RefreshFileInformation();
            const Markers fileMarkers = m_fileMarkers;
            for (std::size_t i = 0; i < fileMarkers.size(); ++i)
                InsertMarkerWithLabel(static_cast<std::uint32_t>(i), fileMarkers[i].m_time, fileMarkers[i].m_label);
        }
    }
    const bool bResult = Base::SetValue(in_desc, in_value);
    PopStateFlags(IPropertySet::State_ConvertTypes);
    PostSourceNote(AudioSourceNotify::rosAudioSourceMarkerModeChanged);
    SetConversionDirty();
    return bResult;
}

// ---- the edited markers, as the store and the markers tell ----

void ZAudioSource::NotifyInnerObjectAddedRemoved(IZObject* in_pObject, std::uint32_t in_uIndex, std::int32_t in_iOperation)
{
    if ((GetStateFlags() & IPropertySet::State_ConvertTypes) || GetMarkerMode(MarkerCurrentPlatform()) != 2)
        return;
    AudioSourceNotify::FireSourceMarkerAddRemove(this, in_uIndex, dynamic_cast<IPluginHostPropertySet*>(in_pObject),
                                                 in_iOperation == InnerObject_Added
                                                     ? AudioSourceNotify::rosAudioSourceMarkerInserted
                                                     : AudioSourceNotify::rosAudioSourceMarkerRemoved);
    SetConversionDirty();
    UpdateIfDirty(PropertyDescriptor(MarkerCurrentPlatform(), ROString()));
}

void ZAudioSource::NotifyInnerObjectPropertyChanged(IZObject* in_pObject, const GUID& in_platform, const ROString& in_name)
{
    const CSmartPtr<IZObject> hold(this);
    if ((in_name == MarkerTimeName() || in_name == MarkerLabelName()) && !MixinUndo::IsBusy())
        SetValue(PropertyDescriptor(in_platform, PropNames::MarkerInputMode), za::Variant(std::int16_t(2)));
    if (ZObjNotify::CanNotify(this))
    {
        AudioSourceNotify::SourceMarkerNotifyParam payload(AudioSourceNotify::rosAudioSourceMarkerChanged, this,
                                                           dynamic_cast<IPluginHostPropertySet*>(in_pObject), in_name);
        INotifyMgr::m_pInstance->Notify(AudioSourceNotify::rosAudioSource, &payload);
    }
    if (GetStateFlags() & IPropertySet::State_ConvertTypes)
        return;
    SetConversionDirty();
    UpdateIfDirty(PropertyDescriptor(in_platform, ROString()));
}
