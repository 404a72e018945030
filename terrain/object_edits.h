#pragma once
// The map's objects one by one: which one is drawn under a map pixel, its
// name, its images in a mirror, and removing or moving a set of them. A
// move goes through the placement rules of placing (a start's site test;
// room in the lists; an anchor inside the map) for every object and every
// image together: when one is refused, the map is left as it was.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/map_data.h"
#include "terrain/geometry.h"
#include "terrain/mirror.h"

namespace tesk {

enum class MapObjectKind : uint32_t { kDoad, kResourceField, kStart };

// A doad or a field by its index in its list; a start by its player's
// index (0 for player 1).
struct MapObject {
  MapObjectKind kind;
  int32_t index;
  friend constexpr bool operator==(MapObject, MapObject) = default;
};

// The box an object is drawn in, in map pixels: left and top included,
// right and bottom not.
struct MapBox {
  int32_t left, top, right, bottom;
};
MapBox ObjectBox(const MapData& map, MapObject object);
// The square tile the object stands on: a doad's anchor, a field's or a
// start's centre.
SquarePlace ObjectSquare(const MapData& map, MapObject object);
// "Tree 1 at tile (12, 8)", "Resource field (2500) at tile (3, 4)",
// "Player 01 - Yellow's start at tile (20, 20)".
std::string ObjectName(const MapData& map, MapObject object);

// The object drawn on top at the map pixel: the starts shown (`player`'s,
// or with player 0 every player's), then the doads and then the fields, the
// one drawn last first.
std::optional<MapObject> ObjectAt(const MapData& map, PixelPoint pixel, uint32_t player);

// The objects with, under the mirror, the objects standing where their
// images would be placed (the image's kind at the image's anchor; a start's
// paired player at the image); each once, the given ones first.
std::vector<MapObject> WithMirrorImages(const MapData& map, std::span<const MapObject> objects,
                                        const MapMirror& mirror);

// Removes the objects (starts are unset). A removed ramp takes its walk
// flags with it: the squares of its footprint get those the ground gives
// them, then the doads left stamp theirs again.
void RemoveObjects(MapData& map, std::span<const MapObject> objects);

// Moves the objects by `by` squares, and under the mirror their images to
// the images of the new places. Returns why not (the map unchanged), or ""
// when every one moved; `moved` then names the moved objects (the given
// ones' new indexes, in their order).
std::string MoveObjects(MapData& map, std::span<const MapObject> objects, SquarePlace by,
                        const MapMirror& mirror, std::vector<MapObject>& moved);

}  // namespace tesk
