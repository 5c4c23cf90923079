#pragma once
// HDR use of objects: whether an object is mixed through a bus with HDR on, whether it uses an
// HDR envelope, and the envelope that the HDR analysis finds in a file.
#include <set>
#include <vector>

#include "base/strings/StdStr.h"
#include "core/objectmodel/ZObjectSmartPtr.h"

class IZObject;

namespace AudioSourcesHelpers
{
struct EnvelopePoint
{
    double value = 0.0;
    double time = 0.0; // seconds
};

// Whether a bus on the way out of the object (its output bus on the current platform, then
// that bus's parents) has "HdrEnable" on. An audio-file source answers for its parent. False
// for null or an object without routing.
bool IsUsingHdr(const IZObject* in_pObject);
// IsUsingHdr, and "HdrEnableEnvelope" of the object that holds the override of
// "OverrideHdrEnvelope". An audio-file source answers for its parent.
bool HasHdrEnvelope(const IZObject* in_pObject);
// Appends the HDR envelope points of the analysed file, at the sensitivity of the object (or
// the default of sounds without an object). Nothing when the file has no HDR data.
void GetAnalyzedEnvelope(const CStdStr<wchar_t>& in_path, const IZObject* in_pObject,
                         std::vector<EnvelopePoint>& io_points);
} // namespace AudioSourcesHelpers

namespace VirtualAcousticsHelpers
{
using ClientSet = std::set<ZObjectSmartPtr, CSmartPtrLess>;
// Empties the set: there are no virtual-acoustics clients to report.
void GetVirtualAcousticsClients(const IZObject* in_pObject, ClientSet& io_clients);
} // namespace VirtualAcousticsHelpers
