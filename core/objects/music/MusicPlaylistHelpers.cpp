#include "core/objects/music/MusicPlaylistHelpers.h"

#include "base/data/Variant.h"
#include "base/strings/DisplayText.h"
#include "base/strings/WideFormat.h"
#include "core/objects/containers/node/PositionAwareCore.h"
#include "core/objects/music/IZMusicSegment.h"

namespace
{
CStdStr<wchar_t> GroupLabelOf(const IZObject& in_group)
{
    static const wchar_t* const s_labels[] = {L"Sequence Continuous Group", L"Sequence Step Group",
                                              L"Random Continuous Group", L"Random Step Group"};
    za::Variant mode;
    if (!in_group.GetValue(PropertyDescriptor(PositionAwareCore::CurrentPlatform(), ROString("PlayMode")), mode) ||
        !za::VariantChangeType(mode, za::VT_I4))
        return {};
    const auto index = static_cast<std::int16_t>(mode.m_value.i4 & 0xFFFF);
    if (index < 0 || index > 3)
        return {};
    return StringHelp::Localize(s_labels[index]);
}
} // namespace

CStdStr<wchar_t> MusicHelpers::GetPlaylistItemName(const IZMusicPlaylistItem* in_pItem)
{
    if (!in_pItem)
        return {};
    std::uint32_t number = 1;
    if (const IZObject* pParent = in_pItem->GetParent())
        number = pParent->GetChildIndex(const_cast<IZMusicPlaylistItem*>(in_pItem)) + 1;
    CStdStr<wchar_t> label;
    if (in_pItem->GetPlaylistItemType() != 0)
    {
        if (const CSmartPtr<IZMusicSegment> segment = in_pItem->GetSegment())
            label = segment->GetName();
    }
    else
        label = GroupLabelOf(*in_pItem);
    return za::FormatWide(L"{0:d}. {1}", number, std::wstring(label.c_str())).c_str();
}
