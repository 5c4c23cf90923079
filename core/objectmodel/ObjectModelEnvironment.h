#pragma once
// What the object kernel asks of subsystems built on top of it or beside it and not built yet
// (default values, class information and declarations, platforms, the project-load log, the
// preset manager, object references, the sound-engine bridge, the user-interface host, the
// persistence factory registry). Each answer is a neutral stand-in until the owning subsystem
// installs its environment; tests install doubles.
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "base/strings/StdStr.h"
#include "core/objectmodel/IPropertySet.h"
#include "core/objectmodel/SmartPtr.h"
#include "core/objectmodel/ZObjectType.h"

class IZObject;
class IPersistableFactoryRegistry;

// The text of a project-load entry with its numbered placeholders filled from the sub-items;
// the message id itself for an id the kernel does not write.
CStdStr<wchar_t> FormatLoadMessage(const ROString& in_messageId, const std::vector<CStdStr<wchar_t>>& in_subItems);

class ObjectModelEnvironment
{
public:
    virtual ~ObjectModelEnvironment() = default;

    // Platforms of the open project, in project order; none without a project.
    virtual std::vector<GUID> GetPlatforms() const { return {}; }
    // The project-default and declared-default sets of a class; null without a project.
    virtual void FindDefaultSets(std::uint32_t, CSmartPtr<IPropertySet>&, CSmartPtr<IPropertySet>&) const {}
    virtual CStdStr<wchar_t> GetClassName(std::uint32_t) const { return {}; }
    // The declaration of a property of a class; null when undeclared.
    virtual PluginProperty* GetPluginProperty(std::uint32_t, const ROString&) const { return nullptr; }
    // Declared flags of a property; false when undeclared.
    virtual bool GetPropertyFlags(std::uint32_t, const ROString&, std::uint32_t&) const { return false; }

    // Class information: whether a parent type may hold a child type (stand-in: every type),
    // whether a type is playable, and the possible parent types of a type.
    virtual bool AllowsChildType(ZObjectType, ZObjectType) const { return true; }
    virtual bool IsPlayableType(ZObjectType) const { return false; }
    virtual void GetPossibleParentTypes(ZObjectType, std::set<ZObjectType>&) const {}
    // The singular display name of a type; empty for a type without one.
    virtual CStdStr<wchar_t> GetObjectTypeDisplayName(ZObjectType in_type) const;

    // A project-load log entry: message id and the texts of its sub-items. The stand-in
    // writes the formatted line to the standard error stream.
    virtual void LogProjectLoad(const ROString& in_messageId, const std::vector<CStdStr<wchar_t>>& in_subItems);

    virtual bool IsPresetObject(const IZObject*) const { return false; }
    virtual void InsertPresetObject(IZObject*) {}
    virtual void ErasePresetObject(IZObject*) {}

    // Object references: clear an object's own references (all of them), copy them into
    // another object, and unbind every reference that points to an object.
    virtual void ClearReferences(IZObject*) {}
    virtual void CopyReferences(const IZObject*, IZObject*) {}
    virtual void DetachReferences(IZObject*) {}

    // The sound-engine bridge.
    virtual void OnObjectModified(IZObject*) {}
    virtual void RequestTransportReset() {}

    // The global property "ZorrinRunningMode" is 1 (console program).
    virtual bool IsConsoleMode() const;
    virtual CStdStr<wchar_t> GetAppName() const { return L"Zorrin"; }
    // The user-interface host's message box; the stand-in writes to the standard error stream.
    virtual void ShowMessage(const CStdStr<wchar_t>& in_text, const CStdStr<wchar_t>& in_caption);
    // Runs a function on the main thread, waiting for it or not; false when there is no
    // user-interface host to do it (the function is then not run).
    virtual bool RunOnMainThread(std::function<void()>, bool) { return false; }

    // The persistence service's factory registry; null without the service.
    virtual IPersistableFactoryRegistry* GetFactoryRegistry() { return nullptr; }

    // The environment in effect (never null: the stand-in one by default).
    static ObjectModelEnvironment& Get();
    // Installs an environment (null restores the stand-in); returns the previous one.
    static ObjectModelEnvironment* Set(ObjectModelEnvironment* in_pEnvironment);
};
