#pragma once
// The readers of the five map files. Each names its file by replacing the
// extension of MapPath, writes the path to the debug output and replaces
// its part of the map only when the file opens. Whatever a file says, no
// reader writes past a grid, a list or its work buffer.

namespace tesk {

// MapWidth, MapHeight (low 9 bits, at most 256) and the whole TileGrid.
void ReadTerrainFile();
// IsoColumns, IsoRows (low 9 bits) and at most 16,384 cells in linear
// order; then the altitude range and the composition.
void ReadIsoTilesFile();
// Replaces the DoadList (at most 101 doads), stamping each footprint.
void ReadDoadsFile();
// Replaces the ResourceList (at most 2049 fields).
void ReadResourcesFile();
// Overwrites the player slots the file holds (at most 8, at least one).
void ReadPlayersFile();

}  // namespace tesk
