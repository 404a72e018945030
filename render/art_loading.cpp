/*
 * Fills the offscreen surfaces the editor draws from, each holding its images stacked in one
 * column. A loader returns an empty status on success and otherwise the failure, which ends the
 * loading sequence; paint tiles are the exception. Decoding a list comes before drawing it, and a
 * colour key is set only after the drawing context is released. LoadTileSurface has to run before
 * the rock and paint loaders, since they draw into the surface it creates.
 */
#include "render/art_loading.h"

#include <array>

#include "platform/debug_output.h"
#include "render/asset_table.h"
#include "render/rle_sprite.h"
#include "render/surface_set.h"

namespace tesk {
namespace {

constexpr const char* kNoContextText = "Unable to get surface DC.";

// How a group loader reports its failures. A file that does not load has
// its path in the fail box, unless bitmapFailureText is given: that text
// shows instead and the editor ends at once (the player start image). A
// failed colour key writes colorKeyFailureText, or when that is nullptr the
// error report with the code in hexadecimal.
struct GroupFailures {
  bool contextFailureInBox;  // the fail box rather than the debug output
  const char* colorKeyFailureText;
  const char* bitmapFailureText;
};
constexpr GroupFailures kResourceFailures = {false, nullptr, nullptr};
constexpr GroupFailures kTileFailures = {true, nullptr, nullptr};  // no colour key
constexpr GroupFailures kBuildGridFailures = {false, "Set Color Key Fail", nullptr};
constexpr GroupFailures kPlayerStartFailures = {false, nullptr, "Error Loading Bitmap Image"};
constexpr GroupFailures kRhombusFailures = {false, "err set colorkey romb", nullptr};

// On failure the caller has no context to release and must return at once. Only a group with
// contextFailureInBox gets a text for the fail box here; the others leave a line in the debug
// output.
DisplayStatus GroupContext(Surface& surface, const GroupFailures& failures,
                           DrawingContext*& context) {
  const uint32_t result = GetDrawingContext(surface, context);
  if (result == kSurfaceOk) return std::nullopt;
  DisplayFailure failure{DisplayStep::DrawingContext, result};
  if (failures.contextFailureInBox) {
    failure.failBoxText = kNoContextText;
  } else {
    OutputDebugText(kNoContextText);
  }
  return failure;
}

DisplayStatus SetGroupColorKey(Surface& surface, const GroupFailures& failures) {
  const uint32_t result = SetColorKey(surface, 0);
  if (result == kSurfaceOk) return std::nullopt;
  if (failures.colorKeyFailureText != nullptr) {
    OutputDebugText(failures.colorKeyFailureText);
  } else {
    // Offset 13 is the first x, just after the colon and space. WriteHex32 replaces eight of the
    // x's and leaves the literal's terminator in place, so the text still ends properly.
    char report[] = " Err. (hex): xxxxxxxxxxxx";
    WriteHex32(result, report + 13);
    OutputDebugText(report);
  }
  return DisplayFailure{DisplayStep::ColorKey, result};
}

// Gets a drawing context over the surface, loads the list and stacks its
// images from firstRow, one image height apart, then releases the context.
DisplayStatus LoadIntoSurface(Surface& surface, const GroupFailures& failures, BitmapList& list,
                              uint32_t firstRow, ImageDecoder decode) {
  // The context is taken before any file is read, so a surface without one costs no decoding.
  DrawingContext* context = nullptr;
  if (DisplayStatus failed = GroupContext(surface, failures, context)) return failed;
  DisplayStatus failed = LoadBitmapList(list, decode);
  if (!failed) {
    // Reached only when the whole list has decoded, so one bad file leaves the surface's pixels as
    // they were rather than half replaced.
    StackBitmaps({&list.images, list.width, list.height, list.height, firstRow, context});
  } else if (failures.bitmapFailureText != nullptr) {
    // The fixed text replaces the path that LoadBitmapList put in the fail box; the path itself
    // stays in the failure's file field.
    failed->failBoxText = failures.bitmapFailureText;
    failed->endsAtOnce = true;
  }
  // Both outcomes of the load pass through here, so an early return added above would keep the
  // context held.
  ReleaseDrawingContext(context);
  return failed;
}

// Resource images, build grids and rhombus cursors: one surface, a list of
// same-size images stacked from row 0, colour key 0.
template <size_t Count>
DisplayStatus LoadKeyedGroup(const char* label, std::unique_ptr<Surface>& surface,
                             const std::array<const char*, Count>& files, uint32_t width,
                             uint32_t height, const GroupFailures& failures, ImageDecoder decode) {
  OutputDebugText(label);
  // The surface is exactly as tall as the stack: three images 64 high need 192 rows and start at
  // rows 0, 64 and 128.
  if (DisplayStatus failed = CreateOffscreenSurface(surface, width, height * Count)) return failed;
  BitmapList list{{files.begin(), files.end()}, {}, width, height};
  if (DisplayStatus failed = LoadIntoSurface(*surface, failures, list, 0, decode)) return failed;
  return SetGroupColorKey(*surface, failures);
}

// A list of 32 x 32 tiles into TileSurface from a slot on.
DisplayStatus LoadTiles(std::vector<std::string> names, uint32_t firstSlot, ImageDecoder decode,
                        bool namesWritten = true) {
  // A slot number becomes a pixel row by multiplying by the tile size, so with 32-pixel tiles a
  // list starting at slot 10 begins at row 320. TileSurface must exist already, as it is used
  // without a check.
  BitmapList tiles{std::move(names), {}, kTileSize, kTileSize, namesWritten};
  return LoadIntoSurface(*Surfaces.TileSurface, kTileFailures, tiles, kTileSize * firstSlot,
                         decode);
}

}  // namespace

// Image i always belongs to name i, because the images are sized to the names first. Loading stops
// at the first file that fails; images decoded before it stay in the list, and those after it stay
// undecoded.
DisplayStatus LoadBitmapList(BitmapList& list, ImageDecoder decode) {
  list.images.resize(list.names.size());
  for (size_t i = 0; i < list.names.size(); ++i) {
    const std::string& path = list.names[i];
    if (list.namesWritten) OutputDebugText(path);
    const ImageFileStatus status =
        LoadImageFile(path, list.width, list.height, decode, list.images[i]);
    if (status == ImageFileStatus::Loaded) continue;
    DisplayFailure failure{DisplayStep::LoadBitmap};
    failure.file = path;
    failure.bitmap = status;
    failure.failBoxText = path;
    return failure;
  }
  return std::nullopt;
}

void StackBitmaps(const StackPlacement& placement) {
  const std::vector<DecodedImage>& images = *placement.images;
  for (size_t i = 0; i < images.size(); ++i) {
    // The step is separate from the image height, though the loader here passes the same value for
    // both. With firstRow 64 and step 32, image 2 goes to row 128.
    const auto row = static_cast<int32_t>(placement.firstRow + i * placement.step);
    DrawDecodedImage(*placement.destination, 0, row, images[i], placement.width, placement.height);
  }
}

// The minor number runs fastest, and this order decides which slot each tile gets. With majorLimit
// 6, majorStep 2 and minorCount 3 the majors are 0, 2 and 4, giving nine names. majorStep must be
// above zero, or the outer loop would not advance.
std::vector<std::string> TileSeriesNames(std::string_view prefix, uint32_t majorLimit,
                                         uint32_t majorStep, uint32_t minorCount) {
  std::vector<std::string> names;
  for (uint32_t major = 0; major < majorLimit; major += majorStep) {
    for (uint32_t minor = 0; minor < minorCount; ++minor) {
      names.push_back(BuildTileName(prefix, major, minor));
    }
  }
  return names;
}

// Writes exactly eight digits, highest first and padded with zeros, and no terminator: 0x1F
// becomes 0000001F. The buffer must have room for all eight.
void WriteHex32(uint32_t code, char* buffer) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  for (int i = 0; i < 8; ++i) buffer[i] = kDigits[(code >> (28 - 4 * i)) & 0xF];
}

DisplayStatus LoadResourceImages(ImageDecoder decode) {
  return LoadKeyedGroup("\r\nCreate Res01 Load Surface", Surfaces.ResourceSurface, kResourceFiles,
                        kResourceImageSize, kResourceImageSize, kResourceFailures, decode);
}

DisplayStatus LoadTileSurface(ImageDecoder decode) {
  OutputDebugText("\r\nCreate Tiles Load Surface");
  // Room for every slot is made at once, although only slots 0 and 1 are filled here; the rock
  // sets and paint tiles are added later by slot number.
  DisplayStatus failed =
      CreateOffscreenSurface(Surfaces.TileSurface, kTileSize, kTileSize * kTileSlotCount);
  if (failed) return failed;
  return LoadTiles({kTile005File, kTile001File}, 0, decode, false);
}

// A set occupies two runs of slots, one for the numbered series and one for the listed tiles. In
// the first, the tile of a given major and minor lands at RockMainFirstSlot(set) + major *
// kRockMinorCount + minor, so changing the counts or the name order moves tiles to other slots.
DisplayStatus LoadRockTileSet(uint32_t set, ImageDecoder decode) {
  DisplayStatus failed =
      LoadTiles(TileSeriesNames(RockMainPrefix(set), kRockMajorCount, 1, kRockMinorCount),
                RockMainFirstSlot(set), decode);
  if (failed) return failed;
  std::vector<std::string> list;
  for (uint32_t j = 0; j < kRockListCount; ++j) list.push_back(RockListName(set, j));
  return LoadTiles(std::move(list), RockListFirstSlot(set), decode);
}

DisplayStatus LoadBuildGrids(ImageDecoder decode) {
  return LoadKeyedGroup("\r\nCreate Grids Load Surface", Surfaces.BuildGridSurface, kBuildGridFiles,
                        kBuildGridSize, kBuildGridSize, kBuildGridFailures, decode);
}

DisplayStatus LoadPlayerStartImage(ImageDecoder decode) {
  OutputDebugText("\r\nCreate Player Start2 Load Surface");
  std::unique_ptr<Surface>& surface = Surfaces.PlayerStartLargeSurface;
  DisplayStatus failed = CreateOffscreenSurface(surface, kPlayerStartSize, kPlayerStartSize);
  if (failed) return failed;
  // The last argument keeps the path out of the debug output, which LoadKeyedGroup does not do for
  // its lists.
  BitmapList image{{kPlayerStartFile}, {}, kPlayerStartSize, kPlayerStartSize, false};
  failed = LoadIntoSurface(*surface, kPlayerStartFailures, image, 0, decode);
  if (failed) return failed;
  return SetGroupColorKey(*surface, kPlayerStartFailures);
}

DisplayStatus LoadRhombusImages(ImageDecoder decode) {
  // The order of kRhombusFiles fixes each image's row, and drawing code picks images by row, as
  // the block outline does with rows 128, 192 and 256. Reordering the files would change which
  // rhombus is shown.
  return LoadKeyedGroup("\r\nCreate Romb Load Surface", Surfaces.RhombusSurface, kRhombusFiles,
                        kRhombusWidth, kRhombusHeight, kRhombusFailures, decode);
}

void LoadPaintTiles(ImageDecoder decode) {
  // Each file is loaded as a list of its own, so that one failure does not hold back the rest; in
  // a shared list it would keep all of them from being drawn. File i goes to slot
  // kPaintTileFirstSlot + i.
  for (size_t i = 0; i < kPaintTileFiles.size(); ++i) {
    // A paint tile that fails to load leaves its slot as it was.
    static_cast<void>(
        LoadTiles({kPaintTileFiles[i]}, kPaintTileFirstSlot + static_cast<uint32_t>(i), decode));
  }
}

// Once a step fails, the later ones are skipped and that first failure is returned. Paint tiles
// come last and have no say in the result.
DisplayStatus LoadBitmapArtwork(ImageDecoder decode) {
  DisplayStatus failed = LoadResourceImages(decode);
  if (!failed) failed = LoadTileSurface(decode);
  for (uint32_t set = 0; !failed && set < kRockTileFolders.size(); ++set) {
    failed = LoadRockTileSet(set, decode);
  }
  if (!failed) failed = LoadBuildGrids(decode);
  if (!failed) failed = LoadPlayerStartImage(decode);
  if (!failed) failed = LoadRhombusImages(decode);
  if (!failed) LoadPaintTiles(decode);
  return failed;
}

DisplayStatus InitDisplayWithArtwork(ImageDecoder decode) {
  if (DisplayStatus failed = InitDisplay()) return failed;
  if (DisplayStatus failed = ClearBackSurface()) return failed;
  // Doad sprites add nothing to the returned status; only the display steps and the bitmap artwork
  // can make this fail.
  LoadDoadSprites();
  return LoadBitmapArtwork(decode);
}

}  // namespace tesk
