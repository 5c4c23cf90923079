#pragma once
// A stinger: the music segment played over its owner's music when the trigger is posted.
#include "base/strings/StdStr.h"
#include "core/objectmodel/IObjectReference.h"
#include "core/objectmodel/IZObject.h"

class IZMusicStinger : public IZObject
{
public:
    // Point the trigger (segment) reference at the GUID with the name and work unit it is known
    // by; the null GUID clears it. Nothing when the GUID is the current one, whatever the name.
    virtual void SetTrigger(const GUID& in_trigger, const CStdStr<wchar_t>& in_name, const GUID& in_workUnit) = 0;
    virtual void SetSegment(const GUID& in_segment, const CStdStr<wchar_t>& in_name, const GUID& in_workUnit) = 0;
    // Counted; null when there is none.
    virtual void GetTriggerReference(CSmartPtr<IObjectReference>& out_ref) const = 0;
    virtual void GetSegmentReference(CSmartPtr<IObjectReference>& out_ref) const = 0;
};
