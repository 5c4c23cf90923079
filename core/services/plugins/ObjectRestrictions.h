#pragma once
// The five restrictions on the object a reference may point to, read from the Restrictions
// element of a Reference definition.
#include <cstdint>
#include <set>

#include "base/strings/ROString.h"
#include "core/objectmodel/ZObjectType.h"
#include "core/services/plugins/IObjectRestriction.h"

// The object's type must be one of a set. Type names that give no type are dropped.
class TypeEnumerationRestriction : public IObjectRestriction
{
public:
    // An empty reference is valid.
    bool IsValid(IZObject* in_pObject, IZObject* in_pOwner) const override;
    // Each child element's Name attribute is an object type name.
    void LoadFromXml(za::IXmlReader& io_reader) override;
    // {"type": [type display names]}
    DvJsonBase ToJson() const override;

    const std::set<ZObjectType>& Types() const { return m_types; }

private:
    std::set<ZObjectType> m_types;
};

// The object's category must be one of a set. Names that match no category are dropped.
class CategoryEnumerationRestriction : public IObjectRestriction
{
public:
    // An empty reference is valid.
    bool IsValid(IZObject* in_pObject, IZObject* in_pOwner) const override;
    // Each child element's Name attribute is a category's document section name ("Busses").
    void LoadFromXml(za::IXmlReader& io_reader) override;
    // {"category": [top work-unit names]} ("Master-Mixer Hierarchy" for "Busses").
    DvJsonBase ToJson() const override;

    const std::set<std::int32_t>& Categories() const { return m_categories; }

private:
    std::set<std::int32_t> m_categories;
};

// The object must be playable. An empty reference is valid.
class PlayableRestriction : public IObjectRestriction
{
public:
    bool IsValid(IZObject* in_pObject, IZObject* in_pOwner) const override;
    void LoadFromXml(za::IXmlReader& io_reader) override;
    // "playable"
    DvJsonBase ToJson() const override;
};

// The reference must point to an object.
class NotNullRestriction : public IObjectRestriction
{
public:
    bool IsValid(IZObject* in_pObject, IZObject* in_pOwner) const override;
    void LoadFromXml(za::IXmlReader& io_reader) override;
    // "notNull"
    DvJsonBase ToJson() const override;
};

// The object must be a child of the target of another reference of the same owner.
class IsChildOfReferenceRestriction : public IObjectRestriction
{
public:
    // An empty reference is valid; an object without owner is not; while undo is busy or the
    // owner is loading, any object is valid.
    bool IsValid(IZObject* in_pObject, IZObject* in_pOwner) const override;
    // One child element whose Name attribute names the other reference.
    void LoadFromXml(za::IXmlReader& io_reader) override;
    // {"childOfReference": name}
    DvJsonBase ToJson() const override;

    const ROString& ReferenceName() const { return m_referenceName; }

private:
    ROString m_referenceName;
};

namespace ObjectRestrictions
{
// A new restriction for one of the five element names; null for any other name.
IObjectRestriction* Create(const char* in_szElementName);
} // namespace ObjectRestrictions
