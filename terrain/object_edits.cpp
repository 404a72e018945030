/*
 * Finds, names, removes and moves map objects, each referred to by a kind and an index into its
 * list or the start table. Removing closes the gaps in the lists, so indexes held from before may
 * afterwards point at other records. A move is built on a copy of the map: the objects and their
 * mirror images are lifted out, doads and fields are placed anew, then starts, and the copy
 * replaces the map once no step has refused. Walk flags and painted squares under removed doads
 * are brought up to date as part of removal.
 */
#include "terrain/object_edits.h"

#include <algorithm>
#include <functional>

#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "terrain/composition.h"
#include "terrain/mirror_placement.h"
#include "terrain/painted_squares.h"

namespace tesk {
namespace {

// Has to equal the marker side in object_drawing.cpp, or the box ObjectAt tests would no longer
// match the marker on screen.
constexpr int32_t kStartMarkerSide = 160;

bool Contains(const MapBox& box, PixelPoint pixel) {
  return pixel.x >= box.left && pixel.x < box.right && pixel.y >= box.top && pixel.y < box.bottom;
}

bool InsideMap(const MapData& map, SquarePlace square) {
  return square.column >= 0 && square.row >= 0 &&
         static_cast<uint32_t>(square.column) < map.settings.MapWidth &&
         static_cast<uint32_t>(square.row) < map.settings.MapHeight;
}

std::string TileText(SquarePlace square) {
  return "tile (" + std::to_string(square.column) + ", " + std::to_string(square.row) + ")";
}

// Doad, Field and Start check neither the index nor whether the record is in use; the caller must
// pass an object that exists.
const DoadRecord& Doad(const MapData& map, MapObject object) {
  return map.doads.records[static_cast<size_t>(object.index)];
}
const ResourceRecord& Field(const MapData& map, MapObject object) {
  return map.resources.records[static_cast<size_t>(object.index)];
}
const PlayerStart& Start(const MapData& map, MapObject object) {
  return map.starts.PlayerStartTable[static_cast<size_t>(object.index)];
}

// The object of the kind that stands at the square and matches, if any.
std::optional<MapObject> DoadAt(const MapData& map, uint32_t kind, SquarePlace anchor) {
  // The match is exact to the pixel: a doad's anchor is its square's top-left corner, so square 3
  // means x 96. The first match in the list is returned.
  for (int32_t i = 0; i <= map.doads.LastIndex; ++i) {
    const DoadRecord& doad = map.doads.records[static_cast<size_t>(i)];
    if (doad.inUse != 0 && doad.kind == kind && doad.x == 32 * anchor.column &&
        doad.y == 32 * anchor.row)
      return MapObject{MapObjectKind::kDoad, i};
  }
  return std::nullopt;
}
std::optional<MapObject> FieldAt(const MapData& map, SquarePlace square) {
  for (int32_t i = 0; i <= map.resources.LastIndex; ++i) {
    const ResourceRecord& field = map.resources.records[static_cast<size_t>(i)];
    // Fields stand at the centre of their square: column 3 means x 3 * 32 + 16 = 112.
    if (field.inUse != 0 && field.x == 32 * square.column + 16 && field.y == 32 * square.row + 16)
      return MapObject{MapObjectKind::kResourceField, i};
  }
  return std::nullopt;
}

// The objects standing where the object's images would be placed.
void AddImagesOf(const MapData& map, MapObject object, const MapMirror& mirror,
                 std::vector<MapObject>& images) {
  const SquarePlace square = ObjectSquare(map, object);
  const std::span<const MirrorImage> modeImages = MirrorImagesOf(mirror.mode);
  // Starts at 1 because image 0 is the object itself, which the callers have already put in the
  // list.
  for (size_t i = 1; i < modeImages.size(); ++i) {
    const MirrorImage image = modeImages[i];
    std::optional<MapObject> found;
    switch (object.kind) {
      case MapObjectKind::kDoad: {
        const uint32_t kind = Doad(map, object).kind;
        // Some doads have no image under a mirror; then there is no placement and `found` stays
        // empty.
        if (const std::optional<DoadPlacement> placed =
                DoadImagePlacement(kind, square, image, mirror.extent))
          found = DoadAt(map, placed->kind, placed->anchor);
        break;
      }
      case MapObjectKind::kResourceField:
        found = FieldAt(map, MirrorSquare(square, image, mirror.extent));
        break;
      case MapObjectKind::kStart: {
        // MirrorPlayer counts players from 1 while a start's index counts from 0, hence the + 1
        // going in and the - 1 coming out.
        const MapObject paired{MapObjectKind::kStart,
                               static_cast<int32_t>(MirrorPlayer(object.index + 1, i)) - 1};
        if (Start(map, paired).IsSet() &&
            ObjectSquare(map, paired) == MirrorSquare(square, image, mirror.extent))
          found = paired;
        break;
      }
    }
    // An object on the mirror's axis can be found as its own image, and two images can fall on one
    // object; the search keeps either from being listed twice.
    if (found && std::ranges::find(images, *found) == images.end()) images.push_back(*found);
  }
}

// Removes the records of the list at the indexes, keeping the others' order.
template <typename List>
void EraseRecords(List& list, std::vector<int32_t> indexes) {
  // Highest index first, so that closing one gap does not shift a record still to be erased. With
  // 2 and 5 to erase, taking 2 first would move record 5 to 4. An index must not be given twice,
  // or the record that slid into its place would go too.
  std::ranges::sort(indexes, std::greater<>());
  for (const int32_t index : indexes) {
    // Moves the records from index + 1 up to LastIndex down by one; the end is LastIndex + 1
    // because a range's end is excluded. The slot left over at the end is then cleared.
    std::copy(list.records.begin() + index + 1, list.records.begin() + list.LastIndex + 1,
              list.records.begin() + index);
    list.records[static_cast<size_t>(list.LastIndex)] = {};
    list.LastIndex -= 1;
  }
}

// The walk flags of the squares a removed doad's footprint wrote, as the
// ground and the doads left give them.
void GiveBackWalkFlags(MapData& map, const std::vector<DoadRecord>& removed) {
  if (removed.empty()) return;
  // The ground's own flags are worked out in a copy, so the map's tiles stay as they are except
  // for the flags written below.
  MapData composed = map;
  ComposeTerrain(composed);
  for (const DoadRecord& doad : removed) {
    const DoadFootprint& footprint = *DoadKindTable(doad.kind).footprint;
    for (int32_t r = 0; r < 8; ++r) {
      for (int32_t c = 0; c < 8; ++c) {
        // The doad did not write this square, so its flag belongs to something else and must stay.
        if (footprint[static_cast<size_t>(r * 8 + c)] == kFootLeave) continue;
        const int32_t column = doad.x / 32 + c, row = doad.y / 32 + r;
        WriteTile(map,
                  ReadTile(map, column, row).WithBlocked(ReadTile(composed, column, row).Blocked()),
                  column, row);
      }
    }
  }
  // A remaining doad may overlap a removed one, and the loop above has just overwritten its flags
  // there. This needs the removed records to be out of the list already, or they would be stamped
  // back.
  ReapplyDoadFootprints(map);
}

bool LeavesWalkFlags(uint32_t kind) {
  // True when at least one of the footprint's squares has a code other than kFootLeave.
  const DoadFootprint& footprint = *DoadKindTable(kind).footprint;
  return std::ranges::any_of(footprint, [](uint8_t code) { return code != kFootLeave; });
}

}  // namespace

MapBox ObjectBox(const MapData& map, MapObject object) {
  switch (object.kind) {
    case MapObjectKind::kDoad: {
      const DoadRecord& doad = Doad(map, object);
      const DoadKindInfo& info = DoadKindTable(doad.kind);
      const int32_t left = doad.x + info.offsetX, top = doad.y + info.offsetY;
      return {left, top, left + static_cast<int32_t>(info.drawWidth),
              top + static_cast<int32_t>(info.drawHeight)};
    }
    case MapObjectKind::kResourceField: {
      const ResourceRecord& field = Field(map, object);
      const auto w = static_cast<int32_t>(field.drawWidth),
                 h = static_cast<int32_t>(field.drawHeight);
      // The right edge is the left edge plus w, not x + w / 2, so an odd size loses no pixel: w 5
      // gives x - 2 to x + 3.
      return {field.x - w / 2, field.y - h / 2, field.x - w / 2 + w, field.y - h / 2 + h};
    }
    case MapObjectKind::kStart: {
      const PlayerStart& start = Start(map, object);
      constexpr int32_t half = kStartMarkerSide / 2;
      return {start.x - half, start.y - half, start.x + half, start.y + half};
    }
  }
  return {};
}

SquarePlace ObjectSquare(const MapData& map, MapObject object) {
  switch (object.kind) {
    case MapObjectKind::kDoad:
      // Division drops the position inside the square, so a doad's corner at 96 and a field's
      // centre at 112 both give column 3.
      return {Doad(map, object).x / 32, Doad(map, object).y / 32};
    case MapObjectKind::kResourceField:
      return {Field(map, object).x / 32, Field(map, object).y / 32};
    case MapObjectKind::kStart:
      return {Start(map, object).x / 32, Start(map, object).y / 32};
  }
  return {};
}

std::string ObjectName(const MapData& map, MapObject object) {
  const std::string at = " at " + TileText(ObjectSquare(map, object));
  switch (object.kind) {
    case MapObjectKind::kDoad: {
      const char* name = DoadKindTable(Doad(map, object).kind).itemName;
      return (name == nullptr ? "Doad of kind " + std::to_string(Doad(map, object).kind)
                              : std::string(name)) +
             at;
    }
    case MapObjectKind::kResourceField:
      return "Resource field (" + std::to_string(Field(map, object).amount) + ")" + at;
    case MapObjectKind::kStart:
      return PlayerName(object.index + 1) + "'s start" + at;
  }
  return "";
}

std::optional<MapObject> ObjectAt(const MapData& map, PixelPoint pixel, uint32_t player) {
  // Hits are decided by the drawing box, so a transparent part of an image counts too. Where start
  // boxes overlap, the lowest player number wins.
  for (int32_t i = 0; i < kPlayerCount; ++i) {
    const MapObject start{MapObjectKind::kStart, i};
    if ((player == 0 || static_cast<uint32_t>(i) + 1 == player) && Start(map, start).IsSet() &&
        Contains(ObjectBox(map, start), pixel))
      return start;
  }
  // Backwards, because DrawDoadsTo paints in rising order and the highest index lies on top.
  for (int32_t i = map.doads.LastIndex; i >= 0; --i) {
    const MapObject doad{MapObjectKind::kDoad, i};
    if (Doad(map, doad).inUse != 0 && Contains(ObjectBox(map, doad), pixel)) return doad;
  }
  for (int32_t i = map.resources.LastIndex; i >= 0; --i) {
    const MapObject field{MapObjectKind::kResourceField, i};
    if (Field(map, field).inUse != 0 && Contains(ObjectBox(map, field), pixel)) return field;
  }
  return std::nullopt;
}

std::vector<MapObject> WithMirrorImages(const MapData& map, std::span<const MapObject> objects,
                                        const MapMirror& mirror) {
  std::vector<MapObject> all(objects.begin(), objects.end());
  // Walks the given objects, not the growing list, so the images found are not mirrored again.
  for (const MapObject object : objects) AddImagesOf(map, object, mirror, all);
  return all;
}

void RemoveObjects(MapData& map, std::span<const MapObject> objects) {
  std::vector<int32_t> doads, fields;
  std::vector<DoadRecord> withWalkFlags;
  // Indexes are only collected here, and erased after the loop, so that each stays valid while the
  // loop still reads records by it. Doads with walk flags are copied whole, since their records
  // are gone by the time the flags are restored. Starts can be reset at once because their table
  // does not shift.
  for (const MapObject object : objects) {
    switch (object.kind) {
      case MapObjectKind::kDoad:
        doads.push_back(object.index);
        if (LeavesWalkFlags(Doad(map, object).kind)) withWalkFlags.push_back(Doad(map, object));
        break;
      case MapObjectKind::kResourceField:
        fields.push_back(object.index);
        break;
      case MapObjectKind::kStart:
        map.starts.PlayerStartTable[static_cast<size_t>(object.index)] = PlayerStart{};
        break;
    }
  }
  EraseRecords(map.doads, doads);
  EraseRecords(map.resources, fields);
  // Painted squares a removed footprint covered are painted no more.
  bool paintCovered = false;
  for (const DoadRecord& doad : withWalkFlags) {
    // The call stands left of || on purpose: the other way round, the first true result would stop
    // it from running for the remaining doads.
    paintCovered = ForgetPaintUnderDoad(map, doad.kind, doad.x, doad.y) || paintCovered;
  }
  GiveBackWalkFlags(map, withWalkFlags);
  if (paintCovered) ComposeTerrain(map);
}

std::string MoveObjects(MapData& map, std::span<const MapObject> objects, SquarePlace by,
                        const MapMirror& mirror, std::vector<MapObject>& moved) {
  // An object that is the image of one before it moves with that one.
  std::vector<MapObject> roots, images;
  for (const MapObject object : objects) {
    // When both halves of a mirrored pair are given, just the first becomes a root. Moving the
    // second as well would place the pair twice.
    if (std::ranges::find(images, object) != images.end()) continue;
    roots.push_back(object);
    images.push_back(object);
    AddImagesOf(map, object, mirror, images);
  }
  // Holds copies of the records, because the old indexes mean nothing in `work` once the objects
  // are lifted out.
  struct Move {
    MapObject object;
    SquarePlace to;
    DoadRecord doad;
    ResourceRecord field;
  };
  std::vector<Move> moves;
  for (const MapObject object : roots) {
    const SquarePlace from = ObjectSquare(map, object);
    const SquarePlace to{from.column + by.column, from.row + by.row};
    if (!InsideMap(map, to)) return "Refused: " + ObjectName(map, object) + " would leave the map";
    moves.push_back(
        {object, to, object.kind == MapObjectKind::kDoad ? Doad(map, object) : DoadRecord{},
         object.kind == MapObjectKind::kResourceField ? Field(map, object) : ResourceRecord{}});
  }
  MapData work = map;
  std::vector<MapObject> lifted;
  for (const MapObject object : images) {
    // Starts stay in the table: they are addressed by player, and PlaceStartMirrored is given that
    // player's number.
    if (object.kind != MapObjectKind::kStart) lifted.push_back(object);
  }
  RemoveObjects(work, lifted);
  // The doads and fields first: a start's site test sees them where they go.
  std::vector<MapObject> placed(moves.size(), MapObject{MapObjectKind::kDoad, -1});
  // Results are stored at m rather than appended, since starts are filled in by a later loop and
  // the order of the roots must hold.
  for (size_t m = 0; m < moves.size(); ++m) {
    const Move& move = moves[m];
    if (move.object.kind == MapObjectKind::kDoad) {
      // The index the next record will get. The moved doad is expected there, with its images
      // after it; if LastIndex has not reached it after placing, nothing was added.
      const int32_t index = work.doads.LastIndex + 1;
      // A ramp with no image (its images would face north) moves alone, as
      // it was placed.
      PlaceDoadMirrored(work, move.doad.kind, move.to, mirror, true);
      if (work.doads.LastIndex < index) return "Refused: the doad list is full";
      placed[m] = {MapObjectKind::kDoad, index};
    } else if (move.object.kind == MapObjectKind::kResourceField) {
      const int32_t index = work.resources.LastIndex + 1;
      // Image 0 comes first, so the field at `index` is the moved one and the rest are its images.
      // Each keeps the original's amount and maximum.
      for (const MirrorImage image : MirrorImagesOf(mirror.mode)) {
        const SquarePlace square = MirrorSquare(move.to, image, mirror.extent);
        PlaceResource(work, 32 * square.column + 16, 32 * square.row + 16, move.field.amount,
                      move.field.maxAmount);
      }
      if (work.resources.LastIndex < index) return "Refused: the resource field list is full";
      placed[m] = {MapObjectKind::kResourceField, index};
    }
  }
  for (size_t m = 0; m < moves.size(); ++m) {
    const Move& move = moves[m];
    if (move.object.kind != MapObjectKind::kStart) continue;
    PlaceStartMirrored(work, static_cast<uint32_t>(move.object.index) + 1, move.to, mirror);
    // Success is read from where the start now stands. The message names it from `map`, which
    // still has its old place.
    if (ObjectSquare(work, move.object) != move.to) {
      return "Refused: " + ObjectName(map, move.object) + " fails the start site rules at " +
             TileText(move.to);
    }
    placed[m] = move.object;
  }
  // The one point where the caller's map and `moved` change; each refusal above returns before it.
  map = work;
  moved = placed;
  return "";
}

}  // namespace tesk
