/*
 * Tints the large start marker once for each player and draws the copies into a frame. The first
 * draw builds the whole set from the loaded surface, and later draws reuse it until
 * ResetPlayerMarkers empties it. A new marker surface therefore shows only after a reset.
 */
#include "terrain/player_markers.h"

#include <algorithm>
#include <cstring>

#include "render/fatal_failure.h"
#include "render/surface_set.h"
#include "terrain/object_drawing.h"

namespace tesk {
namespace {

constexpr uint16_t Pixel565(uint32_t r, uint32_t g, uint32_t b) {
  return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

// The brightest channel of a 565 pixel, 0 to 255.
uint32_t Brightness(uint16_t p) {
  // The low bits stay zero, so white gives 248, 252 and 248, and a brightness of 252.
  const uint32_t r = (p >> 11) << 3, g = ((p >> 5) & 0x3F) << 2, b = (p & 0x1F) << 3;
  return std::max({r, g, b});
}

constexpr uint16_t kDarkestColour = Pixel565(8, 4, 8);  // the darkest pixel that is not black

PlayerMarkers MakePlayerMarkers() {
  PlayerMarkers markers;
  Surface& source = *Surfaces.PlayerStartLargeSurface;
  const LockedPixels from = LockSurface(source);
  // The marker's brightest pixel gives the player's colour at full strength.
  uint32_t brightest = 1;
  for (uint32_t y = 0; y < source.height; ++y) {
    for (uint32_t x = 0; x < source.width; ++x) {
      brightest = std::max(
          brightest, Brightness(*PixelAt(from, static_cast<int32_t>(x), static_cast<int32_t>(y))));
    }
  }
  for (int player = 1; player <= kPlayerCount; ++player) {
    const uint16_t colour = PlayerColour(player);
    const uint32_t r = (colour >> 11) << 3, g = ((colour >> 5) & 0x3F) << 2,
                   b = (colour & 0x1F) << 3;
    std::unique_ptr<Surface>& marker = markers[static_cast<size_t>(player - 1)];
    if (CreateOffscreenSurface(marker, source.width, source.height)) HandleFatalFailure();
    // Pixels of value 0 are not drawn, so the tint may yield 0 only where the source is 0.
    SetColorKey(*marker, 0);
    const LockedPixels to = LockSurface(*marker);
    for (uint32_t y = 0; y < source.height; ++y) {
      for (uint32_t x = 0; x < source.width; ++x) {
        const int32_t px = static_cast<int32_t>(x), py = static_cast<int32_t>(y);
        const uint16_t p = *PixelAt(from, px, py);
        uint16_t tinted = 0;
        if (p != 0) {
          const uint32_t v = std::min(Brightness(p), brightest);
          // With brightest 252, a pixel of brightness 124 turns a red of 248 into 122. The ratio
          // is at most 1, so no channel exceeds the player's colour.
          tinted = Pixel565(r * v / brightest, g * v / brightest, b * v / brightest);
          // Packing drops low bits: a red of 248 at brightness 4 of 252 becomes 3, which packs to
          // 0 and would leave a hole in the marker.
          if (tinted == 0) tinted = kDarkestColour;
        }
        *PixelAt(to, px, py) = tinted;
      }
    }
    UnlockSurface(*marker);
  }
  UnlockSurface(source);
  return markers;
}

}  // namespace

PlayerMarkerState PlayerMarkerSet;

void DrawAllStartMarkersTo(const MapData& map, Surface& frame, const ViewArea& view) {
  PlayerMarkers& markers = PlayerMarkerSet.markers;
  // The set is filled as a whole, so the first slot stands for all of them.
  if (!markers[0]) markers = MakePlayerMarkers();
  for (int player = 1; player <= kPlayerCount; ++player) {
    DrawPlayerStartMarkerTo(map, frame, view, static_cast<uint32_t>(player),
                            *markers[static_cast<size_t>(player - 1)]);
  }
}

void ResetPlayerMarkers() {
  // Replacing the state also frees the old surfaces, which the set owns.
  PlayerMarkerSet = PlayerMarkerState{};
}

}  // namespace tesk
