#pragma once
// Selecting, copying and pasting regions in the editor. In Select mode a
// left drag on the view with no letter key and no Shift held draws the
// selection; a plain click clears it. Copy puts the selection on the system
// clipboard; Paste makes the copy float under the mouse (its centre under
// the mouse, at a vector of the iso lattice), outlined red where it does not
// fit; a left click places it. The status bar's last part shows the
// selection's size, the floating copy and why it is refused while either is
// there, and the problems count again when neither is.

#include <cstdint>
#include <string>

#include "platform/surface.h"
#include "region/region_flip.h"

namespace tesk {

// The window procedure's left button: pressed or let go.
void NoteLeftButton(bool down);
// A left press that neither paints nor picks: places a floating copy, or in
// Select mode begins a selection.
void PressOnView();
// Each frame: follows a drag and the floating copy, and shows the status.
void RegionStep();
// Each frame, over the objects: the floating copy's contents, into the
// frame; then the selection's and the floating copy's outlines, into the
// frame or at 1:2 and 1:4 the overlay layer.
void DrawFloatingCopy(Surface& frame);
void DrawRegionOutlines(Surface& frame);

// Delete, and while a copy floats H and V; Escape outside Players mode
// drops a floating copy, else clears the selection. True when the key was
// taken; with nothing selected and nothing floating only Delete is, and
// does nothing.
bool RunRegionKey(uint32_t key);

// The commands.
void SelectWholeMap();
void CopySelection();
void CutSelection();
void PasteCopy();
void DeleteSelection();
void FlipFloatingCopy(FlipAxis axis);
void ExportSelection();
void PasteFromFile();

// The selection (empty when there is none), and a text for the status
// bar's region part in place of its size until the selection changes.
const CellBlock& SelectedBlock();
void ShowRegionNotice(std::string text);

// Whether a copy floats under the mouse.
bool PasteFloats();

// Forgets the selection, the floating copy and the drag (when the map is
// replaced or resized).
void ClearRegionEditing();
// The start-up state: besides what ClearRegionEditing forgets, the status
// part is given back and the button counts as up.
void ResetRegionEditing();

}  // namespace tesk
