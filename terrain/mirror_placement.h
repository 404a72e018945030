#pragma once
// Objects placed in a mirror: a doad, a resource field or a start position
// at a square tile, and again at each mirror image of it inside the map.
//
// A doad's image keeps its place on the ground: a tree stands with its trunk
// on the centre of its anchor tile, so its image is anchored at the image of
// that tile; a ramp's sprite covers the 5 x 4 tiles from its anchor, so its
// image is anchored where that block's image begins. The south-east and the
// south-west ramp are each other's Left-Right image; no kind is the image of
// a ramp under Top-Bottom or Point (a ramp facing north), so there a ramp's
// placement is refused, or its original placed alone.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/map_data.h"
#include "core/notice_text.h"
#include "objects/player_starts.h"
#include "terrain/mirror.h"

namespace tesk {

// The kind that shows a doad kind's image, or 0 when no kind does.
uint32_t MirrorDoadKind(uint32_t kind, MirrorImage image);
// The tiles from its anchor that a doad kind covers and its image keeps in
// place: the ramps' 5 x 4, a tree's (or an unknown kind's) anchor tile.
struct DoadBlock {
  int32_t columns;
  int32_t rows;
};
DoadBlock MirrorDoadBlock(uint32_t kind);

// A doad of a kind anchored at a square.
struct DoadPlacement {
  uint32_t kind = 0;
  SquarePlace anchor{};
};
// The kind and anchor of a doad's image (the anchor may lie outside the
// map); none when no kind shows that image.
std::optional<DoadPlacement> DoadImagePlacement(uint32_t kind, SquarePlace anchor,
                                                MirrorImage image, MapExtent extent);

// What a mirrored doad placement does: the images of the mode that no kind
// shows and those whose anchor would lie outside the map (sets of
// MirrorImage bits: 1 << image), whether the list lacks room for them, and
// the doads it places (the original first).
struct DoadMirrorResult {
  uint32_t imagesWithoutKind = 0;
  uint32_t imagesOutsideMap = 0;
  bool listFull = false;
  // A ramp's images that would face north (no ramp does): the placement is
  // refused, unless the original is placed alone.
  uint32_t rampImagesFacingNorth = 0;
  bool originalAlone = false;
  // Painted squares under a placed footprint took their composed words.
  bool paintCovered = false;
  std::array<DoadPlacement, 4> placements{};
  size_t count = 0;

  // Refused: nothing is placed.
  bool Refused() const {
    return imagesOutsideMap != 0 || listFull || (rampImagesFacingNorth != 0 && !originalAlone);
  }
};

// A placement and its images go together: when the list has no room for
// all of them, an image of a doad would be anchored outside the map, or a
// start's image fails its site test, none is placed.

// A ramp whose image would face north (under Top-Bottom, Both and Point)
// is refused; with `rampAlone` (Shift held at the click) the original is
// placed alone.

// What PlaceDoadMirrored would do, without placing (the ghost shows it).
DoadMirrorResult JudgeDoadMirrored(const MapData& map, uint32_t kind, SquarePlace square,
                                   const MapMirror& mirror, bool rampAlone = false);
// PlaceDoad at the square and at each image whose anchor lies in the map.
DoadMirrorResult PlaceDoadMirrored(MapData& map, uint32_t kind, SquarePlace square,
                                   const MapMirror& mirror, bool rampAlone = false);
// What the status bar says of a placement with images that no kind shows
// ("Ramp refused: its Top-Bottom image would face north, as no ramp does
// (Shift with the click places it alone)", "Ramp 1 - South East placed
// alone: ...", "Doad refused: its Left-Right image would lie outside the
// map", "Ramp refused: the doad list holds at most 101 doads"); empty when
// every image had its kind and its place.
std::string MissingMirrorKindText(uint32_t kind, DoadMirrorResult result, MirrorMode mode);
// PlaceResource (amount and maximum amount) at the centre of the square and
// of each image of it; the original may lie outside the map, as a click
// there places it, and then so do its images. False, placing nothing, when
// the list has no room for them all (ResourceFitsMirrored).
bool ResourceFitsMirrored(const MapData& map, const MapMirror& mirror);
bool PlaceResourceMirrored(MapData& map, SquarePlace square, uint32_t amount,
                           const MapMirror& mirror);
// What the status bar says of a refused field.
NoticeText FieldRefusalText();
// PlaceStartPositionFor the player at the square and, for each image, its
// paired player (MirrorPlayer) at the image; the rule the first refused
// place breaks (kNone when placed) and that place's image.
struct StartMirrorResult {
  StartSiteBreach breach = StartSiteBreach::kNone;
  MirrorImage image = MirrorImage::kOriginal;
};
StartMirrorResult PlaceStartMirrored(MapData& map, uint32_t player, SquarePlace square,
                                     const MapMirror& mirror);
// The rule the first place that PlaceStartMirrored would refuse breaks,
// without placing (the ghost shows it).
StartMirrorResult JudgeStartMirrored(const MapData& map, SquarePlace square,
                                     const MapMirror& mirror);
// What the status bar says of a refused start ("Start refused: a resource
// field within 4 squares", "Start refused: its Left-Right image: a doad
// anchored on its 5 x 5 block"); empty when it was placed.
NoticeText StartRefusalText(StartMirrorResult result);

}  // namespace tesk
