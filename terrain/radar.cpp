#include "terrain/radar.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>

#include "core/editor_state.h"
#include "objects/player_starts.h"
#include "render/surface_set.h"
#include "terrain/tile_slot.h"

namespace tesk {

RadarState Radar;
RadarImageSet RadarImages;

namespace {

constexpr size_t kRadarImagePixels = size_t{kRadarSide} * kRadarSide;

uint32_t RadarWidth(const MapData& map) {
  return std::min<uint32_t>(map.settings.MapWidth, kRadarSide);
}
uint32_t RadarHeight(const MapData& map) {
  return std::min<uint32_t>(map.settings.MapHeight, kRadarSide);
}

void PlotWorkPixel(int64_t x, int64_t y, uint16_t colour) {
  if (x < 0 || y < 0 || x >= kRadarSide || y >= kRadarSide) return;
  RadarImages.RadarWorkImage[static_cast<size_t>(y) * kRadarSide + static_cast<size_t>(x)] = colour;
}

// The view's outline, for its columns x rows squares (EditorView): columns
// 0 and columns from row 0 to rows - 1, rows 0 and rows from column 0 to
// columns - 1, so its bottom-right corner pixel stays out.
void DrawViewRectangle() {
  const ViewArea view = EditorView();
  const int64_t x0 = view.origin.column;
  const int64_t y0 = view.origin.row;
  const int64_t columns = view.columns, rows = view.rows;
  for (int64_t dy = 0; dy < rows; ++dy) {
    PlotWorkPixel(x0, y0 + dy, kRadarViewColour);
    PlotWorkPixel(x0 + columns, y0 + dy, kRadarViewColour);
  }
  for (int64_t dx = 0; dx < columns; ++dx) {
    PlotWorkPixel(x0 + dx, y0, kRadarViewColour);
    PlotWorkPixel(x0 + dx, y0 + rows, kRadarViewColour);
  }
}

// A dot at the square that holds map pixel (x, y): 2 x 2 pixels, or one in
// the map's last column or row. Positions outside the map get no dot.
void PlotDot(const MapData& map, int32_t x, int32_t y, uint16_t colour) {
  const int64_t width = map.settings.MapWidth;
  const int64_t height = map.settings.MapHeight;
  if (x < 0 || y < 0 || x >= 32 * width || y >= 32 * height) return;
  const int64_t tx = x / 32;
  const int64_t ty = y / 32;
  PlotWorkPixel(tx, ty, colour);
  if (tx < width - 1 && ty < height - 1) {
    PlotWorkPixel(tx + 1, ty, colour);
    PlotWorkPixel(tx, ty + 1, colour);
    PlotWorkPixel(tx + 1, ty + 1, colour);
  }
}

}  // namespace

void ResetRadarState() {
  Radar = RadarState{};
  for (uint16_t* image : {RadarImages.RadarBaseImage, RadarImages.RadarWorkImage}) {
    if (image != nullptr) std::fill_n(image, kRadarImagePixels, uint16_t{0});
  }
}

void AllocateRadarImages() {
  // Allocated once and never released: the images live as long as the editor.
  if (RadarImages.RadarBaseImage == nullptr) {
    RadarImages.RadarBaseImage = new (std::nothrow) uint16_t[kRadarImagePixels]();
  }
  if (RadarImages.RadarWorkImage == nullptr) {
    RadarImages.RadarWorkImage = new (std::nothrow) uint16_t[kRadarImagePixels]();
  }
}

uint16_t TileRadarColour(const uint16_t* tilePixels, int32_t tilePitch, uint32_t slot) {
  const uint32_t drawn = DrawnTileSlot(TileWord{slot});
  const size_t offset = (size_t{32} * drawn + 16) * static_cast<size_t>(tilePitch) + 2 * 16;
  uint16_t colour;
  std::memcpy(&colour, reinterpret_cast<const uint8_t*>(tilePixels) + offset, sizeof colour);
  return colour;
}

void BuildRadarImageFrom(const MapData& map, const uint16_t* tilePixels, int32_t tilePitch) {
  uint16_t* base = RadarImages.RadarBaseImage;
  if (base == nullptr) return;
  // The strip is megabytes large and a map's squares name few slots, so
  // each slot's colour is read from it once, the first time a square shows
  // it; -1 marks a slot not read yet.
  std::array<int32_t, kTileSlotLimit> slotColours;
  slotColours.fill(-1);
  const uint32_t width = RadarWidth(map);
  const uint32_t height = RadarHeight(map);
  for (uint32_t y = 0; y < height; ++y) {
    for (uint32_t x = 0; x < width; ++x) {
      const uint32_t slot =
          DrawnTileSlot(ReadTile(map, static_cast<int32_t>(x), static_cast<int32_t>(y)));
      int32_t& colour = slotColours[slot];
      if (colour < 0) colour = TileRadarColour(tilePixels, tilePitch, slot);
      base[y * kRadarSide + x] = static_cast<uint16_t>(colour);
    }
  }
}

namespace {
// The work image starts as the base image, then takes the dots.
void CopyBaseToWorkImage(const MapData& map) {
  const uint32_t width = RadarWidth(map);
  const uint32_t height = RadarHeight(map);
  for (uint32_t y = 0; y < height; ++y) {
    std::memcpy(RadarImages.RadarWorkImage + y * kRadarSide,
                RadarImages.RadarBaseImage + y * kRadarSide, width * sizeof(uint16_t));
  }
}

void PlotResourceDots(const MapData& map) {
  for (int32_t i = 0; i <= map.resources.LastIndex; ++i) {
    const ResourceRecord& field = map.resources.records[static_cast<size_t>(i)];
    if (field.inUse != 0) PlotDot(map, field.x, field.y, kRadarResourceColour);
  }
}

void PlotStartDot(const MapData& map, uint32_t player) {
  if (player < 1 || player > kPlayerCount) return;
  const PlayerStart& start = map.starts.PlayerStartTable[player - 1];
  if (start.IsSet()) PlotDot(map, start.x, start.y, kRadarStartColour);
}
}  // namespace

void ComposeRadarWorkImage(const MapData& map) {
  if (RadarImages.RadarBaseImage == nullptr || RadarImages.RadarWorkImage == nullptr) return;
  CopyBaseToWorkImage(map);
  DrawViewRectangle();
  PlotResourceDots(map);
  PlotStartDot(map, Tool.CurrentPlayer);
}

void ComposeWholeMapRadarImage(const MapData& map) {
  if (RadarImages.RadarBaseImage == nullptr || RadarImages.RadarWorkImage == nullptr) return;
  CopyBaseToWorkImage(map);
  PlotResourceDots(map);
  for (uint32_t player = 1; player <= kPlayerCount; ++player) PlotStartDot(map, player);
}

void BuildRadarImage(const MapData& map) {
  if (!Surfaces.TileSurface || RadarImages.RadarBaseImage == nullptr) return;
  Surface& tiles = *Surfaces.TileSurface;
  const LockedPixels pixels = LockSurface(tiles);
  BuildRadarImageFrom(map, pixels.pixels, pixels.pitch);
  UnlockSurface(tiles);
}

void UpdateRadar(const MapData& map) {
  if (!Surfaces.RadarBackSurface || RadarImages.RadarWorkImage == nullptr) return;
  ComposeRadarWorkImage(map);
  Surface& radar = *Surfaces.RadarBackSurface;
  const LockedPixels pixels = LockSurface(radar);
  const uint32_t width = RadarWidth(map);
  const uint32_t height = RadarHeight(map);
  for (uint32_t y = 0; y < height; ++y) {
    std::memcpy(PixelAt(pixels, 0, static_cast<int32_t>(y)),
                RadarImages.RadarWorkImage + y * kRadarSide, width * sizeof(uint16_t));
  }
  UnlockSurface(radar);
}

}  // namespace tesk
