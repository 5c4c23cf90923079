// An old-interface module: a conversion plug-in, sink devices, and two
// runtime registrations handed over from its start-up code.
#include <cstring>
#include <memory>

#include "common/LoaderPluginIds.h"
#include "pluginloader/conversion/ConversionPluginInterfaces.h"
#include "pluginloader/loader/Registration.h"

using namespace loadertest;
namespace Old = DV::Zorrin;

namespace
{
// The module's own chain; the exported g_pDVPluginList below only tells the
// host that the module has runtime parts.
DV::PluginRegistration s_second = {nullptr, k_uEffectType, k_uCompany, k_uLegacySecond, {}};
DV::PluginRegistration s_first = {&s_second, k_uEffectType, k_uCompany, k_uLegacyFirst, {}};

bool ReadBool(Old::IReadOnlyProperties* in_pProperties, const char16_t* in_pszName)
{
    DV::VARIANT value;
    DV::VariantInit(&value);
    return in_pProperties->GetValue(in_pszName, value) && value.vt == DV::VT_BOOL && value.boolVal != 0;
}

class Conversion final : public Old::IConversionPlugin
{
public:
    void Destroy() override { delete this; }
    bool AcceptsConversion(Old::IReadOnlyProperties* in_pFirst, Old::IReadOnlyProperties*) override
    {
        m_pFirst = in_pFirst;
        return ReadBool(in_pFirst, u"Accept");
    }
    std::int32_t ConvertFile(const DvPluginGuid&, const BasePlatformID&, const char16_t*, const char16_t*,
                             Old::IProgress* in_pProgress, Old::IConversionPlugin::ISourceContext* in_pContext, Old::IWriteString* in_pErrors,
                             std::uint32_t* out_pResults, bool) override
    {
        in_pProgress->SetCurrentOperationName(u"Legacy");
        in_pErrors->WriteString(u"legacy error", -1);
        std::vector<DvFileParser::EnvelopePoint> points = {{1, 2}};
        float fPeak = 0.0f;
        in_pContext->GetAnalyzedEnvelope(10, points, fPeak);
        out_pResults[0] = 5;
        out_pResults[1] = 1;
        out_pResults[2] = static_cast<std::uint32_t>(points.size());
        DV::VARIANT value;
        DV::VariantInit(&value);
        m_pFirst->GetValue(u"Result", value);
        return value.lVal;
    }
    std::intptr_t EditCustomProperties(DV::WindowHandle, const DvPluginGuid&, Old::IReadWriteProperties* in_pProperties,
                                       void*) override
    {
        DV::VARIANT value;
        DV::VariantInit(&value);
        in_pProperties->GetValue(u"Quality", value);
        value.lVal += 1;
        in_pProperties->SetValue(u"Quality", value);
        return 7;
    }
    bool GetConvertedData(const DvPluginGuid&, const BasePlatformID&, const char16_t*, std::uint32_t& io_uValue,
                          void*& out_pData, std::uint32_t& out_uSize) override
    {
        static char s_data[] = "legacy";
        io_uValue += 1;
        out_pData = s_data;
        out_uSize = 6;
        return true;
    }
    void ReleaseConvertedData(void*) override {}

private:
    Old::IReadOnlyProperties* m_pFirst = nullptr;
};

struct Device
{
    char16_t m_name[256];
    std::uint32_t m_uId;
};

struct Registrar
{
    Registrar()
    {
        za::Plugin::RegistrationList::g_legacyRegistration =
            std::make_unique<za::Plugin::RegistrationList>(&s_first, DV::k_iPluginRegistrationLayout);
    }
} s_registrar;
} // namespace

extern "C" {
DV::PluginRegistration* g_pDVPluginList = &s_first;

void* DvCreatePlugin(std::uint16_t in_uCompanyId, std::uint16_t in_uPluginId)
{
    if (in_uCompanyId != k_uCompany || in_uPluginId != k_uLegacyConversion)
        return nullptr;
    return static_cast<Old::IConversionPlugin*>(new Conversion);
}

void DvGetSinkPluginDevices(std::uint16_t in_uCompanyId, std::uint16_t, Device* out_pDevices, std::uint32_t* io_puCount)
{
    if (in_uCompanyId == 65)
    {
        *io_puCount = 21;
        return;
    }
    std::memcpy(out_pDevices[0].m_name, u"Out A", 12);
    out_pDevices[0].m_uId = 1;
    std::memcpy(out_pDevices[1].m_name, u"Out B", 12);
    out_pDevices[1].m_uId = 2;
    *io_puCount = 2;
}
}
