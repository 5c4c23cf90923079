#pragma once
// The positioning of an object: its Position and Panner objects (owned) and its attenuation
// reference per platform. An object that has the layer answers its accessor with it; the others
// with null.
#include "base/strings/StdStr.h"
#include "core/objectmodel/PropertyDescriptor.h"
#include "core/objectmodel/SmartPtr.h"

class IZObject;

class IPositionAware
{
public:
    // Counted; null when the object has none.
    virtual void GetPosition(CSmartPtr<IZObject>& out_position) const = 0;
    // The platform's attenuation, else the shared one; null when none resolves.
    virtual void GetAttenuation(const GUID& in_platform, CSmartPtr<IZObject>& out_attenuation) const = 0;
    virtual void GetPanner(CSmartPtr<IZObject>& out_panner) const = 0;
    // A GUID that names no Position object removes the object's Position.
    virtual void SetPositionByID(const GUID& in_position) = 0;
    // Null (or an object that is no Position) removes the object's Position object (it loses its
    // owner and is not deleted).
    virtual void SetPosition(IZObject* in_pPosition) = 0;
    virtual void SetAttenuationByID(const GUID& in_platform, const GUID& in_attenuation,
                                    const CStdStr<wchar_t>& in_name) = 0;
    virtual void SetAttenuation(const GUID& in_platform, IZObject* in_pAttenuation) = 0;
    // A GUID that names no Panner object removes the object's Panner.
    virtual void SetPannerByID(const GUID& in_panner) = 0;
    // Null (or an object that is no Panner) removes the Panner; the replaced Panner is deleted,
    // except while undo replays a step.
    virtual void SetPanner(IZObject* in_pPanner) = 0;
    virtual bool IsAttenuationLinked(const GUID& in_platform) const = 0;
    virtual bool HasUnlinkedAttenuation() const = 0;
    virtual void SetAttenuationLinked(const GUID& in_platform, bool in_bLinked) = 0;
    virtual bool IsPositioningSupported() const = 0;

protected:
    virtual ~IPositionAware() = default;
};
