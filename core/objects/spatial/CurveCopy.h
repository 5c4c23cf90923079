#pragma once
// Copies of the curve an object owns, made for the object's own copy.
#include "core/objectmodel/IZObject.h"
#include "core/objectmodel/SmartPtr.h"

// A copy of in_pCurve made with the new owner's creation flags, ready to be set on it. Null when
// there is no curve, no repository, or the copy is not a curve.
CSmartPtr<IZObject> CopyCurveForOwner(IZObject* in_pCurve, const IZObject& in_newOwner, bool in_bWithChildren);
