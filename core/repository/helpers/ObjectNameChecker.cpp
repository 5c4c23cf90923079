#include "core/repository/helpers/ObjectNameChecker.h"

#include <map>
#include <string>
#include <unordered_set>

#include "base/strings/AsciiCase.h"
#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/ZObjectFactory.h"
#include "core/project/IProjectManager.h"
#include "core/repository/IDataManager.h"
#include "core/repository/helpers/ObjectName.h"
#include "core/repository/helpers/ZObjectPropertyAccess.h"

namespace
{
std::wstring LowerAscii(const CStdStr<wchar_t>& in_name)
{
    std::wstring lower(in_name);
    for (wchar_t& ch : lower)
        ch = za::AsciiLower(ch);
    return lower;
}

std::vector<IZObject*> ObjectsOfTypes(std::initializer_list<ZObjectType> in_types)
{
    std::vector<IZObject*> objects;
    if (IDataManager* pRepository = IDataManager::Get())
        for (ZObjectType type : in_types)
            pRepository->ForEachObjectOfType(type, [&](IZObject* in_pObject) { objects.push_back(in_pObject); });
    return objects;
}

// MIDI parameters carry the names of their controllers ("CC #7: Volume"), made by the program
// for every load; renaming them would only rename and log them again at the next load.
void Repair(const std::vector<ObjectNameChecker::Finding>& in_findings)
{
    for (const ObjectNameChecker::Finding& finding : in_findings)
        if (finding.first && finding.first->GetType() != ZObjectType_MidiParameter)
            ObjectName::GiveValidName(finding.first.Get(), false, true);
}
} // namespace

void ObjectNameChecker::CheckList(const std::vector<IZObject*>& in_objects)
{
    for (IZObject* pObject : in_objects)
    {
        if (!pObject)
            continue;
        const ZObjectType type = pObject->GetType();
        const CStdStr<wchar_t>& name = pObject->GetName();
        if ((m_checks & Check_Empty) && name.empty())
            m_findings.emplace_back(CSmartPtr<IZObject>(pObject), ObjectName::EmptyName);
        if ((m_checks & Check_Length) && name.size() > ObjectName::GetMaxNameLength(type))
            m_findings.emplace_back(CSmartPtr<IZObject>(pObject), ObjectName::NameTooLong);
        if ((m_checks & Check_Characters) && !ObjectName::HasValidCharacters(type, name))
            m_findings.emplace_back(CSmartPtr<IZObject>(pObject), ObjectName::InvalidCharacters);
        if ((m_checks & Check_Reserved) && ObjectName::IsReservedName(type, name))
            m_findings.emplace_back(CSmartPtr<IZObject>(pObject), ObjectName::ReservedName);
    }
    if (!(m_checks & Check_Duplicates))
        return;
    std::unordered_set<std::wstring> seen;
    for (IZObject* pObject : in_objects)
        if (pObject && !seen.insert(LowerAscii(pObject->GetName())).second)
            m_findings.emplace_back(CSmartPtr<IZObject>(pObject), ObjectName::NameConflict);
}

void ObjectNameChecker::CheckType(ZObjectType in_type)
{
    if (in_type == ZObjectType_Bus || in_type == ZObjectType_AuxBus)
        CheckList(ObjectsOfTypes({ZObjectType_Bus, ZObjectType_AuxBus}));
    else
        CheckList(ObjectsOfTypes({in_type}));
}

void ObjectNameChecker::CheckTree(IZObject* in_pRoot)
{
    if (!in_pRoot)
        return;
    std::vector<CSmartPtr<IZObject>> children;
    in_pRoot->GetChildren(children);
    std::vector<IZObject*> list;
    for (const CSmartPtr<IZObject>& child : children)
        list.push_back(child.Get());
    if (in_pRoot->GetType() == ZObjectType_Sound)
    {
        // Sources of different languages never meet: one list per language.
        std::map<std::uint32_t, std::vector<IZObject*>> byLanguage;
        for (IZObject* pChild : list)
            byLanguage[ZObjectHelpers::GetLanguage(pChild)].push_back(pChild);
        for (const auto& [language, sources] : byLanguage)
            CheckList(sources);
    }
    else
    {
        CheckList(list);
    }
    for (IZObject* pChild : list)
        CheckTree(pChild);
}

void ObjectNameChecker::RepairLoadedProject()
{
    IProjectManager* pProjects = IProjectManager::m_pInstance;
    if (!pProjects)
        return;
    for (ZObjectCategories::Category category : ZObjectCategories::GetActiveCategories())
    {
        CSmartPtr<IZObject> top;
        // The preset manager checks the presets itself.
        if (category == ZObjectCategories::Presets || !pProjects->GetTopWorkUnit(category, top) || !top)
            continue;
        ObjectNameChecker checker(Check_All);
        checker.CheckTree(top.Get());
        Repair(checker.GetFindings());
    }
    ObjectNameChecker duplicates(Check_Duplicates);
    duplicates.CheckType(ZObjectType_Bus);
    for (ZObjectType type : {ZObjectType_Event, ZObjectType_Effect, ZObjectType_GameParameter, ZObjectType_StateGroup,
                             ZObjectType_SwitchGroup, ZObjectType_SoundBank, ZObjectType_Trigger,
                             ZObjectType_DialogueEvent, ZObjectType_AcousticTexture})
        duplicates.CheckType(type);
    Repair(duplicates.GetFindings());
}
