#include "generator/candidate.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <vector>

#include "document/new_map.h"
#include "generator/field_settling.h"
#include "generator/generator_random.h"
#include "generator/start_balance.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "terrain/brush.h"
#include "terrain/composition.h"
#include "terrain/mirror_placement.h"

namespace tesk {
namespace {

// Squares kept clear of hills around a start's centre and a field, and on
// each side of the straight line between two starts.
constexpr int32_t kStartClearance = 10;
constexpr int32_t kFieldClearance = 3;
constexpr int32_t kCorridorHalfWidth = 4;
// Squares between a tree and a start's centre or a field.
constexpr int32_t kTreeFromStart = 6;
constexpr int32_t kTreeFromField = 2;
// How far from its start a start's own fields lie, in squares (beyond the
// four squares around the start's block that the site rule keeps free).
constexpr int32_t kOwnFieldDistance = 8;
constexpr uint32_t kFieldAmountUnit = 2500;
// The least distance between two fields, in squares.
constexpr int32_t kFieldGap = 2;
// Squares around a kept region's boxes that hills, new starts, fields and
// trees keep off.
constexpr int32_t kKeptRing = 4;

// What the candidate places, decided before the terrain.
struct Plan {
  std::vector<SquarePlace> originals;  // the starts placed by hand; the rest are images
  std::vector<SquarePlace> starts;     // every start, images included
  std::vector<PlannedField> fields;    // the originals; the mirror places the images
  std::vector<SquarePlace> allFields;  // images included
  std::vector<uint8_t> keptOriginal;   // per original: 1 when the kept region holds it
  std::vector<uint8_t> nearKept;       // per square: 1 within kKeptRing of a kept cell's box
  bool NearKept(SquarePlace p, int32_t width) const {
    return nearKept[static_cast<size_t>(p.row * width + p.column)] != 0;
  }
};

int32_t Chebyshev(SquarePlace a, SquarePlace b) {
  return std::max(std::abs(a.column - b.column), std::abs(a.row - b.row));
}

// Whether the square lies within `half` squares of the segment from a to b.
bool NearSegment(SquarePlace p, SquarePlace a, SquarePlace b, int32_t half) {
  const int64_t abx = b.column - a.column, aby = b.row - a.row;
  const int64_t apx = p.column - a.column, apy = p.row - a.row;
  const int64_t length2 = abx * abx + aby * aby;
  const int64_t dot = apx * abx + apy * aby;
  const int64_t r2 = int64_t{half} * half;
  if (length2 == 0 || dot <= 0) return apx * apx + apy * apy <= r2;
  if (dot >= length2) {
    const int64_t bpx = p.column - b.column, bpy = p.row - b.row;
    return bpx * bpx + bpy * bpy <= r2;
  }
  const int64_t cross = apx * aby - apy * abx;
  return cross * cross <= r2 * length2;
}

std::vector<SquarePlace> ImagesOf(SquarePlace square, const MapMirror& mirror) {
  std::vector<SquarePlace> images;
  for (const MirrorImage image : MirrorImagesOf(mirror.mode)) {
    images.push_back(MirrorSquare(square, image, mirror.extent));
  }
  return images;
}

// The squares of the original starts in their part of the map, with some
// play from the seed. Under None the starts stand on a square ring round the
// centre at equal steps along it.
std::vector<SquarePlace> OriginalStarts(const GeneratorOptions& options, GeneratorRandom& random) {
  const auto w = static_cast<int32_t>(options.width);
  const auto h = static_cast<int32_t>(options.height);
  const auto count = static_cast<int32_t>(options.players / MirrorImageCount(options.mode));
  std::vector<SquarePlace> starts;
  auto jitter = [&random](int32_t span) { return random.Between(-span, span); };
  switch (options.mode) {
    case MirrorMode::kNone: {
      const int32_t half = std::min(w, h) * 3 / 8;
      const int32_t perimeter = 8 * half;
      const int32_t offset = random.Between(0, perimeter - 1);
      for (int32_t i = 0; i < count; ++i) {
        const int32_t t = (offset + i * perimeter / count) % perimeter;
        const int32_t side = t / (2 * half), along = t % (2 * half);
        const int32_t cx = w / 2, cy = h / 2;
        static constexpr std::array<std::array<int32_t, 4>, 4> kSides = {
            {{-1, -1, 1, 0}, {1, -1, 0, 1}, {1, 1, -1, 0}, {-1, 1, 0, -1}}};
        const auto& s = kSides[static_cast<size_t>(side)];
        starts.push_back({cx + s[0] * half + s[2] * along, cy + s[1] * half + s[3] * along});
      }
      break;
    }
    case MirrorMode::kLeftRight:
    case MirrorMode::kPoint:
    case MirrorMode::kTopBottom: {
      // Along the side of the map, each pair of originals the reflection of
      // each other across the line of squares next to the map's middle (the
      // middle itself lies between two squares), so that a square lies
      // exactly halfway between them: the contested field there is as near
      // to one as to the other, and the originals too have equal distances
      // and fields.
      const bool across = options.mode == MirrorMode::kTopBottom;
      const int32_t length = across ? w : h;
      const int32_t depth = (across ? h : w) / 5 + jitter((across ? h : w) / 16);
      const int32_t shift = jitter(length / (8 * count));
      std::vector<int32_t> along(static_cast<size_t>(count));
      for (int32_t i = 0; i < count / 2; ++i) {
        along[static_cast<size_t>(i)] = length * (2 * i + 1) / (2 * count) + shift;
        along[static_cast<size_t>(count - 1 - i)] = length - 2 - along[static_cast<size_t>(i)];
      }
      if (count % 2 == 1) along[static_cast<size_t>(count / 2)] = length / 2 - 1;
      for (const int32_t a : along) {
        starts.push_back(across ? SquarePlace{a, depth} : SquarePlace{depth, a});
      }
      break;
    }
    case MirrorMode::kBoth:
      for (int32_t i = 0; i < count; ++i) {
        const int32_t along = count == 1 ? 1 : 2 * i;
        starts.push_back(
            {w * (2 + along) / 12 + jitter(w / 24), h * (4 - along) / 12 + jitter(h / 24)});
      }
      break;
  }
  // Inside the map, with the block and the squares the site rule needs free.
  const SquarePlace least{kStartClearance, kStartClearance};
  const SquarePlace greatest{w - 1 - kStartClearance, h - 1 - kStartClearance};
  for (SquarePlace& start : starts) {
    start.column = std::clamp(start.column, least.column, greatest.column);
    start.row = std::clamp(start.row, least.row, greatest.row);
  }
  // Steps along the ring are not equal walks; no mirror evens them out.
  if (options.mode == MirrorMode::kNone) BalanceStartDistances(starts, least, greatest);
  return starts;
}

bool FieldFits(SquarePlace field, const Plan& plan, const GeneratorOptions& options) {
  const auto w = static_cast<int32_t>(options.width);
  const auto h = static_cast<int32_t>(options.height);
  if (field.column < 2 || field.row < 2 || field.column > w - 3 || field.row > h - 3) return false;
  if (plan.NearKept(field, w)) return false;
  for (const SquarePlace start : plan.starts) {
    if (Chebyshev(field, start) < kOwnFieldDistance - 1) return false;
  }
  for (const SquarePlace other : plan.allFields) {
    if (Chebyshev(field, other) < kFieldGap) return false;
  }
  return true;
}

void AddField(Plan& plan, SquarePlace field, uint32_t amount, bool contested,
              const MapMirror& mirror, const GeneratorOptions& options) {
  const std::vector<SquarePlace> images = ImagesOf(field, mirror);
  for (const SquarePlace image : images) {
    if (!FieldFits(image, plan, options)) return;
  }
  plan.fields.push_back({field, amount, contested});
  plan.allFields.insert(plan.allFields.end(), images.begin(), images.end());
}

// Per square: 1 within kKeptRing squares of a square a kept cell's box
// covers (a square neighbourhood, dilated along rows and then columns).
std::vector<uint8_t> NearKeptSquares(const KeptRegion* kept, const GeneratorOptions& options) {
  const auto w = static_cast<int32_t>(options.width);
  const auto h = static_cast<int32_t>(options.height);
  std::vector<uint8_t> near(static_cast<size_t>(w * h), 0);
  if (kept == nullptr || kept->Empty()) return near;
  std::vector<uint8_t> rows(near.size(), 0);
  for (int32_t row = 0; row < h; ++row) {
    for (int32_t column = 0; column < w; ++column) {
      if (!kept->TouchesSquare({column, row})) continue;
      for (int32_t c = std::max(0, column - kKeptRing); c <= std::min(w - 1, column + kKeptRing);
           ++c)
        rows[static_cast<size_t>(row * w + c)] = 1;
    }
  }
  for (int32_t row = 0; row < h; ++row) {
    for (int32_t column = 0; column < w; ++column) {
      if (rows[static_cast<size_t>(row * w + column)] == 0) continue;
      for (int32_t r = std::max(0, row - kKeptRing); r <= std::min(h - 1, row + kKeptRing); ++r)
        near[static_cast<size_t>(r * w + column)] = 1;
    }
  }
  return near;
}

// The square nearest to a planned start (in rings around it, each walked
// in a fixed order) where neither it nor an image of it is near the kept
// region; none when no ring up to a quarter of the map's side has one.
std::optional<SquarePlace> StartClearOfKept(SquarePlace start, const Plan& plan,
                                            const GeneratorOptions& options,
                                            const MapMirror& mirror) {
  const auto w = static_cast<int32_t>(options.width);
  const auto h = static_cast<int32_t>(options.height);
  auto clear = [&](SquarePlace p) {
    if (p.column < kStartClearance || p.row < kStartClearance ||
        p.column > w - 1 - kStartClearance || p.row > h - 1 - kStartClearance)
      return false;
    const std::vector<SquarePlace> images = ImagesOf(p, mirror);
    return std::none_of(images.begin(), images.end(),
                        [&](SquarePlace image) { return plan.NearKept(image, w); });
  };
  if (clear(start)) return start;
  for (int32_t radius = 1; radius <= std::min(w, h) / 4; ++radius) {
    for (int32_t dy = -radius; dy <= radius; ++dy) {
      for (int32_t dx = -radius; dx <= radius; ++dx) {
        if (std::max(std::abs(dx), std::abs(dy)) != radius) continue;
        const SquarePlace p{start.column + dx, start.row + dy};
        if (clear(p)) return p;
      }
    }
  }
  return std::nullopt;
}

// The starts of the plan: each original as OriginalStarts gives it, or the
// kept region's start of its player, or moved clear of the kept region;
// the kept region's other starts join the list. Empty text when planned.
std::string PlanStarts(Plan& plan, const GeneratorOptions& options, const MapMirror& mirror,
                       const KeptRegion* kept, GeneratorRandom& random) {
  plan.originals = OriginalStarts(options, random);
  plan.keptOriginal.assign(plan.originals.size(), 0);
  const PlayerStartState* keptStarts =
      kept == nullptr || kept->Empty() ? nullptr : &kept->map->starts;
  for (size_t i = 0; i < plan.originals.size(); ++i) {
    const auto player = static_cast<uint32_t>(i * MirrorImageCount(options.mode) + 1);
    const PlayerStart* held =
        keptStarts == nullptr ? nullptr : &keptStarts->PlayerStartTable[player - 1];
    if (held != nullptr && held->IsSet()) {
      plan.originals[i] = {held->x / 32, held->y / 32};
      plan.keptOriginal[i] = 1;
      continue;
    }
    const std::optional<SquarePlace> clear =
        StartClearOfKept(plan.originals[i], plan, options, mirror);
    if (!clear) {
      return PlayerName(static_cast<int>(player)) + "'s start has no room outside the kept region";
    }
    plan.originals[i] = *clear;
  }
  for (size_t i = 0; i < plan.originals.size(); ++i) {
    if (plan.keptOriginal[i] != 0) continue;
    for (const SquarePlace image : ImagesOf(plan.originals[i], mirror))
      plan.starts.push_back(image);
  }
  if (keptStarts != nullptr) {
    for (const PlayerStart& start : keptStarts->PlayerStartTable) {
      if (start.IsSet()) plan.starts.push_back({start.x / 32, start.y / 32});
    }
  }
  return {};
}

std::string MakePlan(Plan& plan, const GeneratorOptions& options, const MapMirror& mirror,
                     const KeptRegion* kept, GeneratorRandom& random) {
  plan.nearKept = NearKeptSquares(kept, options);
  if (std::string failure = PlanStarts(plan, options, mirror, kept, random); !failure.empty()) {
    return failure;
  }
  if (kept != nullptr && !kept->Empty()) {
    for (int32_t i = 0; i <= kept->map->resources.LastIndex; ++i) {
      const ResourceRecord& field = kept->map->resources.records[static_cast<size_t>(i)];
      plan.allFields.push_back({field.x / 32, field.y / 32});
    }
  }
  // Each start's own fields, in directions that the reflection across the
  // map's middle keeps (away from the centre first, then to both sides);
  // then one contested field halfway to each start's nearest other (under None, to
  // the next start round the ring).
  const uint32_t own = 1 + options.resources / 34;
  const uint32_t amount = kFieldAmountUnit * (50 + options.resources) / 100 / 100 * 100;
  const SquarePlace centre{static_cast<int32_t>(options.width) / 2,
                           static_cast<int32_t>(options.height) / 2};
  for (size_t s = 0; s < plan.originals.size(); ++s) {
    // A kept start's fields are those the kept region holds.
    if (plan.keptOriginal[s] != 0) continue;
    const SquarePlace start = plan.originals[s];
    const bool across = options.mode == MirrorMode::kTopBottom;
    const int32_t away = (across ? start.row < centre.row : start.column < centre.column) ? -1 : 1;
    const std::array<GridStep, 3> directions =
        across ? std::array<GridStep, 3>{{{0, away}, {-1, 0}, {1, 0}}}
               : std::array<GridStep, 3>{{{away, 0}, {0, -1}, {0, 1}}};
    const size_t first = own % 2 == 0 ? 1 : 0;
    for (size_t i = first; i < first + own && i < directions.size(); ++i) {
      const GridStep d = directions[i];
      AddField(plan,
               {start.column + d.column * kOwnFieldDistance, start.row + d.row * kOwnFieldDistance},
               amount, false, mirror, options);
    }
  }
  for (size_t i = 0; i < plan.originals.size(); ++i) {
    const SquarePlace start = plan.originals[i];
    const SquarePlace* partner = nullptr;
    if (options.mode == MirrorMode::kNone) {
      // The next start round the ring, so that every start has a contested
      // field on each side of it, as far away as the other.
      if (plan.originals.size() > 1) partner = &plan.originals[(i + 1) % plan.originals.size()];
    } else {
      for (const SquarePlace& other : plan.starts) {
        if (other == start) continue;
        if (partner == nullptr || Chebyshev(start, other) < Chebyshev(start, *partner)) {
          partner = &other;
        }
      }
    }
    if (partner == nullptr) continue;
    AddField(plan, {(start.column + partner->column) / 2, (start.row + partner->row) / 2},
             2 * amount, true, mirror, options);
  }
  // One in the centre where the mirror makes its images alike: under None
  // the ways there cross the hills, and no square of it is sure to lie as
  // far from one start as from another.
  if (options.mode == MirrorMode::kBoth || options.mode == MirrorMode::kPoint) {
    AddField(plan,
             {static_cast<int32_t>(options.width) / 2, static_cast<int32_t>(options.height) / 2},
             2 * amount, true, mirror, options);
  }
  return {};
}

// Per square of the map: 1 where hills must not reach.
std::vector<uint8_t> KeptClear(const Plan& plan, const GeneratorOptions& options) {
  const auto w = static_cast<int32_t>(options.width);
  const auto h = static_cast<int32_t>(options.height);
  std::vector<uint8_t> clear(static_cast<size_t>(w * h), 0);
  for (int32_t row = 0; row < h; ++row) {
    for (int32_t column = 0; column < w; ++column) {
      const SquarePlace p{column, row};
      bool kept = false;
      for (const SquarePlace start : plan.starts)
        kept = kept || Chebyshev(p, start) <= kStartClearance;
      for (const SquarePlace field : plan.allFields)
        kept = kept || Chebyshev(p, field) <= kFieldClearance;
      for (size_t a = 0; a < plan.starts.size() && !kept; ++a) {
        for (size_t b = a + 1; b < plan.starts.size() && !kept; ++b) {
          kept = NearSegment(p, plan.starts[a], plan.starts[b], kCorridorHalfWidth);
        }
      }
      kept = kept || plan.NearKept(p, w);
      clear[static_cast<size_t>(row * w + column)] = kept ? 1 : 0;
    }
  }
  return clear;
}

// Whether a hill edit at each of these cells keeps off the squares kept
// clear and the map's edges: every square of each cell's box and of its
// neighbours' boxes (which the edit writes) lies inside and is not kept.
bool HillFits(std::span<const IsoCellRef> cells, const std::vector<uint8_t>& clear,
              const GeneratorOptions& options) {
  const auto w = static_cast<int32_t>(options.width);
  const auto h = static_cast<int32_t>(options.height);
  for (const IsoCellRef cell : cells) {
    const PixelPoint corner = IsoCellToMap(cell.column, cell.row);
    const int32_t left = corner.x / 32 - 4, top = corner.y / 32 - 2;
    for (int32_t row = top; row < top + 6; ++row) {
      for (int32_t column = left; column < left + 12; ++column) {
        if (column < 1 || row < 1 || column >= w - 1 || row >= h - 1) return false;
        if (clear[static_cast<size_t>(row * w + column)] != 0) return false;
      }
    }
  }
  return true;
}

// Raises hills (a second level on some) and lowers pits at cells drawn from
// the seed, each through the mirror, where they keep off what must stay clear.
void ShapeTerrain(MapData& map, const GeneratorOptions& options, const MapMirror& mirror,
                  const std::vector<uint8_t>& clear, GeneratorRandom& random) {
  const auto columns = static_cast<int32_t>(options.width / 4);
  const auto rows = static_cast<int32_t>(options.height / 2);
  const uint32_t attempts =
      options.hills * options.width * options.height / 2048 / MirrorImageCount(options.mode);
  for (uint32_t i = 0; i < attempts; ++i) {
    const IsoCellRef centre{random.Between(1, columns - 2), random.Between(1, rows - 2)};
    const auto size = static_cast<uint32_t>(random.Between(2, 4));
    const bool pit = random.Chance(20);
    const bool second = !pit && size >= 3 && random.Chance(40);
    const BrushPlaces places = BrushPlacesAround(centre, size, mirror);
    if (!HillFits(places.Cells(), clear, options)) continue;
    if (pit) {
      LowerBrushAt(map, centre, size, mirror, kGeneratorBaseAltitude - 2, kGeneratorTileset);
      continue;
    }
    RaiseBrushAt(map, centre, size, mirror, kGeneratorBaseAltitude, kGeneratorTileset);
    if (second) {
      RaiseBrushAt(map, centre, size - 2, mirror, kGeneratorBaseAltitude + 2, kGeneratorTileset);
    }
  }
}

bool OpenGround(const MapData& map, SquarePlace square) {
  const TileWord tile = ReadTile(map, square.column, square.row);
  return !tile.Blocked() && tile.TileAltitude() == kGeneratorBaseAltitude;
}

// Trees in small groups on the open base ground, away from starts and fields.
bool PlantTrees(MapData& map, const Plan& plan, const GeneratorOptions& options,
                const MapMirror& mirror, GeneratorRandom& random) {
  const auto w = static_cast<int32_t>(options.width);
  const auto h = static_cast<int32_t>(options.height);
  const uint32_t groups = std::max<uint32_t>(
      1, options.trees * options.width * options.height / 40000 / MirrorImageCount(options.mode));
  auto fits = [&](SquarePlace square) {
    if (square.column < 1 || square.row < 1 || square.column >= w - 1 || square.row >= h - 1)
      return false;
    if (!OpenGround(map, square) || plan.NearKept(square, w)) return false;
    for (const SquarePlace start : plan.starts)
      if (Chebyshev(square, start) <= kTreeFromStart) return false;
    for (const SquarePlace field : plan.allFields)
      if (Chebyshev(square, field) <= kTreeFromField) return false;
    return true;
  };
  for (uint32_t g = 0, tries = 0; g < groups && tries < 20 * groups; ++tries) {
    const SquarePlace centre{random.Between(1, w - 2), random.Between(1, h - 2)};
    const int32_t trees = random.Between(1, 4);
    bool planted = false;
    for (int32_t t = 0; t < trees; ++t) {
      const SquarePlace square{centre.column + random.Between(-2, 2),
                               centre.row + random.Between(-2, 2)};
      const std::vector<SquarePlace> images = ImagesOf(square, mirror);
      if (!std::all_of(images.begin(), images.end(), fits)) continue;
      const uint32_t kind = random.Chance(50) ? 1 : 5;
      const int32_t before = map.doads.LastIndex;
      PlaceDoadMirrored(map, kind, square, mirror);
      planted = planted || map.doads.LastIndex > before;
    }
    g += planted ? 1 : 0;
  }
  return map.doads.LastIndex >= 0;
}

void WriteKeptCells(MapData& map, const KeptRegion& kept) {
  for (int32_t row = 0; row < static_cast<int32_t>(map.settings.IsoRows); ++row) {
    for (int32_t column = 0; column < kIsoStride; ++column) {
      if (kept.KeepsCell({column, row})) {
        WriteCell(map, ReadCell(*kept.map, column, row), column, row);
      }
    }
  }
}

// The kept objects, then the squares only kept cells cover (with the kept
// doads' footprints and painted squares), over the composed terrain.
void WriteKeptObjectsAndSquares(MapData& map, const KeptRegion& kept) {
  const MapData& source = *kept.map;
  for (int32_t i = 0; i <= source.doads.LastIndex; ++i) {
    const DoadRecord& doad = source.doads.records[static_cast<size_t>(i)];
    PlaceDoad(map, doad.kind, doad.x, doad.y);
  }
  for (int32_t i = 0; i <= source.resources.LastIndex; ++i) {
    const ResourceRecord& field = source.resources.records[static_cast<size_t>(i)];
    PlaceResource(map, field.x, field.y, field.amount, field.maxAmount);
  }
  for (size_t p = 0; p < source.starts.PlayerStartTable.size(); ++p) {
    if (source.starts.PlayerStartTable[p].IsSet()) {
      map.starts.PlayerStartTable[p] = source.starts.PlayerStartTable[p];
    }
  }
  for (int32_t row = 0; row < static_cast<int32_t>(map.settings.MapHeight); ++row) {
    for (int32_t column = 0; column < static_cast<int32_t>(map.settings.MapWidth); ++column) {
      if (kept.KeepsSquare({column, row})) {
        WriteTile(map, ReadTile(source, column, row), column, row);
      }
    }
  }
}

// The first kept start whose site the result breaks (an image of a start
// whose block the rock faces of the mirrored ground reach), as a reason.
std::string KeptStartBreach(const MapData& map, const KeptRegion& kept) {
  for (size_t p = 0; p < kept.map->starts.PlayerStartTable.size(); ++p) {
    const PlayerStart& start = kept.map->starts.PlayerStartTable[p];
    if (!start.IsSet()) continue;
    const StartSiteBreach breach = StartSiteRuleBroken(map, start.x / 32 - 2, start.y / 32 - 2);
    if (breach != StartSiteBreach::kNone) {
      return PlayerName(static_cast<int>(p + 1)) +
             "'s kept start breaks the site rule: " + StartSiteBreachText(breach);
    }
  }
  return {};
}

}  // namespace

std::string MakeCandidate(const GeneratorOptions& options, uint64_t seed, MapData& map,
                          const KeptRegion* kept) {
  GeneratorRandom random(seed);
  const MapMirror mirror{options.mode, {options.width, options.height}};
  const bool keeps = kept != nullptr && !kept->Empty();
  ClearGridsAndSettings(map);
  map.doads.LastIndex = -1;
  FillNewMap(map, options.width, options.height, kGeneratorBaseAltitude);
  if (keeps) WriteKeptCells(map, *kept);
  Plan plan;
  if (std::string failure = MakePlan(plan, options, mirror, kept, random); !failure.empty()) {
    return failure;
  }
  ShapeTerrain(map, options, mirror, KeptClear(plan, options), random);
  RecomputeAltitudeRange(map, kGeneratorBaseAltitude);
  ComposeTerrain(map);
  if (keeps) {
    WriteKeptObjectsAndSquares(map, *kept);
    if (std::string failure = KeptStartBreach(map, *kept); !failure.empty()) return failure;
  }
  for (size_t i = 0; i < plan.originals.size(); ++i) {
    if (plan.keptOriginal[i] != 0) continue;
    const auto player = static_cast<uint32_t>(i * MirrorImageCount(options.mode) + 1);
    const StartMirrorResult placed = PlaceStartMirrored(map, player, plan.originals[i], mirror);
    if (placed.breach != StartSiteBreach::kNone) {
      return PlayerName(static_cast<int>(player)) +
             "'s start could not be placed: " + StartSiteBreachText(placed.breach);
    }
  }
  if (!PlantTrees(map, plan, options, mirror, random)) return "no room for a tree";
  // Under a mirror every start's fields match its images'; without one the
  // walking distances decide where they go.
  if (options.mode == MirrorMode::kNone) {
    SettleFieldsByWalking(map, plan.starts, plan.fields, kFieldGap, kOwnFieldDistance - 1);
  }
  for (const PlannedField& field : plan.fields) {
    PlaceResourceMirrored(map, field.square, field.amount, mirror);
  }
  return {};
}

}  // namespace tesk
