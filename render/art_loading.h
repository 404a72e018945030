#pragma once
// Loading the bitmap artwork into its surfaces at start-up. Each loader
// writes its debug texts as it goes and returns the first failure (the
// failure table in art_loading.cpp says how each group reports it); the
// bitmaps are decoded by the decoder the caller passes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drawing_context.h"
#include "platform/image_loader.h"
#include "render/display_failure.h"

namespace tesk {

// Files to decode, all at one size; images are filled by LoadBitmapList.
struct BitmapList {
  std::vector<std::string> names;
  std::vector<DecodedImage> images;
  uint32_t width = 0;
  uint32_t height = 0;
  bool namesWritten = true;  // each name to the debug output before its file
};

// Where decoded images go: image i at (0, firstRow + i * step) of the
// destination, width x height of it.
struct StackPlacement {
  const std::vector<DecodedImage>* images = nullptr;
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t step = 0;
  uint32_t firstRow = 0;
  DrawingContext* destination = nullptr;
};

// Loads every named file in list order; stops at the first that does not
// load, whose path is the failure's file and fail box text.
[[nodiscard]] DisplayStatus LoadBitmapList(BitmapList& list, ImageDecoder decode);
void StackBitmaps(const StackPlacement& placement);
// The names of a numbered series: majors from 0 while below majorLimit, by
// majorStep; minors 0 to minorCount - 1.
std::vector<std::string> TileSeriesNames(std::string_view prefix, uint32_t majorLimit,
                                         uint32_t majorStep, uint32_t minorCount);
// Writes code as 8 upper-case hexadecimal digits, most significant first.
void WriteHex32(uint32_t code, char* buffer);

// The group loaders, in load order.
[[nodiscard]] DisplayStatus LoadResourceImages(ImageDecoder decode);
[[nodiscard]] DisplayStatus LoadTileSurface(ImageDecoder decode);
// Its main series, then its list.
[[nodiscard]] DisplayStatus LoadRockTileSet(uint32_t set, ImageDecoder decode);
[[nodiscard]] DisplayStatus LoadBuildGrids(ImageDecoder decode);
[[nodiscard]] DisplayStatus LoadPlayerStartImage(ImageDecoder decode);
[[nodiscard]] DisplayStatus LoadRhombusImages(ImageDecoder decode);
// The paint tiles of slots 2 to 7, each name written as it is read; one
// that is missing or unreadable leaves its slot black and fails nothing.
void LoadPaintTiles(ImageDecoder decode);

// All of the above in order, the four rock tile sets from 0 to 3.
[[nodiscard]] DisplayStatus LoadBitmapArtwork(ImageDecoder decode);

// The display and its artwork as the editor's start-up makes them:
// InitDisplay, ClearBackSurface, the doad sprites, LoadBitmapArtwork.
[[nodiscard]] DisplayStatus InitDisplayWithArtwork(ImageDecoder decode);

}  // namespace tesk
