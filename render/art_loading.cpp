#include "render/art_loading.h"

#include <array>

#include "platform/debug_output.h"
#include "platform/process.h"
#include "render/asset_table.h"
#include "render/fatal_exit.h"
#include "render/surface_set.h"

namespace tesk {
namespace {

constexpr const char* kNoContextText = "Unable to get surface DC.";

// How a group loader reports its failures. A file that does not load shows
// its path in a FailBox in every group but the player start image, which
// shows kPlayerStartFailureText and ends at once. A failed colour key writes
// colorKeyFailureText, or when that is nullptr the error report with the
// code in hexadecimal.
struct GroupFailures {
  bool contextFailureInBox;  // FailBox rather than the debug output
  const char* colorKeyFailureText;
};
constexpr GroupFailures kResourceFailures = {false, nullptr};
constexpr GroupFailures kTileFailures = {true, nullptr};  // no colour key
constexpr GroupFailures kBuildGridFailures = {false, "Set Color Key Fail"};
constexpr GroupFailures kPlayerStartFailures = {false, nullptr};
constexpr GroupFailures kRhombusFailures = {false, "err set colorkey romb"};
constexpr const char* kPlayerStartFailureText = "Error Loading Bitmap Image";

DrawingContext* GroupContext(Surface& surface, const GroupFailures& failures) {
  DrawingContext* context = nullptr;
  if (GetDrawingContext(surface, context) != kSurfaceOk) {
    if (failures.contextFailureInBox) {
      FailBox(kNoContextText);
    } else {
      OutputDebugText(kNoContextText);
    }
    FatalExit();
  }
  return context;
}

void SetGroupColorKey(Surface& surface, const GroupFailures& failures) {
  const uint32_t result = SetColorKey(surface, 0);
  if (result == kSurfaceOk) return;
  if (failures.colorKeyFailureText != nullptr) {
    OutputDebugText(failures.colorKeyFailureText);
  } else {
    char report[] = " Err. (hex): xxxxxxxxxxxx";
    WriteHex32(result, report + 13);
    OutputDebugText(report);
  }
  FatalExit();
}

void LoadBitmapOrFail(const std::string& path, uint32_t width, uint32_t height,
                      DecodedImage& image) {
  if (!LoadImageFile(path, width, height, image)) {
    FailBox(path);
    FatalExit();
  }
}

// Resource images, build grids and rhombus cursors: one surface, a list of
// same-size images stacked from row 0, colour key 0.
template <size_t Count>
void LoadKeyedGroup(const char* label, std::unique_ptr<Surface>& surface,
                    const std::array<const char*, Count>& files, uint32_t width, uint32_t height,
                    const GroupFailures& failures) {
  OutputDebugText(label);
  CreateOffscreenSurface(surface, width, height * Count);
  DrawingContext* context = GroupContext(*surface, failures);
  BitmapList list{{files.begin(), files.end()}, {}, width, height};
  LoadBitmapList(list);
  StackBitmaps({&list.images, width, height, height, 0, context});
  ReleaseDrawingContext(context);
  SetGroupColorKey(*surface, failures);
}

// Stacks a list of 32 x 32 tiles into TileSurface from a slot on.
void StackTiles(const std::vector<DecodedImage>& tiles, uint32_t firstSlot,
                DrawingContext* context) {
  StackBitmaps({&tiles, kTileSize, kTileSize, kTileSize, kTileSize * firstSlot, context});
}

}  // namespace

void LoadBitmapList(BitmapList& list) {
  list.images.resize(list.names.size());
  for (size_t i = 0; i < list.names.size(); ++i) {
    OutputDebugText(list.names[i]);
    LoadBitmapOrFail(list.names[i], list.width, list.height, list.images[i]);
  }
}

void StackBitmaps(const StackPlacement& placement) {
  const std::vector<DecodedImage>& images = *placement.images;
  for (size_t i = 0; i < images.size(); ++i) {
    const auto row = static_cast<int32_t>(placement.firstRow + i * placement.step);
    DrawDecodedImage(*placement.destination, 0, row, images[i], placement.width, placement.height);
  }
}

void LoadTileSeries(std::string_view prefix, uint32_t majorLimit, uint32_t majorStep,
                    uint32_t minorCount, BitmapList& series) {
  series.names.clear();
  for (uint32_t major = 0; major < majorLimit; major += majorStep) {
    for (uint32_t minor = 0; minor < minorCount; ++minor) {
      series.names.push_back(BuildTileName(prefix, major, minor));
    }
  }
  series.width = kTileSize;
  series.height = kTileSize;
  LoadBitmapList(series);
}

void WriteHex32(uint32_t code, char* buffer) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  for (int i = 0; i < 8; ++i) buffer[i] = kDigits[(code >> (28 - 4 * i)) & 0xF];
}

void LoadResourceImages() {
  LoadKeyedGroup("\r\nCreate Res01 Load Surface", Surfaces.ResourceSurface, kResourceFiles,
                 kResourceImageSize, kResourceImageSize, kResourceFailures);
}

void LoadTileSurface() {
  OutputDebugText("\r\nCreate Tiles Load Surface");
  CreateOffscreenSurface(Surfaces.TileSurface, kTileSize, kTileSize * kTileSlotCount);
  DrawingContext* context = GroupContext(*Surfaces.TileSurface, kTileFailures);
  std::vector<DecodedImage> first(2);
  LoadBitmapOrFail(kTile005File, kTileSize, kTileSize, first[0]);
  LoadBitmapOrFail(kTile001File, kTileSize, kTileSize, first[1]);
  StackTiles(first, 0, context);
  ReleaseDrawingContext(context);
}

void LoadRockTileSet(uint32_t set) {
  DrawingContext* context = GroupContext(*Surfaces.TileSurface, kTileFailures);
  BitmapList series;
  LoadTileSeries(RockMainPrefix(set), kRockMajorCount, 1, kRockMinorCount, series);
  StackTiles(series.images, RockMainFirstSlot(set), context);
  ReleaseDrawingContext(context);

  context = GroupContext(*Surfaces.TileSurface, kTileFailures);
  BitmapList list{{}, {}, kTileSize, kTileSize};
  for (uint32_t j = 0; j < kRockListCount; ++j) list.names.push_back(RockListName(set, j));
  LoadBitmapList(list);
  StackTiles(list.images, RockListFirstSlot(set), context);
  ReleaseDrawingContext(context);
}

void LoadBuildGrids() {
  LoadKeyedGroup("\r\nCreate Grids Load Surface", Surfaces.BuildGridSurface, kBuildGridFiles,
                 kBuildGridSize, kBuildGridSize, kBuildGridFailures);
}

void LoadPlayerStartImage() {
  OutputDebugText("\r\nCreate Player Start2 Load Surface");
  CreateOffscreenSurface(Surfaces.PlayerStartLargeSurface, kPlayerStartSize, kPlayerStartSize);
  DrawingContext* context = GroupContext(*Surfaces.PlayerStartLargeSurface, kPlayerStartFailures);
  std::vector<DecodedImage> image(1);
  if (!LoadImageFile(kPlayerStartFile, kPlayerStartSize, kPlayerStartSize, image[0])) {
    FailBox(kPlayerStartFailureText);
    ExitProcess(1);  // at once, without FatalExit's wait
  }
  StackBitmaps({&image, kPlayerStartSize, kPlayerStartSize, 0, 0, context});
  ReleaseDrawingContext(context);
  SetGroupColorKey(*Surfaces.PlayerStartLargeSurface, kPlayerStartFailures);
}

void LoadRhombusImages() {
  LoadKeyedGroup("\r\nCreate Romb Load Surface", Surfaces.RhombusSurface, kRhombusFiles,
                 kRhombusWidth, kRhombusHeight, kRhombusFailures);
}

void LoadBitmapArtwork() {
  LoadResourceImages();
  LoadTileSurface();
  for (uint32_t set = 0; set < kRockTileFolders.size(); ++set) LoadRockTileSet(set);
  LoadBuildGrids();
  LoadPlayerStartImage();
  LoadRhombusImages();
}

}  // namespace tesk
