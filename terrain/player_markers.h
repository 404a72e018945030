#pragma once
// The large start marker in each player's colour, for pictures that show
// all eight start positions at once (tesk-map's, and the editor's view with
// View > Show All Start Positions; otherwise the view shows only the current
// player's, in the marker's own colours).

#include <array>
#include <memory>

#include "core/editor_state.h"
#include "core/map_data.h"
#include "objects/player_starts.h"
#include "platform/surface.h"

namespace tesk {

// One marker per player, made from PlayerStartLargeSurface: every pixel
// that is not transparent takes the player's colour at its own brightness.
// Transparent (black) pixels stay black, and no other pixel becomes black.
using PlayerMarkers = std::array<std::unique_ptr<Surface>, kPlayerCount>;

// The markers, made from the loaded marker the first time they are drawn
// and kept: one set per process, written and read only by the drawing of
// pictures on the main thread.
struct PlayerMarkerState {
  PlayerMarkers markers;
};
extern PlayerMarkerState PlayerMarkerSet;

// Every player's start marker of the map (player 8 on top) in its colour,
// into a frame of the view (terrain/object_drawing.h).
void DrawAllStartMarkersTo(const MapData& map, Surface& frame, const ViewArea& view);
// Forgets the kept markers (they are made again from the next marker).
void ResetPlayerMarkers();

}  // namespace tesk
