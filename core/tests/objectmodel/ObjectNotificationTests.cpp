// The object model's announcements on their channels, with the records and guards they carry.
#include "core/objectmodel/TopicNotify.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/KernelTestDoubles.h"
#include "core/objectmodel/ZObjNotify.h"
#include "core/objectmodel/ZTestObject.h"
#include "core/services/IPresetManager.h"
#include "core/services/notifications/NotifyChannels.h"
#include "core/services/notifications/NotifyRecords.h"

namespace
{
class Announcements : public ktest::KernelFixture
{
protected:
    Announcements()
    {
        for (const ROString* pChannel : {&CurveAndPathNotify::rosCurveAndPathObject, &DialogueEventNotify::rosDialogueEvent})
            m_pNotify->Register(*pChannel, NotifyHandler(this, &Announcements::OnAny));
    }
    void OnAny(CNotifyItemBase* in_pItem)
    {
        std::string line = std::string(in_pItem->GetChannel().c_str()) + " " + in_pItem->GetName().c_str();
        if (const auto* pFlags = dynamic_cast<const CurveAndPathNotify::ZFlagsChangedParam*>(in_pItem->GetPayload()))
            line += " -" + std::to_string(pFlags->m_cleared) + " +" + std::to_string(pFlags->m_set);
        m_heard.push_back(line);
    }
    CSmartPtr<IZObject> Make(ZObjectType in_type, std::uint32_t in_flags = 0)
    {
        CSmartPtr<IZObject> object;
        object.Attach(new ZTestObject(in_type, in_flags));
        return object;
    }
    std::vector<std::string> m_heard;
};

class OnePreset : public IPresetManager
{
public:
    explicit OnePreset(IZObject* in_pPreset) : m_pPreset(in_pPreset) { m_pInstance = this; }
    ~OnePreset() { m_pInstance = nullptr; }
    void InsertPresetObject(IZObject*) override {}
    void ErasePresetObject(IZObject*) override {}
    bool IsPresetObject(const IZObject* in_pObject) const override { return in_pObject == m_pPreset; }
    IZObject* m_pPreset;
};
} // namespace

TEST_F(Announcements, GuardsOfTheObjectAndCurveAnnouncements)
{
    CSmartPtr<IZObject> curve = Make(ZObjectType_Curve, IZObject::Creation_Temporary);
    CurveAndPathNotify::FireFlagsChanged(curve.Get(), 0b0001, 0b0010); // temporary curves still announce
    curve->PushStateFlags(IPropertySet::State_NotificationsOff);
    CurveAndPathNotify::FirePointChanged(curve.Get(), CurveAndPathNotify::rosPointMoved, 2);
    curve->PopStateFlags(IPropertySet::State_NotificationsOff);
    EXPECT_EQ(m_heard, std::vector<std::string>{"CurveAndPathObject CurveFlagsChanged -1 +2"});

    CSmartPtr<IZObject> preset = Make(ZObjectType_ActorMixer), other = Make(ZObjectType_ActorMixer);
    preset->SetName(L"Preset");
    other->SetName(L"Other");
    OnePreset presets(preset.Get());
    m_notes.clear();
    ZObjNotify::FireStatePropertiesChanged(preset.Get());
    ZObjNotify::FireStatePropertiesChanged(other.Get());
    CSmartPtr<IZObject> temporary = Make(ZObjectType_Sound, IZObject::Creation_Temporary);
    ZObjNotify::FireReferenceLinked(temporary.Get(), {GUID{}, ROString("OutputBus")}, true);
    DialogueEventNotify::FireArgumentsChanged(DialogueEventNotify::rosArgumentMoved, temporary.Get(), 1, 2);
    DialogueEventNotify::FireArgumentsChanged(DialogueEventNotify::rosArgumentMoved, other.Get(), 1, 2);
    EXPECT_EQ(m_notes, std::vector<std::string>{"StatePropertiesChanged Other"});
    EXPECT_EQ(m_heard.back(), "DialogueEvent ArgumentsMoved");
}
