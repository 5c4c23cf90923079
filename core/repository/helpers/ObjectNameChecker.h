#pragma once
// Finds the objects whose names break the rules after a project was loaded (edited by hand or
// merged), so that the loader can repair them. Main thread only.
#include <cstdint>
#include <utility>
#include <vector>

#include "core/objectmodel/SmartPtr.h"
#include "core/objectmodel/ZObjectType.h"
#include "core/repository/helpers/ObjectNameRules.h"

class IZObject;

class ObjectNameChecker
{
public:
    enum CheckBits : std::uint32_t
    {
        Check_Empty = 0x1,
        Check_Length = 0x2,
        Check_Characters = 0x4,
        Check_Reserved = 0x8,
        Check_Duplicates = 0x10,
        Check_All = 0x1F,
    };
    using Finding = std::pair<CSmartPtr<IZObject>, ObjectName::NameValidationResult>;

    explicit ObjectNameChecker(std::uint32_t in_checks) : m_checks(in_checks) {}

    // First one finding per failed enabled test of each object, in list order (empty, length,
    // characters, reserved); then, when duplicates are checked, a NameConflict for every object
    // whose name (ignoring ASCII case) an earlier object of the list has. Null entries are skipped.
    void CheckList(const std::vector<IZObject*>& in_objects);
    // Every object of the type in the repository as one list (busses and aux busses together).
    void CheckType(ZObjectType in_type);
    // The object's children as one list (a sound's sources one list per language), then each
    // child's tree. Nothing for null.
    void CheckTree(IZObject* in_pRoot);

    const std::vector<Finding>& GetFindings() const { return m_findings; }
    void Clear() { m_findings.clear(); }

    // The loader's pass after loading a project: every top-level category tree but the presets',
    // one at a time, with every test, each found object renamed before the next tree; then the
    // duplicates among busses and among each type of project-wide names, repaired at the end.
    // Each rename goes to the project-load log. Nothing without a project manager.
    static void RepairLoadedProject();

private:
    std::uint32_t m_checks;
    std::vector<Finding> m_findings;
};
