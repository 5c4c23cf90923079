#pragma once
// What other subsystems ask of a work unit (object type 2) beyond its object operations. The
// work-unit class implements it beside IZObject; callers reach it with dynamic_cast.
#include <cstdint>

#include "base/strings/DvGuid.h"
#include "core/objectmodel/ZObjectType.h"

class IZWorkUnit
{
public:
    // How the work unit is written: the values of the document element's "PersistMode".
    enum PersistMode : std::uint32_t
    {
        PersistMode_Standalone = 0,
        PersistMode_Nested = 1,
        PersistMode_Reference = 2,
    };

    // Plain store; the class information already built is not rebuilt.
    virtual void SetCategory(ZObjectCategories::Category in_category) = 0;
    // The category of the hierarchy the work unit belongs to (0 when none was set).
    virtual ZObjectCategories::Category GetCategory() const = 0;
    // Makes the work unit a folder on disk (a physical folder marks the project modified).
    virtual void SetPhysicalFolder() = 0;
    // A folder on disk with no document of its own (the top work units are such folders).
    virtual bool IsPhysicalFolder() const = 0;
    // Named "Default Work Unit" (ASCII case folded) directly under a top work unit.
    virtual bool IsDefaultWorkUnit() const = 0;
    // False for a work unit the user unloaded.
    virtual bool IsLoaded() const = 0;
    // Whether its document differs from what was last saved.
    virtual bool IsDirty() const = 0;
    // After a save: clean, with the undo manager's current marker as save point. Nothing when
    // already clean.
    virtual void ClearDirty() = 0;
    // Takes the category of the work units the project manager is loading.
    virtual void InheritLoadingCategory() = 0;
    // The referenced work unit (persist mode Reference) or the owning object (Nested).
    virtual void SetLinkedID(const DV::ZorrinAuthoringAPI::DvGuid& in_guid) = 0;
    virtual DV::ZorrinAuthoringAPI::DvGuid GetLinkedID() const = 0;
    virtual void SetPersistMode(std::uint32_t in_mode) = 0;
    virtual std::uint32_t GetPersistMode() const = 0;

protected:
    ~IZWorkUnit() = default;
};
