#pragma once
// The shadow of the map: a copy of the map (a MapData) and of the file
// identity, as they were when the last step ended. Comparing the map with it
// at the end of a step gives what the step changed, whichever routine
// changed it: runs of changed 32-bit words of the map, each run with its
// words before and after, and the file identity (path, untitled flag,
// caption) whole. There is one shadow: of the map the history records.

#include <cstdint>
#include <span>

#include "core/map_data.h"

namespace tesk {

enum class ChangeSide { kBefore, kAfter };

// The shadow becomes a copy of the map.
void TakeMapShadow(const MapData& map);
// Only the file identity: a save changes the path between steps, and a step
// that is not New Map or Open must not take it back.
void TakeFileIdentityIntoShadow();

// The changes of the map against the shadow, which takes them; empty when
// nothing changed. With withFileIdentity (New Map, Open) changes of any part
// carry the file identity too, changed or not, so that undoing them brings
// back where the map came from. The words stay valid until the next call.
std::span<const uint32_t> TakeMapChanges(const MapData& map, bool withFileIdentity);

// Writes one side of changes taken before into the map and the shadow, and
// shows a changed caption.
void ApplyMapChanges(MapData& map, std::span<const uint32_t> changes, ChangeSide side);

}  // namespace tesk
