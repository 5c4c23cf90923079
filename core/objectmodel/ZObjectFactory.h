#pragma once
// Builds objects by type and maps type names to codes and back.
#include <cstdint>
#include <set>
#include <vector>

#include "base/strings/StdStr.h"
#include "core/objectmodel/ZObjectType.h"

class IZObject;

// What the persistence service creates objects through, by element name.
class IPersistableFactory
{
public:
    // A new object with one reference for the caller; null for an unknown name.
    virtual IZObject* CreatePersistable(const CStdStr<wchar_t>& in_elementName, std::uint32_t in_creationFlags) = 0;
    // The same by the element name as the document holds it (UTF-8; null is the empty name), which
    // spares loading a wide copy of every element name. By default through the wide form.
    virtual IZObject* CreatePersistableUtf8(const char* in_szElementName, std::uint32_t in_creationFlags);

protected:
    ~IPersistableFactory() = default;
};

class ZObjectFactory : public IPersistableFactory
{
public:
    IZObject* CreatePersistable(const CStdStr<wchar_t>& in_elementName, std::uint32_t in_creationFlags) override;
    IZObject* CreatePersistableUtf8(const char* in_szElementName, std::uint32_t in_creationFlags) override;

    // A new, unregistered object with one reference for the caller, a null GUID and no name;
    // null for 0, the obsolete codes and codes above 76. Source plug-ins and panners are
    // always embedded (creation flag 0x2 added).
    static IZObject* CreateObject(ZObjectType in_type, std::uint32_t in_creationFlags);
    // The code whose type name equals the name exactly (case-sensitive); 0 when none.
    static ZObjectType StringToObjectType(const CStdStr<wchar_t>& in_name);
    // The same for the name in UTF-8 (null is the empty name): the code of the name's wide form.
    static ZObjectType Utf8ToObjectType(const char* in_szName);
    // False (out untouched) for a code without a type name.
    static bool ObjectTypeToString(ZObjectType in_type, CStdStr<wchar_t>& out_name);
};

namespace ZObjectCategories
{
// Inserts the leaf types of the category; nothing for 0, 9 and values above 21. Not cleared.
void GetLeafTypes(Category in_category, std::set<ZObjectType>& io_types);
// Inserts the leaf types and every type that can hold them, up to work units and folders.
void GetSupportedObjectTypes(Category in_category, std::set<ZObjectType>& io_types);
// The category of a type (0 for types asked of the object itself).
Category GetZObjectCategory(ZObjectType in_type);
// The category of an object: 9 for a registered preset; the stored one of a work unit or
// folder; an audio file source's parent's (0 without parent); else its type's. 0 for null.
Category GetZObjectCategory(const IZObject* in_pObject);
// The categories 1 to 21 in ascending order, built once.
const std::vector<Category>& GetActiveCategories();
} // namespace ZObjectCategories
