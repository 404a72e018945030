#pragma once
// Objects one by one in Select mode: a click on a doad, a resource field or
// a start selects it (outlined; the status bar names it), Shift+click adds
// or removes one, a drag that starts on a selected object moves the
// selected objects (with their mirror images) through the placement rules,
// Delete removes them (and their images) and nothing else, Escape clears.
// Each move or delete is one step of the undo history.

#include <string>

#include "app/pointer_trail.h"
#include "platform/surface.h"
#include "terrain/object_edits.h"

namespace tesk {

// A left press in Select mode at the view point: true when an object is
// drawn there and took the press (selected, toggled with Shift, or the
// start of a move).
bool PressOnObject(ViewPoint press, bool shift);
// The window procedure's left button: pressed or let go.
void NoteObjectButton(bool down);
// Each frame: ends a move when the button was let go, and drops the
// selection outside Select mode or when its objects are gone.
void ObjectSelectionStep();
// Each frame: the outlines of the selected objects, into the frame.
void DrawObjectOutlines(Surface& frame);
// What the status bar says of the selection (or of the last move refused);
// empty with nothing selected.
std::string ObjectSelectionStatus();

bool ObjectsSelected();
// Delete: removes the selected objects and their images as one step; false
// with nothing selected.
bool DeleteSelectedObjects();
// Selects this object alone, in Select mode (the Problems window).
void SelectOnlyObject(MapObject object);
// Escape, an undo or redo, a new region drag or paste, a replaced map.
void ClearObjectSelection();

}  // namespace tesk
