/*
 * Runs the hill, paint and start edits on DocumentMap with inputs taken from Tool, InputLatch and
 * View. A hill edit first records what composing gives under the painted squares, then changes
 * cells through the brush, and FinishHillEdit composes against that record; taken after a cell
 * write, it would no longer show the state before the edit. HillStep and the paint edits redraw
 * the view and radar, while RaiseHill, LowerHill and PlaceStartPosition make no drawing call here.
 */
#include "app/editor_edits.h"

#include "app/document_map.h"
#include "app/status_notice.h"
#include "core/editor_state.h"
#include "objects/player_starts.h"
#include "terrain/brush.h"
#include "terrain/painted_squares.h"
#include "terrain/square_strokes.h"
#include "terrain/terrain_editing.h"
#include "terrain/terrain_image.h"

namespace tesk {

namespace {

IsoCellRef CellUnderMouse() {
  return PickIsoCell(InputLatch.MouseX, InputLatch.MouseY, View.ViewOrigin);
}

// Shares its signature with LowerEditorBrushAt, so HillStep can take either as its edit.
BrushEdit RaiseEditorBrushAt(IsoCellRef cell) {
  return RaiseBrushAt(DocumentMap, cell, Tool.BrushSize, MirrorInEffect(), Tool.CurrentAltitude,
                      Tool.CurrentTileset);
}

BrushEdit LowerEditorBrushAt(IsoCellRef cell) {
  return LowerBrushAt(DocumentMap, cell, Tool.BrushSize, MirrorInEffect(), Tool.CurrentAltitude,
                      Tool.CurrentTileset);
}

// Composes when cells were written (painted squares whose composed word
// the edit changed, against `before`, are painted no more) and says why an
// edit was left out for one of its images, or why it wrote nothing.
void FinishHillEdit(const BrushEdit& made, bool raise, const ComposedUnderPaint& before) {
  // An edit that wrote nothing skips the composing but can still have a refusal to tell.
  if (made.written) ComposeAfterCellEdit(DocumentMap, before);
  const NoticeText refusal = BrushRefusalText(made, raise);
  if (!refusal.empty()) ShowStatusNotice(refusal.c_str());
}

void HillStep(std::span<const IsoCellRef> picks, BrushEdit (*edit)(IsoCellRef), bool raise) {
  const ComposedUnderPaint before = ComposedUnderPaintOf(DocumentMap);
  BrushEdit made;
  if (picks.empty()) made = edit(CellUnderMouse());
  // Each pick edits the map as the picks before it left it, and a cell listed twice is edited
  // twice. Adding the results up lets one composing and one notice serve the whole frame.
  for (const IsoCellRef cell : picks) made.Add(edit(cell));
  FinishHillEdit(made, raise, before);
  DrawTerrainView(DocumentMap);
  BuildRadarImage(DocumentMap);
}

}  // namespace

MapMirror MirrorInEffect() {
  // Worked out anew on each call, so a change of the map's size counts at the next edit while
  // Tool.Mirror keeps the chosen mode.
  return MirrorInEffect(DocumentMap, Tool.Mirror);
}

uint32_t CanRaiseHill(int32_t column, int32_t row) {
  return CanRaiseHillAt(DocumentMap, {column, row}, Tool.CurrentAltitude, Tool.CurrentTileset) ? 1
                                                                                               : 0;
}

uint32_t CanLowerHill(int32_t column, int32_t row) {
  return CanLowerHillAt(DocumentMap, {column, row}, Tool.CurrentAltitude, Tool.CurrentTileset) ? 1
                                                                                               : 0;
}

void RaiseHill() {
  const ComposedUnderPaint before = ComposedUnderPaintOf(DocumentMap);
  FinishHillEdit(RaiseEditorBrushAt(CellUnderMouse()), true, before);
}

void LowerHill() {
  const ComposedUnderPaint before = ComposedUnderPaintOf(DocumentMap);
  FinishHillEdit(LowerEditorBrushAt(CellUnderMouse()), false, before);
}

void LowerHillStep(std::span<const IsoCellRef> picks) {
  // Tested before anything else: an unarmed step neither edits nor redraws.
  if (!InputLatch.LowerHillArmed) return;
  HillStep(picks, &LowerEditorBrushAt, false);
}

void RaiseHillStep(std::span<const IsoCellRef> picks) {
  if (!InputLatch.RaiseHillArmed) return;
  HillStep(picks, &RaiseEditorBrushAt, true);
}

void PaintSquareInMirror(SquareTile square) {
  WriteSquareMirrored(DocumentMap,
                      {static_cast<int32_t>(square.column), static_cast<int32_t>(square.row)},
                      TileWord{Tool.PaintValue}, MirrorInEffect());
  DrawTerrainView(DocumentMap);
  BuildRadarImage(DocumentMap);
}

void PaintSquare() {
  PaintSquareInMirror(ViewToSquareTile(InputLatch.MouseX, InputLatch.MouseY, View.ViewOrigin));
}

void PlaceStartPosition(int32_t tx, int32_t ty) {
  PlaceStartPositionFor(DocumentMap, Tool.CurrentPlayer, tx, ty);
}

}  // namespace tesk
