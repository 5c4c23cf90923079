#pragma once
#include <map>

#include "core/objectmodel/DefaultValueSets.h"
#include "core/repository/DefaultPropertySet.h"
#include "core/repository/IDefaultValuesManager.h"

class PluginInfo;

// The default-value manager of the open project. Main thread only; the sets themselves are
// shared by reference count with the property sets that attached them. Its owner installs it
// as the kernel's answer for default-value sets (KernelSeam<IDefaultValueSets>).
class DefaultValuesManager final : public IDefaultValuesManager, public IDefaultValueSets
{
public:
    DefaultValuesManager() = default;
    // Unties the sets it holds, which may outlive it.
    ~DefaultValuesManager() override;
    DefaultValuesManager(const DefaultValuesManager&) = delete;
    DefaultValuesManager& operator=(const DefaultValuesManager&) = delete;

    void Build() override;
    void Clear() override;
    CSmartPtr<DefaultPropertySet> CreateDefaultPropertySet(std::uint32_t in_classId) override;
    CSmartPtr<DefaultPropertySet> GetProjectDefaults(std::uint32_t in_classId) const override;
    CSmartPtr<DefaultPropertySet> GetDeclaredDefaults(std::uint32_t in_classId) const override;
    void SetProjectDefaults(DefaultPropertySet* in_pSet) override;
    bool GetAll(std::vector<CSmartPtr<DefaultPropertySet>>& io_sets) const override;
    CStdStr<wchar_t> GetClassName(std::uint32_t in_classId) const override;
    void SetModified() override { m_bModified = true; }

    // The project defaults differ from what was loaded.
    bool IsModified() const { return m_bModified; }

    // The two sets of a class as the property sets of that class attach them; both empty when
    // the class has none.
    void FindDefaultSets(std::uint32_t in_classId, CSmartPtr<IPropertySet>& out_projectDefaults,
                         CSmartPtr<IPropertySet>& out_declaredDefaults) const override;

private:
    using SetMap = std::map<std::uint32_t, CSmartPtr<DefaultPropertySet>>;

    // The declared defaults of a description (and of the class every plug-in of its kind
    // shares) into the set.
    static void SetDeclaredValues(const PluginInfo& in_info, DefaultPropertySet& io_set);
    static CSmartPtr<DefaultPropertySet> Find(const SetMap& in_map, std::uint32_t in_classId);
    void Untie(SetMap& io_map);

    SetMap m_projectDefaults;
    SetMap m_declaredDefaults;
    bool m_bModified = false;
};
