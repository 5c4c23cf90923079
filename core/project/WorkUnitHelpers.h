#pragma once
// Work-unit questions that loaders, savers, views and commands ask: the names, document sections
// and fixed GUIDs of the categories (from the TopWorkUnits table), the work unit or physical
// folder that holds an object, the file or folder path of a work unit, which objects only
// organise others, and how an object path names a top work unit or a work unit. The functions
// never throw and show nothing: they answer false, null, 0, an empty text or the null GUID.
// Object pointers are borrowed. Main thread only.
#include <set>
#include <vector>

#include "base/fs/InternalPath.h"
#include "base/strings/StdStr.h"
#include "core/objectmodel/PropertyDescriptor.h"
#include "core/objectmodel/ZObjectType.h"

class IZObject;

namespace WorkUnitHelpers
{
// The first category whose document section (top-work-unit name) equals the text exactly; 0
// when none does.
ZObjectCategories::Category StringToCategory(const CStdStr<wchar_t>& in_docSection);
ZObjectCategories::Category TopWorkUnitNameToCategory(const CStdStr<wchar_t>& in_name);
// The category's column of the table; empty (null GUID) for an unknown category.
CStdStr<wchar_t> GetTopWorkUnitName(ZObjectCategories::Category in_category);
CStdStr<wchar_t> WorkUnitTypeToDocSection(ZObjectCategories::Category in_category);
GUID GetTopWorkUnitID(ZObjectCategories::Category in_category);
// "Default Work Unit".
CStdStr<wchar_t> GetDefaultWorkUnitName();
// True for the categories 1 to 21.
bool SupportsMultipleWorkUnits(ZObjectCategories::Category in_category);
// Adds the object types that work units and folders of the category hold alike, with work
// units and folders themselves. False, adding nothing, for a category without such a list;
// presets and game parameters differ between the two containers and are left to them.
bool AddContainerChildTypes(ZObjectCategories::Category in_category, std::set<ZObjectType>& io_types);
// True for the categories whose work units and folders sound banks can include: the actor-mixer and
// interactive-music hierarchies, effects and audio devices.
bool CategoryHasInclusion(ZObjectCategories::Category in_category);

// The document or folder path of the work unit that stores the object: for the project object
// the project file; for a physical folder its folder; else "<name>.zwu" in the folder of the
// nearest enclosing physical folder. Absolute unless in_bRelative (the project file is always
// absolute). False, the path untouched, for null, an object in no work unit, a name that cannot
// name a file or folder (separators, dots, control characters, reserved device names), or an
// absolute path without an open project.
bool GetWorkUnitFilePath(const IZObject* in_pObject, CStdStr<wchar_t>& out_path, bool in_bRelative);
// Whether the name can be one element of a path without leaving the folder it is put in: not
// empty, "." or "..", no separator, colon or control character, no reserved device name and no
// leading dot.
bool IsSafePathName(const CStdStr<wchar_t>& in_name);
// The absolute folder of the category's top work unit; empty without one.
CStdStr<wchar_t> GetWorkUnitFolder(ZObjectCategories::Category in_category);
// Whether a path lies strictly inside the folder once '.' and '..' are resolved (ASCII case
// ignored); false when either is empty. Checked before anything named by a project is written,
// created, renamed or deleted.
bool IsPathInsideFolder(const CStdStr<wchar_t>& in_folder, const CStdStr<wchar_t>& in_path);

// The nearest work unit (physical folder) at or above the object, through parents and owners.
IZObject* GetParentWorkUnit(const IZObject* in_pObject);
IZObject* GetParentTopWorkUnit(const IZObject* in_pObject);
// The object directly under a physical folder that holds the object (the object itself
// included); null for null, a physical folder, or a chain that ends first.
IZObject* GetRootWorkUnitFile(const IZObject* in_pObject);
// The object's parent is a physical folder.
bool IsRootWorkUnitFile(const IZObject* in_pObject);
// Folders, and work units whose parent is no physical folder (top and nested work units).
bool IsVirtualContainer(const IZObject* in_pObject);
// The nearest ancestor that is no virtual container; null at the top of the hierarchy.
IZObject* GetNonVirtualContainerParent(const IZObject* in_pObject);
// Appends the work units at and below the object, depth first in child order, through work
// units, folders, actor-mixers and busses.
void GetWorkUnitsUnder(IZObject* in_pObject, std::vector<IZObject*>& io_workUnits);

// Before a new work unit's document is written or a physical folder's directory made: whether
// PostCreateWorkUnitInWorkgroup must run once that succeeded. True at once when the user adds new
// files automatically or in_bAddWithoutAsking is set; else the source-control plug-in's check
// decides (false when it throws). When the plug-in stays busy (2 s) the user is told and the
// creation goes on without it (true).
bool PreCreateWorkUnitInWorkgroup(IZObject* in_pWorkUnit, bool in_bAddWithoutAsking);
// After it was written: the plug-in adds the file when the user adds new files automatically or
// in_bAddWithoutAsking is set, else it hears of the creation. Nothing without a plug-in or when
// it stays busy (2 s); what the plug-in throws is dropped.
void PostCreateWorkUnitInWorkgroup(IZObject* in_pWorkUnit, bool in_bAddWithoutAsking);

// The GUID of the top work unit whose name is the path's first component (ASCII case ignored);
// null GUID when none matches or the category has no top work unit.
GUID GetTopWorkUnitFromPath(const za::InternalPath& in_path);
// As above, or with a second component the GUID of the top work unit's child of that name.
GUID GetWorkUnitFromPath(const za::InternalPath& in_path);
// The first component is not exactly a top-work-unit name. The path must not be empty.
bool IsPathRelative(const za::InternalPath& in_path);
} // namespace WorkUnitHelpers
