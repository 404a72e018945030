#pragma once
// What the header of each kind of map file says, for the plausibility rule
// (document/map_plausibility.h): whether its counts are those of the kind,
// the lengths they give the file and what a reader takes by them.

#include <cstdint>
#include <string>

namespace tesk {

// A file's first three header words.
struct MapFileHeaderWords {
  uint32_t dataOffset;
  uint32_t first;
  uint32_t second;
};

struct MapFileCounts {
  std::string wrong;         // why the counts are not those of the kind; empty when they are
  uint64_t length = 0;       // the length they give the file
  uint64_t alternative = 0;  // another length the kind allows; 0 for none
  std::string taken;         // what a reader takes by them, as far as the file holds it
};

MapFileCounts TerrainFileCounts(const MapFileHeaderWords& words);
MapFileCounts IsoTilesFileCounts(const MapFileHeaderWords& words);
MapFileCounts DoadsFileCounts(const MapFileHeaderWords& words);
MapFileCounts ResourcesFileCounts(const MapFileHeaderWords& words);
MapFileCounts PlayersFileCounts(const MapFileHeaderWords& words);

}  // namespace tesk
