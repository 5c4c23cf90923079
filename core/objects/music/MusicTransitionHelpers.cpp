#include "core/objects/music/MusicTransitionHelpers.h"

#include <iterator>
#include <utility>

#include "base/strings/DisplayText.h"
#include "core/objectmodel/PropertyDescriptor.h"

CStdStr<wchar_t> MusicHelpers::GetTransitionSourceDestinationTypeName(
    IMusicTransitionAware::TransitionSourceDestinationType in_type)
{
    switch (in_type)
    {
    case IMusicTransitionAware::TransitionContext_Any:
        return StringHelp::Localize(L"Any");
    case IMusicTransitionAware::TransitionContext_None:
        return StringHelp::Localize(L"None");
    default:
        return StringHelp::Localize(L"Object");
    }
}

CStdStr<wchar_t> MusicHelpers::GetFadeName(IZMusicTransition::FadeType in_type)
{
    static const wchar_t* const s_names[] = {L"Source Fade-out", L"Destination Fade-in", L"Transition Fade-in",
                                             L"Transition Fade-out"};
    if (!IZMusicTransition::IsFadeSlot(in_type))
        return {};
    return StringHelp::Localize(s_names[in_type]);
}

bool MusicHelpers::TransitionIsFolder(const IZObject* in_pObject)
{
    static const ROString s_isFolder("IsFolder");
    za::Variant value;
    if (!in_pObject || !in_pObject->GetValue(PropertyDescriptor(GUID{}, s_isFolder), value))
        return false;
    return value.m_vt == za::VT_BOOL ? value.m_value.boolVal != 0
                                     : za::VariantChangeType(value, za::VT_BOOL) && value.m_value.boolVal != 0;
}

void MusicHelpers::GetFlatTransitionList(const IZObject* in_pNode, std::vector<IZObject*>& io_transitions)
{
    const auto* pAware = dynamic_cast<const IMusicTransitionAware*>(in_pNode);
    if (!pAware)
        return;
    CSmartPtr<IZObject> root;
    pAware->GetTransitionRoot(root);
    if (!root)
        return;
    // An explicit stack of (folder, next child): a stored tree may nest folders without limit.
    std::vector<std::pair<const IZObject*, std::size_t>> stack{{root.Get(), 0}};
    while (!stack.empty())
    {
        auto& [pFolder, next] = stack.back();
        const std::vector<IZObject*>& children = pFolder->GetChildList();
        if (next >= children.size())
        {
            stack.pop_back();
            continue;
        }
        IZObject* pChild = children[next++];
        if (TransitionIsFolder(pChild))
            stack.emplace_back(pChild, 0);
        else
            io_transitions.push_back(pChild);
    }
}

IZObject* MusicHelpers::GetTransitionRootOwner(const IZMusicTransition* in_pTransition)
{
    if (!in_pTransition)
        return nullptr;
    const IZObject* pTop = in_pTransition;
    while (dynamic_cast<const IZMusicTransition*>(pTop->GetParent()))
        pTop = pTop->GetParent();
    return pTop->GetOwner();
}
