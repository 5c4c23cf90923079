#pragma once
// The 2-D panner position of an object ("PanX" and "PanY", -100 to 100, not per platform): reads,
// clamped writes, and the braces that gather the writes of an interactive drag into one undo
// step "Pan". A null object is ignored. Main thread only.
class IZObject;

namespace PannerHelper
{
// The current position; a coordinate that cannot be read leaves its output as it was.
void GetPos(const IZObject* in_pObject, double& out_x, double& out_y);
// Clamps to [-100, 100] and writes the coordinates that differ, as one undo step "Pan" unless a
// brace is open on the object. Nothing is written, and no step added, when the position is the
// current one. A NaN coordinate keeps the current value.
void SetPos(IZObject* in_pObject, const double& in_x, const double& in_y);
// The position at the start of a move.
void PreMove(const IZObject* in_pObject, double& out_x, double& out_y);
// SetPos at the current position plus the offsets.
void Move(IZObject* in_pObject, double in_dx, double in_dy);

// Braces of an interactive move: they nest per object, and only the outermost pair opens and
// closes the undo group "Pan" (when the object records undo) and the object's edit state. Every
// open is paired with one close on the same object.
void OpenInteractiveMoveBrace(IZObject* in_pObject);
void CloseInteractiveMoveBrace(IZObject* in_pObject);
} // namespace PannerHelper
