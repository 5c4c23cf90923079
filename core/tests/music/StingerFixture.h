#pragma once
// The fixture of the stinger tests: the music fixture with stinger-aware owners made by the
// factory, the stinger's settings declared, and the stinger and relation notifications recorded
// with their details ("StingerAdded Owner A 0", "RelationAdded Owner Boom").
#include <string>
#include <vector>

#include "MusicFixture.h"
#include "core/objectmodel/IMusicStingerAware.h"
#include "core/objects/music/IZMusicSegment.h"
#include "core/objects/music/IZMusicStinger.h"

namespace musictest
{
class StingerFixture : public MusicFixture
{
protected:
    StingerFixture()
    {
        m_classes.Declare(mtest::ClassIdOf<ZObjectType_MusicStinger>(),
                          "<Property Name=\"DontRepeatTime\" Type=\"Real64\"><DefaultValue>0</DefaultValue></Property>");
        m_pNotify->Register(MusicNotify::rosInteractiveMusic, NotifyHandler(this, &StingerFixture::OnStinger));
        m_pNotify->Register(ZObjNotify::Channel(), NotifyHandler(this, &StingerFixture::OnRelation));
    }
    // The records go before the repository tears the objects down, and stingers announce the
    // targets they lose then.
    ~StingerFixture() override
    {
        m_pNotify->Unregister(MusicNotify::rosInteractiveMusic, NotifyHandler(this, &StingerFixture::OnStinger));
        m_pNotify->Unregister(ZObjNotify::Channel(), NotifyHandler(this, &StingerFixture::OnRelation));
        m_pNotify->Unregister(MusicNotify::rosInteractiveMusic,
                              NotifyHandler(static_cast<MusicFixture*>(this), &StingerFixture::OnMusic));
    }

    // A stinger-aware owner (a segment unless told otherwise) made by the factory.
    CSmartPtr<IZObject> Owner(const wchar_t* in_pszName, ZObjectType in_type = ZObjectType_MusicSegment)
    {
        return Music(in_type, in_pszName);
    }
    static IMusicStingerAware& Aware(const CSmartPtr<IZObject>& in_owner)
    {
        return *in_owner->GetMusicStingerAware();
    }
    CSmartPtr<IZMusicStinger> Stinger(const wchar_t* in_pszName)
    {
        CSmartPtr<IZMusicStinger> stinger;
        stinger.AssignDynamicCast(m_pRepository->CreateObject(ZObjectType_MusicStinger, 0, GUID{}, 0));
        stinger->SetName(in_pszName);
        return stinger;
    }
    // The names of the owner's stingers, in order, joined by spaces.
    static std::string Names(const CSmartPtr<IZObject>& in_owner)
    {
        std::vector<CSmartPtr<IZMusicStinger>> stingers;
        Aware(in_owner).GetStingers(stingers);
        std::string names;
        for (const CSmartPtr<IZMusicStinger>& stinger : stingers)
            names += (names.empty() ? "" : " ") + ktest::Utf8(stinger->GetName());
        return names;
    }
    // The target GUID and kept name of a stinger's reference; empty for none.
    static std::pair<GUID, std::string> Held(const CSmartPtr<IObjectReference>& in_ref)
    {
        return in_ref ? std::make_pair(in_ref->GetTargetGuid(), ktest::Utf8(in_ref->GetTargetName()))
                      : std::make_pair(GUID{}, std::string());
    }

    std::vector<std::string> m_stingerNotes;
    std::vector<std::string> m_relations;

private:
    static std::string NameOf(const IZObject* in_pObject)
    {
        return in_pObject ? ktest::Utf8(in_pObject->GetName()) : std::string("null");
    }
    void OnStinger(CNotifyItemBase* in_pItem)
    {
        const std::string name = in_pItem->GetName().c_str();
        if (name.rfind("Stinger", 0) != 0)
            return;
        const auto* pParam = dynamic_cast<const ZObjNotify::ZObjectNotifyParam*>(in_pItem->GetPayload());
        std::string line = name + " " + NameOf(pParam ? pParam->m_pObject : nullptr);
        if (const auto* pList = dynamic_cast<const MusicNotify::StingerAwareChangedNotifyParam*>(pParam))
            line += " " + NameOf(pList->m_pStinger) + " " + std::to_string(pList->m_index);
        m_stingerNotes.push_back(line);
    }
    void OnRelation(CNotifyItemBase* in_pItem)
    {
        if (const auto* pParam = dynamic_cast<const ZObjNotify::ZObjRelationChanged*>(in_pItem->GetPayload()))
            m_relations.push_back(std::string(in_pItem->GetName().c_str()) + " " + NameOf(pParam->m_pObject) + " " +
                                  NameOf(pParam->m_pRelated));
    }
};
} // namespace musictest
