#include "tools/mapcli/map_picture.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "core/map_data.h"
#include "objects/doads.h"
#include "render/rle_sprite.h"
#include "render/surface_set.h"
#include "terrain/geometry.h"
#include "terrain/object_drawing.h"
#include "terrain/player_markers.h"
#include "terrain/terrain_image.h"

namespace tesk::mapcli {
namespace {

uint32_t PictureColumns(const MapData& map) {
  return std::min<uint32_t>(map.settings.MapWidth, kTileSide);
}
uint32_t PictureRows(const MapData& map) {
  return std::min<uint32_t>(map.settings.MapHeight, kTileSide);
}

// The part of a view, in squares, in which the editor's frame shows every
// object that reaches into it. The frame leaves out a doad whose anchor is
// not near the view as though the doad were centred in its drawing size
// (ObjectVisible); its sprite, placed by its drawing offset, can reach
// farther into the view than that from the left, the top and the bottom (a
// tree's crown, a ramp's lower end). Resource fields and start markers are
// centred in their sizes and need no margin.
struct CompleteArea {
  uint32_t left, top, columns, rows;
};

uint32_t SquaresFor(int32_t pixels) {
  return static_cast<uint32_t>(std::max(pixels, 0) + 31) / 32;
}

// How far, in pixels, a kind's sprite reaches into the view past where the
// frame's visibility test counts the doad as near, on each side.
struct SpriteReach {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
};

void WidenReach(SpriteReach& reach, uint32_t kind) {
  const DoadKindInfo& info = DoadKindTable(kind);
  const RleSprite* sprite = Sprites.slot[static_cast<size_t>(info.spriteIndex)].get();
  if (sprite == nullptr) return;  // not drawn at all
  const int32_t halfWidth = static_cast<int32_t>(info.drawWidth / 2);
  const int32_t halfHeight = static_cast<int32_t>(info.drawHeight / 2);
  reach.left = std::max(reach.left, info.offsetX + static_cast<int32_t>(sprite->width) - halfWidth);
  reach.top = std::max(reach.top, info.offsetY + static_cast<int32_t>(sprite->height) - halfHeight);
  reach.right = std::max(reach.right, -info.offsetX - halfWidth);
  reach.bottom = std::max(reach.bottom, -info.offsetY - halfHeight);
}

CompleteArea CompleteAreaOfView() {
  SpriteReach reach;
  for (const uint32_t kind : kDoadKindsInListOrder) WidenReach(reach, kind);
  WidenReach(reach, 0);  // the row every other kind gets
  const uint32_t l = SquaresFor(reach.left), t = SquaresFor(reach.top);
  return {l, t, kViewColumns - l - SquaresFor(reach.right),
          kViewRows - t - SquaresFor(reach.bottom)};
}

// The surfaces a picture is drawn through, as the editor's display has them:
// the terrain of one view, and a frame that holds the view inside the guard
// band, clipped to it.
struct PictureSurfaces {
  std::unique_ptr<Surface> terrain;
  std::unique_ptr<Surface> frame;
  Clipper clipper;
};

// False when memory for them cannot be had.
bool MakePictureSurfaces(PictureSurfaces& surfaces) {
  if (CreateSurface(kTerrainBackWidth, kTerrainBackHeight, surfaces.terrain) != kSurfaceOk ||
      CreateSurface(kSystemBackWidth, kSystemBackHeight, surfaces.frame) != kSurfaceOk) {
    return false;
  }
  SetClipList(surfaces.clipper, kVisibleArea);
  AttachClipper(*surfaces.frame, &surfaces.clipper);
  return true;
}

// A band of the picture: the full width, from picture row `top`.
struct PictureBand {
  std::vector<uint16_t> pixels;
  int32_t width = 0, top = 0, rows = 0;
};

// Copies columns x rows squares of the frame's visible area, from the view's
// square (column, row), into the band at the map square they show; parts
// past the map are left out.
void CopyFromFrame(PictureBand& band, Surface& frame, ViewOriginPoint origin, uint32_t column,
                   uint32_t row, uint32_t columns, uint32_t rows) {
  const int32_t left = static_cast<int32_t>(32 * (origin.column + column));
  const int32_t top = static_cast<int32_t>(32 * (origin.row + row)) - band.top;
  const int32_t width = std::min(static_cast<int32_t>(32 * columns), band.width - left);
  const int32_t height = std::min(static_cast<int32_t>(32 * rows), band.rows - top);
  const LockedPixels pixels = LockSurface(frame);
  for (int32_t y = 0; y < height; ++y) {
    std::memcpy(
        band.pixels.data() + static_cast<size_t>(top + y) * static_cast<size_t>(band.width) + left,
        PixelAt(pixels, kGuardBand + static_cast<int32_t>(32 * column),
                kGuardBand + static_cast<int32_t>(32 * row) + y),
        sizeof(uint16_t) * static_cast<size_t>(width));
  }
  UnlockSurface(frame);
}

// One view of the map into the frame as the editor's frame shows it: the
// terrain, then (withObjects) the objects in the frame's order, with the
// start markers of all players (player 8 on top) in their own colours.
// False when the terrain could not be copied into the frame.
bool DrawView(const MapData& map, PictureSurfaces& surfaces, const ViewArea& view,
              bool withObjects) {
  DrawTerrainViewTo(map, *surfaces.terrain, view);
  const Rect whole{0, 0, kViewWidth, kViewHeight};
  if (Blt(*surfaces.frame, &kVisibleArea, *surfaces.terrain, &whole) != kSurfaceOk) return false;
  if (!withObjects) return true;
  DrawResourceFieldsTo(map, *surfaces.frame, view);
  DrawDoadsTo(map, *surfaces.frame, view);
  DrawAllStartMarkersTo(map, *surfaces.frame, view);
  return true;
}

// The view origin that puts the map square `first` at the start of the
// complete part (margin squares in); at the map's edge, the edge.
uint32_t OriginFor(uint32_t first, uint32_t margin) {
  return first > margin ? first - margin : 0;
}

}  // namespace

QSize WholeMapPictureSize(const MapData& map) {
  return {static_cast<int>(32 * PictureColumns(map)), static_cast<int>(32 * PictureRows(map))};
}

bool DrawWholeMapInBands(const MapData& map, bool withObjects, const PictureBandSink& sink,
                         const PictureProgress& progress) {
  const uint32_t columns = PictureColumns(map);
  const uint32_t rows = PictureRows(map);
  PictureSurfaces surfaces;
  if (!MakePictureSurfaces(surfaces)) return false;
  // Without objects every square of a view is complete.
  const CompleteArea area =
      withObjects ? CompleteAreaOfView() : CompleteArea{0, 0, kViewColumns, kViewRows};
  PictureBand band;
  band.width = static_cast<int32_t>(32 * columns);
  band.pixels.resize(static_cast<size_t>(band.width) * 32 * area.rows);
  const uint32_t down = (rows + area.rows - 1) / area.rows;
  for (uint32_t j = 0; j < down; ++j) {
    const uint32_t firstRow = j * area.rows;
    band.top = static_cast<int32_t>(32 * firstRow);
    band.rows = static_cast<int32_t>(32 * std::min(area.rows, rows - firstRow));
    for (uint32_t firstColumn = 0; firstColumn < columns; firstColumn += area.columns) {
      const ViewArea view{{OriginFor(firstColumn, area.left), OriginFor(firstRow, area.top)}};
      if (!DrawView(map, surfaces, view, withObjects)) return false;
      CopyFromFrame(band, *surfaces.frame, view.origin, firstColumn - view.origin.column,
                    firstRow - view.origin.row, area.columns, area.rows);
    }
    if (!sink(band.pixels.data(), static_cast<size_t>(band.width), band.rows)) return false;
    if (progress) progress(static_cast<int>(j + 1), static_cast<int>(down));
  }
  return true;
}

QImage DrawWholeMap(const MapData& map, bool withObjects, const PictureProgress& progress) {
  QImage picture(WholeMapPictureSize(map), QImage::Format_RGB16);
  if (picture.isNull()) return {};
  int y = 0;
  const bool drawn = DrawWholeMapInBands(
      map, withObjects,
      [&picture, &y](const uint16_t* pixels, size_t stride, int rows) {
        for (int i = 0; i < rows; ++i, ++y) {
          std::memcpy(picture.scanLine(y), pixels + stride * static_cast<size_t>(i),
                      sizeof(uint16_t) * static_cast<size_t>(picture.width()));
        }
        return true;
      },
      progress);
  return drawn ? picture : QImage();
}

QImage DrawRadarPicture(const MapData& map, bool withObjects) {
  const uint16_t* image = RadarImages.RadarBaseImage;
  if (image == nullptr) return {};
  BuildRadarImage(map);
  if (withObjects) {
    ComposeWholeMapRadarImage(map);
    image = RadarImages.RadarWorkImage;
  }
  QImage picture(static_cast<int>(PictureColumns(map)), static_cast<int>(PictureRows(map)),
                 QImage::Format_RGB16);
  for (int y = 0; y < picture.height(); ++y) {
    std::memcpy(picture.scanLine(y), image + static_cast<size_t>(y) * kRadarSide,
                sizeof(uint16_t) * static_cast<size_t>(picture.width()));
  }
  return picture;
}

}  // namespace tesk::mapcli
