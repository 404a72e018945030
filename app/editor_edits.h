#pragma once
// The editor's own edits of the open map: the hill keys, the paint click
// and the start placement at the cell or square under the mouse, with the
// tool's altitude, tile set, brush, mirror, paint word and player. Each
// gathers its inputs from the editor's records and the document's map and
// runs the edit of terrain/ or objects/ on DocumentMap.

#include <cstdint>
#include <span>

#include "terrain/geometry.h"
#include "terrain/mirror.h"

namespace tesk {

// The mirror the editor's edits use: the tool's Mirror over the open map,
// or None while that mode is not exact for the open map's size.
MapMirror MirrorInEffect();

// Whether the hill edit may be made at the cell at the tool's
// CurrentAltitude and CurrentTileset: 1 when it may, else 0.
uint32_t CanRaiseHill(int32_t column, int32_t row);
uint32_t CanLowerHill(int32_t column, int32_t row);

// The editor's edits at the iso cell under the mouse: the brush of
// BrushSize around it with the mirror in effect (terrain/brush.h), at
// CurrentAltitude with CurrentTileset; a made edit recomposes the square
// tiles. A cell whose edit is left out because one of its mirror images is
// refused, or an edit that writes nothing because the rule refuses its
// cells, is named in the status bar.
void RaiseHill();
void LowerHill();

// One frame's hill step: while armed, the editor's edit around each of the
// picked cells in turn (the cells under the mouse positions of the frame),
// or around the cell under the mouse when none is given; the square tiles
// are composed once, then the view and the radar are drawn again, whether
// or not an edit was made.
void LowerHillStep(std::span<const IsoCellRef> picks = {});
void RaiseHillStep(std::span<const IsoCellRef> picks = {});

// Writes PaintValue into the square and its mirror images, then draws the
// view and the radar again.
void PaintSquareInMirror(SquareTile square);
// PaintSquareInMirror the square under the mouse.
void PaintSquare();

// Moves CurrentPlayer's start to the centre of tile (tx, ty) if the site
// test passes there (objects/player_starts.h).
void PlaceStartPosition(int32_t tx, int32_t ty);

}  // namespace tesk
