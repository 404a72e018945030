#include "terrain/composition.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "objects/doads.h"
#include "terrain/geometry.h"

namespace tesk {

namespace {

constexpr CornerStamp kNoStamp{false, {}, {}, {}};

// Indexed by the corners value: bottom 1, left 2, right 4, top 8.
constexpr std::array<CornerStamp, 16> kCornerStamps = {{
    {true, {70, 71, 60, 61, 10, 11, 0, 1}, {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},
    {true, {4, 5, 6, 7, 16, 17, 18, 19}, {1, 1, 1, 1, 1, 0, 0, 1}, {0, 1, 1, 0, 2, 2, 2, 2}},
    {true, {32, 33, 34, 35, 44, 45, 46, 47}, {0, 1, 1, 0, 1, 1, 1, 0}, {2, 2, 1, 0, 1, 1, 1, 0}},
    {true, {18, 19, 20, 21, 30, 31, 32, 33}, {0, 1, 1, 1, 0, 0, 1, 1}, {2, 2, 1, 0, 2, 2, 2, 1}},
    {true, {24, 25, 26, 27, 36, 37, 38, 39}, {0, 1, 1, 0, 0, 1, 1, 1}, {0, 1, 2, 2, 0, 1, 1, 1}},
    {true, {14, 15, 16, 17, 26, 27, 28, 29}, {1, 1, 1, 0, 1, 1, 0, 0}, {0, 1, 2, 2, 1, 2, 2, 2}},
    kNoStamp,
    {true, {72, 73, 74, 75, 76, 77, 78, 79}, {0, 0, 0, 0, 0, 0, 0, 0}, {2, 2, 2, 2, 2, 2, 2, 2}},
    {true, {52, 53, 54, 55, 64, 65, 66, 67}, {1, 1, 1, 1, 0, 1, 1, 0}, {1, 1, 1, 1, 0, 0, 0, 0}},
    kNoStamp,
    {true, {42, 43, 44, 45, 54, 55, 56, 57}, {0, 0, 1, 1, 1, 1, 1, 0}, {2, 2, 1, 1, 1, 1, 1, 0}},
    {true,
     {96, 97, 98, 99, 100, 101, 102, 103},
     {0, 0, 0, 1, 0, 0, 0, 1},
     {2, 2, 2, 1, 2, 2, 2, 2}},
    {true, {38, 39, 40, 41, 50, 51, 52, 53}, {1, 1, 0, 0, 0, 1, 1, 1}, {1, 1, 2, 2, 0, 1, 1, 1}},
    {true, {88, 89, 90, 91, 92, 93, 94, 95}, {1, 0, 0, 0, 1, 0, 0, 0}, {1, 2, 2, 2, 2, 2, 2, 2}},
    {true, {80, 81, 82, 83, 84, 85, 86, 87}, {0, 0, 0, 0, 1, 1, 1, 1}, {2, 2, 2, 2, 1, 0, 0, 1}},
    {true, {28, 29, 30, 31, 40, 41, 42, 43}, {0, 0, 0, 0, 0, 0, 0, 0}, {2, 2, 2, 2, 2, 2, 2, 2}},
}};

// Each stamp's eight words with the block base and the cell's altitude still
// to add: tileOffset in the slot bits, altitudeOffset in the altitude bits,
// blockedFlag in the blocked bit.
using StampWords = std::array<uint32_t, 8>;
constexpr std::array<StampWords, 16> MakeStampWords() {
  std::array<StampWords, 16> words{};
  for (size_t corners = 0; corners < 16; ++corners) {
    const CornerStamp& stamp = kCornerStamps[corners];
    for (size_t i = 0; i < 8; ++i) {
      words[corners][i] =
          TileWord::Make(stamp.tileOffset[i], stamp.altitudeOffset[i], stamp.blockedFlag[i] != 0)
              .word;
    }
  }
  return words;
}
constexpr std::array<StampWords, 16> kStampWords = MakeStampWords();

// A stamp word plus the block base and the altitude is the TileWord that
// TileWord::Make builds from the sums: the slot stays below 65536, and the
// altitude's carry past 255 lands in bit 24, which the mask clears.
constexpr uint32_t kTileWordBits = 0x80FFFFFFu;
constexpr uint32_t StampedWord(uint32_t stampWord, uint32_t blockBase, uint32_t altitude) {
  return (stampWord + blockBase + (altitude << 16)) & kTileWordBits;
}
static_assert(StampedWord(kStampWords[1][4], 416, 255) ==
              TileWord::Make(16 + 416, (2 + 255) & 0xFFu, true).word);

// The composition visits at most 128 levels (altitudes are 8 bits) with two
// passes each, so every stamp has one of 256 places in the order.
constexpr uint32_t kStampGroups = 256;

// Scratch of the composition: the cells to stamp, sorted by their place in
// the level-by-level order. One per thread, so that no edit allocates and
// maps on different threads compose at the same time.
struct CompositionScratch {
  std::array<uint16_t, kIsoCapacity> order{};
  std::array<uint32_t, kStampGroups + 1> groupStart{};
};
thread_local CompositionScratch Scratch;

constexpr uint32_t kNotStamped = kStampGroups;

// The place of a cell in the order: twice its level (counted from
// MinAltitude) plus 1 for a cell with raised corners, which the second pass
// of its level stamps. Cells on no visited level, and saddles, which write
// nothing, get no place.
[[gnu::always_inline]] inline uint32_t StampGroup(MapCell cell, uint32_t lowest, uint32_t highest) {
  const uint32_t altitude = cell.Altitude();
  const uint32_t corners = cell.Corners();
  if (altitude < lowest || corners == 6 || corners == 9) return kNotStamped;
  const uint32_t above = altitude - lowest;
  if ((above & 1u) != 0 || (above != 0 && altitude > highest)) return kNotStamped;
  return above + (corners != 0 ? 1u : 0u);
}

// Stamps the ordered cells [first, last).
}  // namespace

CompositionHook CompositionTestHook = nullptr;

const CornerStamp& CornerStampTable(uint32_t corners) {
  return kCornerStamps[corners & 0xFu];
}

uint32_t TilesetBlockBase(uint32_t tilesetByte, uint32_t previousBase) {
  switch (tilesetByte) {
    case 0x00:
      return 280;
    case 0x01:
      return 416;
    case 0x10:
      return 8;
    case 0x11:
      return 144;
    default:
      return previousBase;
  }
}

namespace {

// Where the stamps go: the map's tile grid and its size, taken once. The
// grid's words and the map's settings are both 32-bit, so writing through
// the map would make the compiler read the size again after every word.
struct TileSink {
  TileWord* tiles;
  uint32_t width;
  uint32_t height;
};

TileSink TileSinkOf(MapData& map) {
  return {map.grids.TileGrid.data(), std::min<uint32_t>(map.settings.MapWidth, kTileSide),
          std::min<uint32_t>(map.settings.MapHeight, kTileSide)};
}

// Writes one cell's stamp with WriteTile's rule (only inside the map's width
// and height). The sink and the block base are taken into locals, which the
// tile writes cannot change, so they stay in registers.
[[gnu::always_inline]] inline void Stamp(TileSink sink, int32_t column, int32_t row, MapCell cell,
                                         uint32_t& blockBase) {
  const CornerStamp& stamp = CornerStampTable(cell.Corners());
  if (!stamp.present) return;
  const uint32_t base = TilesetBlockBase(cell.TilesetByte(), blockBase);
  blockBase = base;
  const PixelPoint box = IsoCellToMap(column, row);
  const int32_t left = box.x / 32;
  const int32_t top = box.y / 32;
  const StampWords& words = kStampWords[cell.Corners()];
  for (int32_t i = 0; i < 8; ++i) {
    // One unsigned compare each way also refuses the negative squares.
    const uint32_t x = static_cast<uint32_t>(left + (i & 3));
    const uint32_t y = static_cast<uint32_t>(top + (i >> 2));
    if (x >= sink.width || y >= sink.height) continue;
    sink.tiles[y * kTileStride + x] =
        TileWord{StampedWord(words[static_cast<size_t>(i)], base, cell.Altitude())};
  }
}

// Stamps the cells at places first to last of the sorted order.
void StampInOrder(TileSink sink, const std::array<MapCell, kIsoCapacity>& cells,
                  const CompositionScratch& scratch, uint32_t first, uint32_t last,
                  uint32_t& blockBase) {
  for (uint32_t i = first; i < last; ++i) {
    const int32_t index = scratch.order[i];
    Stamp(sink, index % kIsoStride, index / kIsoStride, cells[static_cast<size_t>(index)],
          blockBase);
  }
}

// The painted squares' words (index in the tile grid, word), kept while
// the stamps write over them.
using PaintedWords = std::vector<std::pair<uint32_t, TileWord>>;

PaintedWords PaintedWordsOf(const MapData& map) {
  PaintedWords kept;
  kept.reserve(map.painted.count);
  for (uint32_t at = 0; at < map.grids.TileGrid.size(); ++at) {
    if (map.painted.AtIndex(at)) kept.emplace_back(at, map.grids.TileGrid[at]);
  }
  return kept;
}

// The painted words back in their squares, with the doad footprints over
// them as over every square.
void PutBackPaintedWords(MapData& map, const PaintedWords& kept) {
  for (const auto& [at, word] : kept) map.grids.TileGrid[at] = word;
  ReapplyDoadFootprints(map);
}

// The cells stamped level by level and the doad footprints applied, over
// every square. The stamps fall in the order of the level-by-level walk (level, then pass,
// then row and column), which decides which stamp wins a square. Sorting the
// cells by that order once, with a counting sort, gives the same writes in
// the same order at a cost that grows with the cells, not with the levels.
void ComposeCells(MapData& map) {
  const uint32_t lowest = map.settings.MinAltitude;
  const uint32_t highest = map.settings.MaxAltitude;
  const std::array<MapCell, kIsoCapacity>& cells = map.grids.TerrainGrid;
  CompositionScratch& scratch = Scratch;
  std::array<uint32_t, kStampGroups + 1>& start = scratch.groupStart;
  start.fill(0);
  for (const MapCell cell : cells) {
    start[StampGroup(cell, lowest, highest)] += 1;
  }
  uint32_t first = 0;
  for (uint32_t& entry : start) {
    const uint32_t count = entry;
    entry = first;
    first += count;
  }
  // The cells that get no place are counted last: their group starts where
  // the stamps end.
  const uint32_t stamps = start[kNotStamped];
  for (int32_t index = 0; index < kIsoCapacity; ++index) {
    const uint32_t group = StampGroup(cells[static_cast<size_t>(index)], lowest, highest);
    if (group != kNotStamped) scratch.order[start[group]++] = static_cast<uint16_t>(index);
  }
  // Each group's entry now holds where the group ends: the first level (its
  // flat cells and its others) ends where group 1 does.
  const uint32_t firstLevelEnd = start[1];
  const TileSink sink = TileSinkOf(map);
  uint32_t blockBase = 0;
  StampInOrder(sink, cells, scratch, 0, firstLevelEnd, blockBase);
  if (CompositionTestHook != nullptr) CompositionTestHook();
  StampInOrder(sink, cells, scratch, firstLevelEnd, stamps, blockBase);
  ReapplyDoadFootprints(map);
}

}  // namespace

void StampCell(MapData& map, int32_t column, int32_t row, MapCell cell, uint32_t& blockBase) {
  Stamp(TileSinkOf(map), column, row, cell, blockBase);
}

void ComposeTerrain(MapData& map) {
  if (!map.painted.Any()) {
    ComposeCells(map);
    return;
  }
  const PaintedWords kept = PaintedWordsOf(map);
  ComposeCells(map);
  PutBackPaintedWords(map, kept);
}

}  // namespace tesk
