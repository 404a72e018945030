#pragma once
// The editor's frames of a fuzzed map, for the target that opens whole sets
// as the File menu does; the only fuzz support that needs the shell.

#include <cstdint>

#include "core/map_data.h"

namespace tesk::fuzz {

// The editor, from its start-up state with the display kept, showing a
// copy of the map: frames of it, with or without the overlays (bit 0 of
// choice) and with the preview of the mode bits 1 and 2 pick: at the far
// corner of the map they draw the whole view; then one at the view's start
// with the text overlay. Returns the editor's map after the frames.
const MapData& RequireFramesRender(const MapData& map, uint8_t choice);

}  // namespace tesk::fuzz
