#pragma once
#include "core/objectmodel/PlainPropertySet.h"

class IDefaultValuesManager;

// The default values of one class, persisted as a "SharedPropertyList". It has no display
// names or ranges of its own and reports load problems as changes of its manager's defaults.
class DefaultPropertySet final : public PlainPropertySet<1>
{
public:
    DefaultPropertySet(std::uint32_t in_classId, IDefaultValuesManager* in_pManager)
        : PlainPropertySet<1>(in_classId), m_pManager(in_pManager)
    {
    }

    std::pair<bool, bool> GetUIRange(const ROString&, double&, double&) const override { return {false, false}; }
    CStdStr<wchar_t> GetDisplayName(const ROString&) const override { return {}; }
    // The manager's name of the class; the kernel's answer without a manager.
    CStdStr<wchar_t> GetClassName() const override;
    // Kind 0 (a second value of a name) and kind 1 (a platform value) while loading: marks the
    // manager's defaults modified, so the repaired set is saved, and logs the repair.
    void LogPropertyLoadIssue(int in_kind, const PropertyDescriptor& in_desc, const za::Variant& in_value) override;

    // The manager unties its sets when it goes.
    void SetManager(IDefaultValuesManager* in_pManager) { m_pManager = in_pManager; }

private:
    IDefaultValuesManager* m_pManager;
};
