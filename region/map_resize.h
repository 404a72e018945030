#pragma once
// Resizing the map: a new size and an anchor, one of nine (the corners, the
// middles of the edges, the centre). The content keeps its place relative to
// the anchor, moved by a vector of the iso lattice so that every cell keeps
// its shape; what falls outside the new size is dropped, and new ground is
// flat at MinAltitude.

#include <cstdint>
#include <string>
#include <vector>

#include "region/region.h"

namespace tesk {

// Anchor columns and rows: 0 left or top, 1 middle, 2 right or bottom.
struct ResizeAnchor {
  uint32_t column = 1;
  uint32_t row = 1;
};

// What a resize does: the new size, the squares the content moves by and
// what it drops.
struct ResizePlan {
  uint32_t width = 0;
  uint32_t height = 0;
  SquareSpot shift;
  uint32_t cellsDropped = 0;
  std::vector<uint32_t> doadKindsDropped;
  uint32_t fieldsDropped = 0;
  std::vector<uint32_t> startsDropped;  // players
};

// The plan for the map. The shift is the anchor's share of the change
// of each side, the columns moved towards no shift by at most two squares
// where the iso lattice needs it (a resize and its reverse with the same
// anchor move by opposite vectors).
ResizePlan PlanMapResize(const MapData& map, uint32_t width, uint32_t height, ResizeAnchor anchor);
// "Resizing drops 120 iso cells, 2 doads (Tree 1, Ramp 1 - South East), 1
// resource field and the start of player 2." or "Resizing drops nothing."
std::string ResizeDropText(const ResizePlan& plan);
// Applies the plan: cells, painted squares and objects moved, the terrain
// recomposed.
void ResizeMap(MapData& map, const ResizePlan& plan);

}  // namespace tesk
