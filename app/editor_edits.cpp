#include "app/editor_edits.h"

#include "app/document_map.h"
#include "app/status_notice.h"
#include "core/editor_state.h"
#include "objects/player_starts.h"
#include "terrain/brush.h"
#include "terrain/square_strokes.h"
#include "terrain/terrain_editing.h"
#include "terrain/terrain_image.h"

namespace tesk {

namespace {

IsoCellRef CellUnderMouse() {
  return PickIsoCell(InputLatch.MouseX, InputLatch.MouseY, View.ViewOrigin);
}

BrushEdit RaiseEditorBrushAt(IsoCellRef cell) {
  return RaiseBrushAt(DocumentMap, cell, Tool.BrushSize, MirrorInEffect(), Tool.CurrentAltitude,
                      Tool.CurrentTileset);
}

BrushEdit LowerEditorBrushAt(IsoCellRef cell) {
  return LowerBrushAt(DocumentMap, cell, Tool.BrushSize, MirrorInEffect(), Tool.CurrentAltitude,
                      Tool.CurrentTileset);
}

// Composes when cells were written and says why an edit was left out for
// one of its images.
void FinishHillEdit(bool written, const BrushEdit& leftOut, bool raise) {
  if (written) ComposeTerrain(DocumentMap);
  if (leftOut.refusedCell) ShowStatusNotice(BrushRefusalText(leftOut, raise).c_str());
}

void HillStep(std::span<const IsoCellRef> picks, BrushEdit (*edit)(IsoCellRef), bool raise) {
  bool written = false;
  BrushEdit leftOut;
  const auto editAt = [&](IsoCellRef cell) {
    const BrushEdit made = edit(cell);
    written = written || made.written;
    if (!leftOut.refusedCell) leftOut = made;
  };
  if (picks.empty()) editAt(CellUnderMouse());
  for (const IsoCellRef cell : picks) editAt(cell);
  FinishHillEdit(written, leftOut, raise);
  DrawTerrainView(DocumentMap);
  BuildRadarImage(DocumentMap);
}

}  // namespace

MapMirror MirrorInEffect() {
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
  const BrushEdit made = RaiseEditorBrushAt(CellUnderMouse());
  FinishHillEdit(made.written, made, true);
}

void LowerHill() {
  const BrushEdit made = LowerEditorBrushAt(CellUnderMouse());
  FinishHillEdit(made.written, made, false);
}

void LowerHillStep(std::span<const IsoCellRef> picks) {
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
