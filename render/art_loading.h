#pragma once
// Loading the bitmap artwork into its surfaces at start-up. Every failure
// ends the process (the failure table in art_loading.cpp says how).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drawing_context.h"
#include "platform/image_loader.h"

namespace tesk {

// Files to decode, all at one size; images are filled by LoadBitmapList.
struct BitmapList {
  std::vector<std::string> names;
  std::vector<DecodedImage> images;
  uint32_t width = 0;
  uint32_t height = 0;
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

// Loads every named file in list order, writing each name to the debug
// output first. A file that does not load shows its path in a FailBox and
// ends the process.
void LoadBitmapList(BitmapList& list);
void StackBitmaps(const StackPlacement& placement);
// Builds the names of a numbered series (majors from 0 while below
// majorLimit, by majorStep; minors 0 to minorCount - 1) and loads them at
// 32 x 32 into series.
void LoadTileSeries(std::string_view prefix, uint32_t majorLimit, uint32_t majorStep,
                    uint32_t minorCount, BitmapList& series);
// Writes code as 8 upper-case hexadecimal digits, most significant first.
void WriteHex32(uint32_t code, char* buffer);

// The group loaders, in load order.
void LoadResourceImages();
void LoadTileSurface();
void LoadRockTileSet(uint32_t set);  // its main series, then its list
void LoadBuildGrids();
void LoadPlayerStartImage();
void LoadRhombusImages();

// All of the above in order, the four rock tile sets from 0 to 3.
void LoadBitmapArtwork();

}  // namespace tesk
