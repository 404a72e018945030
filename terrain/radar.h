#pragma once
// The radar: one pixel per square tile of the whole map. The base image is
// rebuilt from the TileGrid after terrain changes; every frame the work image
// is the base image plus the view rectangle, the resource field dots and the
// current player's start dot, and goes to the radar surface. Radar and
// RadarImages are one per process, main thread only: the images are made at
// start-up and drawn by the frame; the map routines never touch them.

#include <cstdint>

#include "core/map_data.h"

namespace tesk {

inline constexpr uint32_t kRadarSide = 256;  // pixels per row and rows of each image
inline constexpr uint16_t kRadarViewColour = 0xFFFF;
inline constexpr uint16_t kRadarResourceColour = 0xBDDF;
inline constexpr uint16_t kRadarStartColour = 0xF81F;

struct RadarState {
  uint32_t RadarScaleMode = 0;  // 0: one pixel per square tile
};
extern RadarState Radar;

// The two 256 x 256 images of 16-bit pixels, allocated once at start-up and
// kept for the whole run; missing (null) until then.
struct RadarImageSet {
  uint16_t* RadarBaseImage = nullptr;
  uint16_t* RadarWorkImage = nullptr;
};
extern RadarImageSet RadarImages;

// The scale mode back to its start-up value; the images, when they exist,
// are kept and blanked.
void ResetRadarState();
// Allocates the base image, then the work image, unless they exist. When
// memory cannot be had an image stays missing and the radar is not drawn.
void AllocateRadarImages();

// The pixel just right of and below the centre of the tile's image: column
// 16, row 32 * slot + 16 of the tile strip, whose pixels and pitch in bytes
// are given. A slot past the strip reads slot 0.
uint16_t TileRadarColour(const uint16_t* tilePixels, int32_t tilePitch, uint32_t slot);
// Rewrites the base image's MapWidth x MapHeight pixels from the map's
// TileGrid and the given tile strip pixels.
void BuildRadarImageFrom(const MapData& map, const uint16_t* tilePixels, int32_t tilePitch);
// BuildRadarImageFrom with the TileSurface, locked for the time of the copy.
// Nothing is drawn while the display or the images do not exist.
void BuildRadarImage(const MapData& map);
// The work image: the base image, the view rectangle at ViewOrigin, the dots
// of the resource fields in use and the start dot of CurrentPlayer. Nothing is
// written outside the image.
void ComposeRadarWorkImage(const MapData& map);
// The work image as a picture of the whole map: the base image with the dots
// of the resource fields in use and the start dots of all eight players, and
// no view rectangle.
void ComposeWholeMapRadarImage(const MapData& map);
// Every frame: ComposeRadarWorkImage, then its MapWidth x MapHeight pixels
// into the RadarBackSurface, which the mini-map shows.
void UpdateRadar(const MapData& map);

}  // namespace tesk
