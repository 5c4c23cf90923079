#pragma once
// The platform object (type 66): its base platform and, while the command registry exists, the
// command that switches the project to it.
#include "core/objectmodel/ZObjectBase.h"
#include "core/project/IZPlatform.h"

class ZPlatform final : public ZObjectBase<IZPlatform, 1>
{
    using Base = ZObjectBase<IZPlatform, 1>;

public:
    explicit ZPlatform(std::uint32_t in_creationFlags);
    ~ZPlatform() override;

    ZObjectType GetType() const override { return ZObjectType_Platform; }
    IZObject::ShortIdMode GetShortIdMode() const override { return IZObject::ShortId_None; }
    CStdStr<wchar_t> GetTypeName() const override { return L"Platform"; }
    // The command follows the name (registered again also when the name is unchanged).
    void SetName(const CStdStr<wchar_t>& in_name) override;

    CStdStr<wchar_t> GetBasePlatformName() const override;
    CStdStr<wchar_t> GetBasePlatformUIName() const override;
    const Platforms::BasePlatformID& GetBasePlatformID() const override;
    void SetBasePlatformInfo(const Platforms::PlatformInfo* in_pInfo) override { m_pBase = in_pInfo; }
    std::int32_t GetShortcutIndex() const override { return m_shortcutIndex; }
    void SetShortcutIndex(std::int32_t in_index) override;

    // "Alt+1".."Alt+9" for 0 to 8, "Alt+0" for 9, empty otherwise.
    static CStdStr<wchar_t> GetShortcutText(std::int32_t in_index);

private:
    // Only the command this platform registered itself is ever removed: another platform of the
    // same name may hold the id.
    void UnregisterCommand();

    const Platforms::PlatformInfo* m_pBase = nullptr;
    std::int32_t m_shortcutIndex = -1;
    ROString m_registeredCommand;
    bool m_bCommandRegistered = false;
};
