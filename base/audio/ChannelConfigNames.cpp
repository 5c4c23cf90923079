#include "base/audio/ChannelConfigNames.h"

#include <bit>

#include "base/fs/FileNameConstants.h"

namespace
{
constexpr std::uint32_t kLfe = 0x8;

CStdStr<wchar_t> Number(unsigned in_u)
{
    CStdStr<wchar_t> text;
    text.Format(L"%u", in_u);
    return text;
}
} // namespace

namespace StringHelp
{
void ChannelConfigDisplayName(DvChannelConfig in_config, CStdStr<wchar_t>& out_name)
{
    const unsigned uChannels = in_config.NumChannels();
    switch (in_config.Type())
    {
    case DvChannelConfigType_Anonymous:
        out_name.Format(L"%u (%s)", uChannels, L"Anonymous");
        break;
    case DvChannelConfigType_Standard:
    {
        const std::uint32_t uMask = in_config.ChannelMask();
        out_name.Format(L"%u.%u", static_cast<unsigned>(std::popcount(uMask & ~kLfe)), (uMask & kLfe) ? 1u : 0u);
        break;
    }
    case DvChannelConfigType_Ambisonic:
        out_name.Format(L"%u (%s)", uChannels, L"Ambisonics");
        break;
    default:
        break;
    }
}

void ChannelConfigToDisplayNames(DvChannelConfig in_config, std::vector<CStdStr<wchar_t>>& out_names)
{
    out_names.clear();
    const unsigned uChannels = in_config.NumChannels();
    switch (in_config.Type())
    {
    case DvChannelConfigType_Standard:
    {
        const std::uint32_t uMask = in_config.ChannelMask();
        const auto& table = za::SpeakerChannelNames();
        // With both a back and a side pair the side pair is listed first: the
        // two table positions behind the front speakers trade places with the
        // two after them.
        const bool bSwapPairs = (uMask & 0x10) && (uMask & 0x200);
        const int f = std::popcount(uMask & 0x7u);
        for (int p = 1; p <= static_cast<int>(table.size()); ++p)
        {
            int e = p;
            if (bSwapPairs)
            {
                if (p == f + 1 || p == f + 2)
                    e = p + 2;
                else if (p == f + 3 || p == f + 4)
                    e = p - 2;
            }
            const auto& entry = table[static_cast<std::size_t>(e - 1)];
            if (uMask & entry.m_uBit)
                out_names.push_back(entry.m_csName);
        }
        break;
    }
    case DvChannelConfigType_Anonymous:
        for (unsigned i = 1; i <= uChannels; ++i)
            out_names.push_back(Number(i));
        break;
    case DvChannelConfigType_Ambisonic:
        if (uChannels >= 1 && uChannels <= 16)
        {
            for (wchar_t letter : za::AmbisonicChannelNames(uChannels))
                out_names.emplace_back(letter);
        }
        else
        {
            for (unsigned i = 1; i <= uChannels; ++i)
                out_names.push_back(Number(i));
        }
        break;
    default:
        break;
    }
}

void GetChannelConfigOverridePermutations(unsigned in_uChannels, std::vector<std::int64_t>& out_candidates)
{
    const std::uint32_t n = in_uChannels & 0xFFu;
    constexpr std::int64_t kFilm = std::int64_t(1) << 32;
    constexpr std::int64_t kFuMa = std::int64_t(2) << 32;

    DvChannelConfig config;
    config.SetAnonymous(n);
    out_candidates.push_back(config.Serialize());

    if (in_uChannels >= 1 && in_uChannels <= 14)
    {
        for (std::uint32_t uMask : za::StandardChannelMasks(in_uChannels))
        {
            if (uMask != 0)
                config.SetStandard(n, uMask);
            else
                config.SetAnonymous(n);
            out_candidates.push_back(config.Serialize());
            const bool bFilmOrder = (uMask & 0x7) == 0x7 || ((uMask & kLfe) && (uMask & 0x600));
            if (in_uChannels <= 6 && bFilmOrder)
                out_candidates.push_back(kFilm | config.Serialize());
        }
    }

    config.SetAmbisonic(n);
    if (in_uChannels <= 9 || in_uChannels == 11 || in_uChannels == 16)
    {
        out_candidates.push_back(kFuMa | config.Serialize());
        out_candidates.push_back(config.Serialize());
    }
    else if (in_uChannels == 25 || in_uChannels == 36)
    {
        out_candidates.push_back(config.Serialize());
    }
}

CStdStr<wchar_t> GetChannelConfigOverrideString(DvChannelConfig in_config, unsigned in_uLabelling)
{
    CStdStr<wchar_t> label;
    ChannelConfigDisplayName(in_config, label);
    if (in_config.Type() == DvChannelConfigType_Anonymous)
        return label;

    CStdStr<wchar_t> list;
    if (in_config.Type() == DvChannelConfigType_Standard)
    {
        const std::uint32_t uMask = in_config.ChannelMask();
        auto add = [&list](const CStdStr<wchar_t>& in_name) {
            if (!list.empty())
                list += L",";
            list += in_name;
        };
        bool bFirst = true;
        if (in_uLabelling == 1)
        {
            for (std::uint32_t uBit : {0x1u, 0x4u, 0x2u, 0x200u, 0x400u, 0x8u})
                if (uMask & uBit)
                    add(za::FindSpeakerChannelName(uBit));
        }
        else
        {
            // Every set bit in bit order; a bit without a name still takes
            // its place between two commas.
            for (std::uint32_t uBit = 0x1; uBit <= 0x20000; uBit <<= 1)
            {
                if (!(uMask & uBit))
                    continue;
                if (!bFirst)
                    list += L",";
                list += za::FindSpeakerChannelName(uBit);
                bFirst = false;
            }
        }
    }
    else
    {
        list = in_uLabelling != 0 ? L"FuMa" : L"AmbiX";
    }
    label += L" (";
    label += list;
    label += L")";
    return label;
}
} // namespace StringHelp
