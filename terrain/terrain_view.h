#pragma once
// The terrain view: the 25 x 19 square tiles at ViewOrigin drawn from the tile
// strip into the terrain surface, and that surface copied into every frame.

namespace tesk {

// Fills the whole TerrainBackSurface from the TileGrid at ViewOrigin. Squares
// past the grid draw as slot 0. A failed copy ends the editor. Nothing is
// drawn while the display does not exist (map commands run in tests and
// before start-up has made it).
void DrawTerrainView();
// Copies the TerrainBackSurface into the visible area of the frame.
void CopyTerrainToFrame();

}  // namespace tesk
