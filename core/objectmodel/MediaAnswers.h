#pragma once
// What the positioning, effect, conversion, media-node and music layers ask of their
// neighbours, each owner through its own slot: the audio files (media ids), the editing
// operations (rendered effects, playback paths) and the project (its settings objects). The
// bodies are the neutral answers, given while no owner is installed.
#include <vector>

#include "base/strings/ROString.h"
#include "core/objectmodel/KernelSeam.h"

class IZObject;

class IMediaIdInvalidation
{
public:
    virtual ~IMediaIdInvalidation() = default;
    // Clears the media ids of the audio files the objects use, on every platform.
    virtual void InvalidateObjectsMediaIDs(const std::vector<IZObject*>&) const {}
};

class IEditingQueries
{
public:
    virtual ~IEditingQueries() = default;
    // Whether a rendered effect of the named slot applies at this object.
    virtual bool IsObjectRootOfRenderedEffect(const IZObject*, const ROString&) const { return false; }
    // Whether playing the first object can lead to the second.
    virtual bool ObjectLeadsToObject(const IZObject*, const IZObject*) const { return false; }
};

class IProjectObjects
{
public:
    virtual ~IProjectObjects() = default;
    // Borrowed; null while no project is open.
    virtual IZObject* GetProject() const { return nullptr; }
    virtual IZObject* GetUserProjectSettings() const { return nullptr; }
};

namespace MediaIdInvalidation
{
inline void InvalidateObjectsMediaIDs(const std::vector<IZObject*>& in_objects)
{
    KernelSeam<IMediaIdInvalidation>::Get().InvalidateObjectsMediaIDs(in_objects);
}
} // namespace MediaIdInvalidation
