#pragma once
// The large start marker in each player's colour, for pictures that show
// all eight start positions at once (the editor's view shows only the
// current player's, in the marker's own colours).

#include <array>
#include <memory>

#include "analysis/map_names.h"
#include "objects/player_starts.h"
#include "platform/surface.h"

namespace tesk::mapcli {

// One marker per player, made from PlayerStartLargeSurface: every pixel
// that is not transparent takes the player's colour at its own brightness.
// Transparent (black) pixels stay black, and no other pixel becomes black.
std::array<std::unique_ptr<Surface>, kPlayerCount> MakePlayerMarkers();

}  // namespace tesk::mapcli
