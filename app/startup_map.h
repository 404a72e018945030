#pragma once
// The default map of the start-up: built from the start-up values, composed,
// drawn, with both radar images allocated and the radar built.

namespace tesk {

// Runs once at start-up, after the artwork is loaded and before the message
// loop: flat terrain and its altitude range, composition, empty doad and
// resource lists, the player starts reset, the terrain view, the progress
// text "\r\n--Ok Here3--", the two radar images, the radar base image.
void BuildStartupMap();

}  // namespace tesk
