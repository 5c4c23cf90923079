#include "core/project/ZPlatform.h"

#include "base/strings/Utf8.h"
#include "core/objectmodel/ObjectTypeTable.h"
#include "core/project/IProjectManager.h"
#include "core/services/ICommandMgr.h"
#include "core/services/IServiceProvider.h"
#include "core/services/ServiceIds.h"

namespace
{
const std::uint32_t& ClassId()
{
    static const std::uint32_t s_classId = GetZObjectTypeInfo(ZObjectType_Platform)->ClassId();
    return s_classId;
}

ICommandMgr* CommandMgr()
{
    return za::FindService<ICommandMgr>(ServiceId::CommandMgr);
}

ROString CommandId(const CStdStr<wchar_t>& in_name)
{
    const CStdStr<wchar_t> id = CStdStr<wchar_t>(L"SwitchToPlatform") + in_name;
    return ROString(za::WideToUtf8(id.c_str(), id.size()).c_str());
}

void SwitchToPlatform(std::uintptr_t in_index)
{
    IProjectManager* pProjects = IProjectManager::m_pInstance;
    if (IZProject* pProject = pProjects ? pProjects->GetProject() : nullptr)
        pProject->SelectPlatform(static_cast<std::uint32_t>(in_index));
}
} // namespace

ZPlatform::ZPlatform(std::uint32_t in_creationFlags) : Base(&ClassId(), in_creationFlags) {}

ZPlatform::~ZPlatform()
{
    UnregisterCommand();
}

void ZPlatform::SetName(const CStdStr<wchar_t>& in_name)
{
    if (m_shortcutIndex != -1)
        UnregisterCommand();
    Base::SetName(in_name);
    if (m_shortcutIndex != -1)
        SetShortcutIndex(m_shortcutIndex);
}

CStdStr<wchar_t> ZPlatform::GetBasePlatformName() const
{
    return m_pBase ? m_pBase->name : CStdStr<wchar_t>();
}

CStdStr<wchar_t> ZPlatform::GetBasePlatformUIName() const
{
    return m_pBase ? m_pBase->uiName : CStdStr<wchar_t>();
}

const Platforms::BasePlatformID& ZPlatform::GetBasePlatformID() const
{
    static const Platforms::BasePlatformID s_none{};
    return m_pBase ? m_pBase->id : s_none;
}

CStdStr<wchar_t> ZPlatform::GetShortcutText(std::int32_t in_index)
{
    if (in_index < 0 || in_index > 9)
        return {};
    CStdStr<wchar_t> text(L"Alt+");
    text += static_cast<wchar_t>(L'0' + (in_index + 1) % 10);
    return text;
}

void ZPlatform::SetShortcutIndex(std::int32_t in_index)
{
    m_shortcutIndex = in_index;
    if (in_index == -1)
        return;
    ICommandMgr* pCommands = CommandMgr();
    if (!pCommands)
        return;
    UnregisterCommand();
    const ROString id = CommandId(GetName());
    const CStdStr<wchar_t> display = CStdStr<wchar_t>(L"Platform/") + GetName();
    if (pCommands->RegisterCommand(GetShortcutText(in_index), id, display, &SwitchToPlatform,
                                   static_cast<std::uintptr_t>(in_index), 0, 0))
    {
        m_registeredCommand = id;
        m_bCommandRegistered = true;
    }
}

void ZPlatform::UnregisterCommand()
{
    if (!m_bCommandRegistered)
        return;
    m_bCommandRegistered = false;
    if (ICommandMgr* pCommands = CommandMgr())
        pCommands->UnregisterCommand(m_registeredCommand);
}
