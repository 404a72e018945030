#include "tools/mapcli/map_picture.h"

#include <algorithm>
#include <cstring>

#include "map/editor_state.h"
#include "map/grids.h"
#include "render/surface_set.h"
#include "terrain/geometry.h"
#include "terrain/object_drawing.h"
#include "terrain/terrain_image.h"
#include "tools/mapcli/player_markers.h"

namespace tesk::mapcli {
namespace {

uint32_t PictureColumns() {
  return std::min<uint32_t>(Map.MapWidth, kTileSide);
}
uint32_t PictureRows() {
  return std::min<uint32_t>(Map.MapHeight, kTileSide);
}

// Copies the part of the frame's visible area that shows the map into the
// picture, at the map pixel of the view's origin.
void CopyVisibleArea(QImage& picture, ViewOriginPoint origin) {
  const int32_t left = static_cast<int32_t>(32 * origin.column);
  const int32_t top = static_cast<int32_t>(32 * origin.row);
  const int32_t width = std::min<int32_t>(kViewWidth, picture.width() - left);
  const int32_t height = std::min<int32_t>(kViewHeight, picture.height() - top);
  Surface& frame = *Surfaces.SystemBackSurface;
  const LockedPixels pixels = LockSurface(frame);
  for (int32_t y = 0; y < height; ++y) {
    std::memcpy(reinterpret_cast<uint16_t*>(picture.scanLine(top + y)) + left,
                PixelAt(pixels, kGuardBand, kGuardBand + y), sizeof(uint16_t) * width);
  }
  UnlockSurface(frame);
}

using PlayerMarkers = std::array<std::unique_ptr<Surface>, kPlayerCount>;

// The objects a frame draws over the terrain, in the frame's order, with the
// start markers of all players (player 8 on top) in their own colours.
void DrawObjects(const PlayerMarkers& markers) {
  DrawResourceFields();
  DrawDoads();
  for (uint32_t player = 1; player <= kPlayerCount; ++player) {
    DrawPlayerStartMarker(player, *markers[player - 1]);
  }
}

}  // namespace

QImage DrawWholeMap(bool withObjects, const PictureProgress& progress) {
  const uint32_t columns = PictureColumns();
  const uint32_t rows = PictureRows();
  QImage picture(static_cast<int>(32 * columns), static_cast<int>(32 * rows), QImage::Format_RGB16);
  if (picture.isNull()) return picture;
  const int across = static_cast<int>((columns + kViewColumns - 1) / kViewColumns);
  const int down = static_cast<int>((rows + kViewRows - 1) / kViewRows);
  const ViewOriginPoint kept = Editor.ViewOrigin;
  const PlayerMarkers markers = withObjects ? MakePlayerMarkers() : PlayerMarkers{};
  for (int j = 0; j < down; ++j) {
    for (int i = 0; i < across; ++i) {
      Editor.ViewOrigin = {static_cast<uint32_t>(i) * kViewColumns,
                           static_cast<uint32_t>(j) * kViewRows};
      DrawTerrainView();
      CopyTerrainToFrame();
      if (withObjects) DrawObjects(markers);
      CopyVisibleArea(picture, Editor.ViewOrigin);
    }
    if (progress) progress((j + 1) * across, down * across);
  }
  Editor.ViewOrigin = kept;
  return picture;
}

QImage DrawRadarPicture(bool withObjects) {
  const uint16_t* image = RadarImages.RadarBaseImage;
  if (image == nullptr) return {};
  if (withObjects) {
    ComposeWholeMapRadarImage();
    image = RadarImages.RadarWorkImage;
  }
  QImage picture(static_cast<int>(PictureColumns()), static_cast<int>(PictureRows()),
                 QImage::Format_RGB16);
  for (int y = 0; y < picture.height(); ++y) {
    std::memcpy(picture.scanLine(y), image + static_cast<size_t>(y) * kRadarSide,
                sizeof(uint16_t) * static_cast<size_t>(picture.width()));
  }
  return picture;
}

}  // namespace tesk::mapcli
