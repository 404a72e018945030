#include "tools/mapcli/map_picture.h"

#include <algorithm>
#include <cstring>

#include "map/editor_state.h"
#include "map/grids.h"
#include "render/surface_set.h"
#include "terrain/terrain_image.h"

namespace tesk::mapcli {
namespace {

// The squares of one view (25 x 19).
constexpr uint32_t kViewColumns = kViewWidth / 32;
constexpr uint32_t kViewRows = kViewHeight / 32;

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

}  // namespace

QImage DrawWholeMap(bool withObjects, const PictureProgress& progress) {
  const uint32_t columns = PictureColumns();
  const uint32_t rows = PictureRows();
  QImage picture(static_cast<int>(32 * columns), static_cast<int>(32 * rows), QImage::Format_RGB16);
  if (picture.isNull()) return picture;
  const int across = static_cast<int>((columns + kViewColumns - 1) / kViewColumns);
  const int down = static_cast<int>((rows + kViewRows - 1) / kViewRows);
  const ViewOriginPoint kept = Editor.ViewOrigin;
  for (int j = 0; j < down; ++j) {
    for (int i = 0; i < across; ++i) {
      Editor.ViewOrigin = {static_cast<uint32_t>(i) * kViewColumns,
                           static_cast<uint32_t>(j) * kViewRows};
      DrawTerrainView();
      CopyTerrainToFrame();
      (void)withObjects;
      CopyVisibleArea(picture, Editor.ViewOrigin);
    }
    if (progress) progress((j + 1) * across, down * across);
  }
  Editor.ViewOrigin = kept;
  return picture;
}

QImage DrawRadarPicture(bool withObjects) {
  (void)withObjects;
  BuildRadarImage();
  QImage picture(static_cast<int>(PictureColumns()), static_cast<int>(PictureRows()),
                 QImage::Format_RGB16);
  for (int y = 0; y < picture.height(); ++y) {
    std::memcpy(picture.scanLine(y), RadarImages.RadarBaseImage + y * kRadarSide,
                sizeof(uint16_t) * static_cast<size_t>(picture.width()));
  }
  return picture;
}

}  // namespace tesk::mapcli
