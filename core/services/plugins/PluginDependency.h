#pragma once
// A rule that enables, disables, shows or hides a property depending on another property,
// reference or the object's type. The kinds (property, reference, object type, override)
// derive from this base and give the conditions and the evaluation.
#include <map>

#include "base/data/DvJsonBase.h"
#include "base/data/IXmlReader.h"
#include "base/strings/ROString.h"
#include "core/objectmodel/PropertyDescriptor.h"
#include "core/objectmodel/RefCountBase.h"
#include "core/objectmodel/SmartPtr.h"

class IZObject;

class PluginDependency : public RefCount
{
public:
    // Stands on the dependency's element and consumes it: Name (absent: empty), Action (only
    // when present), Context (absent: "Self"), then each Condition child goes to
    // LoadConditionsFromXml; other children are skipped.
    virtual bool LoadFromXml(za::IXmlReader& io_reader);
    // Stands on a Condition element and must consume it. The base reads nothing.
    virtual bool LoadConditionsFromXml(za::IXmlReader& io_reader);
    // Whether the dependency is satisfied for the descriptor's property on the object.
    virtual bool Evaluate(IZObject* in_pObject, const PropertyDescriptor& in_descriptor) const = 0;
    virtual DvJsonBase ToJson() const = 0;

    const ROString& Name() const { return m_name; }
    const ROString& GetAction() const { return m_action; }
    const ROString& GetContext() const { return m_context; }
    void SetName(const ROString& in_name) { m_name = in_name; }
    void SetAction(const ROString& in_action) { m_action = in_action; }
    void SetContext(const ROString& in_context) { m_context = in_context; }

    // The object the dependency looks at, borrowed (an "Assoc" object stays alive through the
    // data manager): "Self" the object, "Parent" its parent, "Assoc" the object an object-
    // setting association names, "AssocParent" that object's parent. Null for no object, an
    // unknown context, or an association that names nothing known.
    IZObject* GetContextObject(IZObject* in_pObject) const;

    static const ROString& ContextSelf();

    // Stands on a Dependencies element and consumes it: each PropertyDependency,
    // ReferenceDependency, ObjectTypeDependency and OverrideDependency child becomes a
    // dependency of that kind, inserted under its name after those of the same name; any other
    // child is skipped.
    static void ReadDependencies(za::IXmlReader& io_reader,
                                 std::multimap<ROString, CSmartPtr<PluginDependency>, ROStringLess>& io_dependencies);

protected:
    PluginDependency();
    ~PluginDependency() override = default;

    // The common JSON members: "type", "context", "property" (unless in_bWithProperty is
    // false) and "action".
    DvJsonBase BaseJson(const wchar_t* in_szType, bool in_bWithProperty) const;

private:
    ROString m_name;
    ROString m_action;
    ROString m_context;
};

// Dependencies by the name of the property they look at; several may share a name, kept in the
// order they were inserted.
using PluginDependencyMap = std::multimap<ROString, CSmartPtr<PluginDependency>, ROStringLess>;
