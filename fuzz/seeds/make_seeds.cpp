// Writes the seed corpora of the fuzz targets into the folder named first on
// the command line (fuzz/corpus), taking the generated artwork from the
// build root named second: map sets saved by the real writers and hand-made
// map files at and past every capacity, with truncated headers, odd data
// offsets and record sizes; the generated sprites and hand-made ones at the
// edges of their rules; generated bitmaps and the format's other layouts.
#include <QBuffer>
#include <QImage>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/map_data.h"
#include "document/document.h"
#include "document/map_file_set.h"
#include "document/new_map.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "platform/debug_output.h"
#include "region/region.h"
#include "region/region_file.h"
#include "support/journal_fuzzing.h"
#include "terrain/terrain_image.h"
#include "tests/support/bmp_variants.h"

namespace {
using namespace tesk;
namespace fs = std::filesystem;

// The order must stay that of kMapSetReadOrder: SaveMap fills entry i from extension i, and bit i
// of a set input's first byte stands for the same file.
enum SetFile { kTerrain, kIsoTiles, kDoads, kResources, kPlayers };
using FileSet = std::array<std::string, kMapFileKindCount>;

// Each word is written low byte first whatever the host's byte order: 300 becomes 2C 01 00 00.
std::string Words(std::initializer_list<uint32_t> words) {
  std::string bytes;
  for (uint32_t w : words) {
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>((w >> (8 * i)) & 0xFFu);
  }
  return bytes;
}
// A file that cannot be opened gives an empty string, not an error, so a wrong artwork folder
// shows only as seeds without content.
std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}
void Write(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The five files the writers give for the map.
FileSet SaveMap(const MapData& map, const fs::path& scratch) {
  const fs::path base = scratch / "seed";
  SetMapPath(base.string() + ".isotiles");
  // The offset points behind the dot: for a base of /t/seed, 7 characters long, the dot is at 7
  // and the extension starts at 8.
  Document.ExtensionOffset = static_cast<uint32_t>(base.string().size() + 1);
  WriteMapFiles(map);
  FileSet set;
  for (size_t i = 0; i < set.size(); ++i) {
    set[i] = Contents(base.string() + "." + std::string(kMapSetReadOrder[i]));
  }
  return set;
}

// The editor's start-up altitude.
constexpr uint32_t kStartupAltitude = 64;

// The editor's start-up map: flat terrain at its altitude, composed.
std::unique_ptr<MapData> StartupMap() {
  auto map = std::make_unique<MapData>();
  FillNewTerrain(*map, kStartupAltitude);
  RecomputeAltitudeRange(*map, kStartupAltitude);
  ComposeTerrain(*map);
  return map;
}

FileSet StartupMapFiles(const fs::path& scratch) {
  return SaveMap(*StartupMap(), scratch);
}

// A 126 x 126 map with hills of both tile sets, every doad kind, resource
// fields and three start positions.
FileSet EditedMapFiles(const fs::path& scratch) {
  const auto owned = std::make_unique<MapData>();
  MapData& map = *owned;
  constexpr uint32_t kBaseAltitude = 32;
  // 126 is the side that New Map makes of an entry of 127 or 128: 127 - 1, and 128 - 1 with bit 0
  // cleared.
  StartNewMap(map, 126, 126, kBaseAltitude);
  WriteCell(map, MapCell::Make(15, 32, 0, 1), 10, 20);
  WriteCell(map, MapCell::Make(1, 32, 0, 1), 10, 18);
  WriteCell(map, MapCell::Make(8, 32, 1, 1), 10, 22);
  WriteCell(map, MapCell::Make(0, 34, 1, 1), 11, 20);
  // The altitude range and the composed squares are derived from the cells, so both are made again
  // after the last WriteCell.
  RecomputeAltitudeRange(map, kBaseAltitude);
  ComposeTerrain(map);
  for (uint32_t kind : kDoadKindsInListOrder) PlaceDoad(map, kind, 64 * kind, 96);
  PlaceResource(map, 400, 208, 2500, 2500);
  PlaceResource(map, 1616, 1616, 123, 4567);
  map.starts.PlayerStartTable[0] = PlayerStart{1936, 1936, 25000};
  map.starts.PlayerStartTable[2] = PlayerStart{-1, 80, 777};
  map.starts.PlayerStartTable[7] = PlayerStart{3216, 336, 25000};
  return SaveMap(map, scratch);
}

// Lists filled to their capacity.
FileSet FullListsFiles(const fs::path& scratch) {
  const auto map = std::make_unique<MapData>();
  for (int32_t i = 0; i < kDoadCapacity; ++i) {
    // Sixty to a row, the rows 256 apart, so that no two share a place: i = 75 lands at 480, 256.
    PlaceDoad(*map, kDoadKindsInListOrder[i % 4], 32 * (i % 60), 32 * (i / 60) * 8);
  }
  for (int32_t i = 0; i < kResourceCapacity; ++i) {
    // Fields sit in the middle of 32-unit squares, 256 to a row: i = 2048 lands at 16, 272.
    PlaceResource(*map, 32 * (i % 256) + 16, 32 * (i / 256) + 16, 2500, 2500);
  }
  return SaveMap(*map, scratch);
}

// Columns and rows go only into the header, while cells alone decides how many words follow, so a
// seed can promise more than it holds.
std::string IsoTiles(uint32_t offset, uint32_t columns, uint32_t rows, size_t cells) {
  std::string bytes = Words({offset, columns, rows, 0});
  // The cells start at the low nine bits of offset: 0xFFFFFE10 & 511 is 16, so that huge offset
  // still puts them right behind the header. Those bits must be 16 or more, or the resize would
  // cut the header.
  bytes.resize(offset & 511u, '\0');
  for (size_t i = 0; i < cells; ++i) {
    bytes += Words(
        {MapCell::Make(static_cast<uint32_t>(i & 15u), static_cast<uint32_t>(60 + 2 * (i % 3)),
                       static_cast<uint32_t>(i % 2), 1)
             .word});
  }
  return bytes;
}
// The second header word is the index of the last record, one less than their number: four records
// go with 3. It is not checked against records, so a seed can make the two disagree.
std::string Doads(uint32_t offset, uint32_t lastIndex, uint32_t step, size_t records) {
  std::string bytes = Words({offset, lastIndex, step, 0});
  // The whole offset is allocated here, so a huge one has to be patched into the finished bytes,
  // as offset_past_buffer does.
  bytes.resize(offset, '\0');
  for (size_t i = 0; i < records; ++i) {
    std::string record = Words({kDoadKindsInListOrder[i % 4], static_cast<uint32_t>(96 * i),
                                static_cast<uint32_t>(64 * i)});
    // Pads the 12 bytes up to step, or cuts them down to it. A step of 0 would leave no record at
    // all, so such seeds are laid out with 12 and changed by WithRecordSize.
    record.resize(step, '\x7F');
    bytes += record;
  }
  return bytes;
}
std::string Resources(uint32_t offset, uint32_t lastIndex, uint32_t step, size_t records) {
  std::string bytes = Words({offset, lastIndex, step, 0});
  bytes.resize(offset, '\0');
  for (size_t i = 0; i < records; ++i) {
    std::string record = Words({static_cast<uint32_t>(32 * i + 16), 208, 2500, 2500});
    record.resize(step, '\x7F');
    bytes += record;
  }
  return bytes;
}
// Unlike the two lists above, the second header word is the number of records itself, not the last
// index.
std::string Players(uint32_t offset, uint32_t count, uint32_t step, size_t records) {
  std::string bytes = Words({offset, count, step, 0});
  bytes.resize(offset, '\0');
  for (size_t i = 0; i < records; ++i) {
    std::string record =
        Words({static_cast<uint32_t>(320 * i + 16), 336, static_cast<uint32_t>(1000 + 7 * i)});
    record.resize(step, '\x7F');
    bytes += record;
  }
  return bytes;
}

// Records laid out with one step, read with another.
std::string WithRecordSize(std::string bytes, uint32_t step) {
  return bytes.replace(8, 4, Words({step}));
}

// One input of the set target: which files exist, then their bytes.
std::string SetInput(const FileSet& set, uint8_t present) {
  std::string input(1, static_cast<char>(present));
  for (size_t i = 0; i < set.size(); ++i) {
    // Separators are written for missing files too, so that every piece keeps its place; with no
    // file at all the input is one byte and four separators.
    if (i > 0) input += "TESKNEXT";
    if ((present >> i) & 1u) input += set[i];
  }
  return input;
}

// A .pze file: the length field, frame 0's offset, then its rows.
struct SpriteRun {
  uint32_t skip;
  uint32_t count;  // pixels follow unless count is larger than they may be
};
struct SpriteRow {
  uint32_t row;
  std::vector<SpriteRun> runs;
};
// The length counts the whole file, itself included, and the frame offset 8 counts from the file's
// start. One pixel gives a frame of 4 + 8 + 8 + 2 = 22 bytes, so the body is 26 and the length 30.
std::string SpriteBytes(const std::vector<SpriteRow>& rows) {
  std::string frame = Words({static_cast<uint32_t>(rows.size())});
  for (const SpriteRow& row : rows) {
    frame += Words({row.row, static_cast<uint32_t>(row.runs.size())});
    for (const SpriteRun& run : row.runs) {
      frame += Words({run.skip, run.count});
      // The cap keeps a seed small when its count is absurd: 0x7FFFFFFF still writes 4096 pixels,
      // 8192 bytes.
      for (uint32_t i = 0; i < run.count && i < 4096; ++i) {
        frame += static_cast<char>(0x21 + i);
        frame += static_cast<char>(0x5A);
      }
    }
  }
  const std::string body = Words({8}) + frame;
  return Words({static_cast<uint32_t>(4 + body.size())}) + body;
}
std::string WithLength(std::string bytes, uint32_t length) {
  return bytes.replace(0, 4, Words({length}));
}

// A patterned picture of at most 16 colours, all exact in 565.
uint32_t Pattern(uint32_t x, uint32_t y) {
  // Red and blue are multiples of 8 and green is a multiple of 4, so no bits are lost in 565; a
  // new colour has to keep to that, and the 4-bit layout has room for 16 at most.
  constexpr std::array<uint32_t, 16> kColours = {
      0x080808, 0xF80000, 0x00FC00, 0x0000F8, 0xF8FCF8, 0x808080, 0x404040, 0x102030,
      0xA87868, 0x787878, 0xC0C0C0, 0x383C38, 0xF800F8, 0x00FCF8, 0xF8FC00, 0x282828};
  // The colours change every four pixels, and each band of four rows starts three colours further
  // on: x = 5, y = 4 takes entry 1 + 3 = 4.
  return kColours[(x / 4 + 3 * (y / 4)) % kColours.size()];
}
std::string PngBytes(uint32_t width, uint32_t height) {
  QImage picture(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
  picture.fill(0x336699);
  QByteArray encoded;
  QBuffer buffer(&encoded);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  return encoded.toStdString();
}
// An input of the bitmap target: the asset size (0 tile, 1 resource image,
// 2 start marker, 3 rhombus), then the file.
std::string Asset(char size, const std::string& file) {
  return std::string(1, size) + file;
}

struct Corpus {
  fs::path root;
  void Add(std::string_view target, std::string_view name, const std::string& bytes) const {
    Write(root / target / name, bytes);
  }
};
}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <corpus folder> <build root with the artwork>\n", argv[0]);
    return 2;
  }
  SetDebugSink([](std::string_view) {});
  const Corpus corpus{argv[1]};
  const fs::path art = argv[2];
  const fs::path scratch = fs::temp_directory_path() / "tesk_fuzz_seeds";
  fs::create_directories(scratch);

  const FileSet startup = StartupMapFiles(scratch);
  const FileSet edited = EditedMapFiles(scratch);
  const FileSet full = FullListsFiles(scratch);

  // .terrain: two whole grids (262 KB each), the rest short.
  const std::string grid = edited[kTerrain].substr(16);
  corpus.Add("terrain_file", "written_126x126", edited[kTerrain]);
  // Five words make the header 20 bytes long, and offset 20 skips the fifth; a reader that assumes
  // 16 would take 0xDEADBEEF as grid data.
  corpus.Add("terrain_file", "offset20_sides300x511", Words({20, 300, 511, 0, 0xDEADBEEF}) + grid);
  corpus.Add("terrain_file", "header_only", edited[kTerrain].substr(0, 16));
  // Three words need 12 bytes, so 11 break off within the third.
  corpus.Add("terrain_file", "header_11_bytes", edited[kTerrain].substr(0, 11));
  corpus.Add("terrain_file", "empty", "");
  corpus.Add("terrain_file", "short_grid", edited[kTerrain].substr(0, 4096));
  corpus.Add("terrain_file", "offset_past_end", Words({0xFFFFFFF0u, 64, 64}));

  // .isotiles
  corpus.Add("isotiles_file", "written_startup", startup[kIsoTiles]);
  corpus.Add("isotiles_file", "written_edited", edited[kIsoTiles]);
  corpus.Add("isotiles_file", "capacity_128x128", IsoTiles(16, 128, 128, 16384));
  corpus.Add("isotiles_file", "past_capacity_511x511", IsoTiles(16, 511, 511, 40));
  corpus.Add("isotiles_file", "columns_63", IsoTiles(16, 63, 3, 189));
  corpus.Add("isotiles_file", "zero_cells", IsoTiles(16, 0, 0, 0));
  corpus.Add("isotiles_file", "offset_511", IsoTiles(511, 8, 8, 64));
  corpus.Add("isotiles_file", "offset_high_bits", IsoTiles(0xFFFFFE10u, 4, 4, 16));
  corpus.Add("isotiles_file", "cells_missing", IsoTiles(16, 64, 256, 100));
  corpus.Add("isotiles_file", "header_12_bytes", startup[kIsoTiles].substr(0, 12));
  corpus.Add("isotiles_file", "header_11_bytes", startup[kIsoTiles].substr(0, 11));
  corpus.Add("isotiles_file", "empty", "");

  // .doads
  corpus.Add("doads_file", "written_none", startup[kDoads]);
  corpus.Add("doads_file", "written_edited", edited[kDoads]);
  corpus.Add("doads_file", "written_capacity_101", full[kDoads]);
  // Last index 101 stands for 102 records, one more than the full list of the seed above.
  corpus.Add("doads_file", "past_capacity_102", Doads(16, 101, 12, 102));
  corpus.Add("doads_file", "record_size_16", Doads(16, 3, 16, 4));
  // The header promises six records of size 0 while one is there, so stepping by the record size
  // never moves on.
  corpus.Add("doads_file", "record_size_0", WithRecordSize(Doads(16, 5, 12, 1), 0));
  corpus.Add("doads_file", "offset_40", Doads(40, 1, 12, 2));
  corpus.Add("doads_file", "offset_past_buffer",
             Doads(16, 0, 12, 1).replace(0, 4, Words({0xFFFFFFF0u})));
  // Read as a signed number this is -2, below the -1 that marks an empty list.
  corpus.Add("doads_file", "last_index_minus_2", Doads(16, 0xFFFFFFFEu, 12, 2));
  corpus.Add("doads_file", "last_index_huge", Doads(16, 0x7FFFFFFFu, 12, 3));
  // The header, one whole record and 7 of the second one's 12 bytes.
  corpus.Add("doads_file", "record_cut", Doads(16, 1, 12, 2).substr(0, 16 + 12 + 7));
  // Behind the four header words come three records of a kind and two coordinates: kinds 9, 0 and
  // 0xFFFFFFFF, the first with coordinates that are negative when read as signed.
  corpus.Add("doads_file", "odd_kinds_and_places",
             Words({16, 2, 12, 0, 9, 0x80000000u, 0xFFFFFFFFu, 0, 8160, 8160, 0xFFFFFFFFu, 7, 3}));
  corpus.Add("doads_file", "header_11_bytes", edited[kDoads].substr(0, 11));

  // .resources
  corpus.Add("resources_file", "written_none", startup[kResources]);
  corpus.Add("resources_file", "written_edited", edited[kResources]);
  corpus.Add("resources_file", "written_capacity_2049", full[kResources]);
  corpus.Add("resources_file", "past_capacity_2050", Resources(16, 2049, 16, 2050));
  corpus.Add("resources_file", "record_size_20", Resources(16, 2, 20, 3));
  // The records are 16 bytes apart but announced as 4, so a second record would start at the first
  // one's second word.
  corpus.Add("resources_file", "record_size_4", WithRecordSize(Resources(16, 3, 16, 2), 4));
  corpus.Add("resources_file", "offset_past_buffer",
             Resources(16, 0, 16, 1).replace(0, 4, Words({131072})));
  corpus.Add("resources_file", "last_index_minus_5", Resources(16, 0xFFFFFFFBu, 16, 1));
  corpus.Add("resources_file", "record_cut", Resources(16, 1, 16, 2).substr(0, 16 + 16 + 15));
  corpus.Add("resources_file", "header_12_bytes", edited[kResources].substr(0, 12));
  corpus.Add("resources_file", "empty", "");

  // .players
  corpus.Add("players_file", "written_startup", startup[kPlayers]);
  corpus.Add("players_file", "written_edited", edited[kPlayers]);
  corpus.Add("players_file", "count_0", Players(16, 0, 12, 1));
  corpus.Add("players_file", "count_3", Players(16, 3, 12, 3));
  corpus.Add("players_file", "count_9", Players(16, 9, 12, 9));
  corpus.Add("players_file", "count_huge", Players(16, 0xFFFFFFFFu, 12, 8));
  corpus.Add("players_file", "record_size_0", WithRecordSize(Players(16, 8, 12, 1), 0));
  corpus.Add("players_file", "record_size_16", Players(16, 8, 16, 8));
  // The two records end at 16382 and 16394, so the second one lies across 16384.
  corpus.Add("players_file", "records_past_buffer", Players(16370, 2, 12, 2));
  corpus.Add("players_file", "record_cut", Players(16, 2, 12, 2).substr(0, 16 + 12 + 3));
  corpus.Add("players_file", "header_11_bytes", startup[kPlayers].substr(0, 11));
  corpus.Add("players_file", "empty", "");

  // Whole sets: two complete ones as written, then small ones with each
  // file missing, empty or cut inside its header.
  corpus.Add("map_set", "written_edited", SetInput(edited, 0x1F));
  FileSet small = edited;
  small[kTerrain] = edited[kTerrain].substr(0, 16);
  small[kIsoTiles] = IsoTiles(16, 64, 8, 512);
  corpus.Add("map_set", "written_full_lists_no_terrain", SetInput(full, 0x1E));
  for (size_t i = 0; i < kMapSetReadOrder.size(); ++i) {
    const std::string ext(kMapSetReadOrder[i]);
    // Clears one bit: i = 2 gives 0x1B, a set without its .doads file.
    corpus.Add("map_set", "small_without_" + ext, SetInput(small, 0x1F & ~(1u << i)));
    FileSet cut = small;
    // Here the file exists but is empty, since its bit stays set; below it ends after two header
    // words.
    cut[i] = "";
    corpus.Add("map_set", "small_empty_" + ext, SetInput(cut, 0x1F));
    cut[i] = small[i].substr(0, 8);
    corpus.Add("map_set", "small_header_cut_" + ext, SetInput(cut, 0x1F));
  }
  corpus.Add("map_set", "nothing", SetInput(small, 0));

  // Sprites: the four the editor loads, then the edges of the loader's rules.
  for (const char* name : {"trees/tree01_565.pze", "trees/tree02_565.pze", "ramp01/ramp01_565.pze",
                           "ramp02/ramp02_565.pze"}) {
    const fs::path file = art / "sprites_565" / "doads" / name;
    corpus.Add("sprite_file", "generated_" + file.stem().string(), Contents(file));
  }
  const std::string onePixel = SpriteBytes({{0, {{0, 1}}}});
  corpus.Add("sprite_file", "one_pixel", onePixel);
  corpus.Add("sprite_file", "odd_and_empty_runs",
             SpriteBytes({{3, {{0, 1}, {2, 3}, {5, 0}, {0, 2}}}}));
  corpus.Add("sprite_file", "rows_repeated_and_unordered",
             SpriteBytes({{10, {{1, 4}}}, {2, {{0, 5}}}, {10, {{2, 1}}}}));
  // 224 is the last count and 223 the last index that fit a side; the seeds below step over that:
  // row 224, and 200 + 20 + 0 + 5 = 225 columns.
  corpus.Add("sprite_file", "whole_extent", SpriteBytes({{0, {{0, 224}}}, {223, {{223, 1}}}}));
  corpus.Add("sprite_file", "row_past_extent", SpriteBytes({{224, {{0, 1}}}}));
  corpus.Add("sprite_file", "run_past_extent", SpriteBytes({{0, {{200, 20}, {0, 5}}}}));
  // 0xFFFFFFFF + 1 is 0 in 32 bits, so a sum of skip and count looks as if it fitted.
  corpus.Add("sprite_file", "skip_wraps", SpriteBytes({{0, {{0xFFFFFFFFu, 1}}}}));
  corpus.Add("sprite_file", "count_past_file", SpriteBytes({{0, {{0, 0x7FFFFFFFu}}}}));
  corpus.Add("sprite_file", "no_rows", SpriteBytes({}));
  corpus.Add("sprite_file", "no_runs", SpriteBytes({{0, {}}}));
  // Bytes 4 to 7 hold the frame offset; 4096 lies far behind the end of this 30-byte file.
  corpus.Add("sprite_file", "frame_offset_past_end",
             onePixel.substr(0, 4) + Words({4096}) + onePixel.substr(8));
  corpus.Add("sprite_file", "length_below_file", onePixel + "trailing bytes");
  corpus.Add("sprite_file", "length_above_file",
             WithLength(onePixel, static_cast<uint32_t>(onePixel.size() + 100)));
  corpus.Add("sprite_file", "length_only", Words({4}));
  corpus.Add("sprite_file", "empty", "");

  // Bitmaps: one generated file of each size, the other layouts of the
  // format, and files the loader must refuse.
  const auto generated = [&art](const char* path) { return Contents(art / path); };
  corpus.Add("bitmap_file", "generated_tile", Asset(0, generated("BITMAPS/TILE/TILE005.BMP")));
  corpus.Add("bitmap_file", "generated_resource",
             Asset(1, generated("BITMAPS/res01/res010004.bmp")));
  corpus.Add("bitmap_file", "generated_start_marker",
             Asset(2, generated("BITMAPS/player_toolbar/player_st_pos_large.bmp")));
  corpus.Add("bitmap_file", "generated_rhombus",
             Asset(3, generated("BITMAPS/isometric/romb_green.bmp")));
  struct Layout {
    const char* name;
    BmpVariant variant;
  };
  // After the bit depth the flags are run-length coding, core header and top-down rows, as the
  // names show.
  for (const Layout& l :
       {Layout{"1bit", {1, false, false, false}}, Layout{"4bit", {4, false, false, false}},
        Layout{"8bit", {8, false, false, false}}, Layout{"8bit_rle", {8, true, false, false}},
        Layout{"16bit_565", {16, false, false, false}},
        Layout{"24bit_top_down", {24, false, false, true}},
        Layout{"32bit", {32, false, false, false}},
        Layout{"8bit_core_header", {8, false, true, false}}}) {
    // One bit a pixel leaves two colours, so this layout gets a checkerboard in place of Pattern's
    // sixteen.
    const bool twoColours = l.variant.bitsPerPixel == 1;
    corpus.Add("bitmap_file", std::string("layout_") + l.name,
               Asset(0, BmpFileBytes(32, 32, l.variant, [twoColours](uint32_t x, uint32_t y) {
                       return twoColours ? ((x + y) % 2 ? 0xF8FCF8u : 0u) : Pattern(x, y);
                     })));
  }
  const std::string odd = BmpFileBytes(7, 5, {}, Pattern);
  corpus.Add("bitmap_file", "odd_size_scaled", Asset(1, odd));
  corpus.Add("bitmap_file", "cut_in_pixels", Asset(0, odd.substr(0, odd.size() - 1)));
  // 30 bytes hold the 14-byte file header and only part of the info header behind it.
  corpus.Add("bitmap_file", "cut_in_header", Asset(3, odd.substr(0, 30)));
  corpus.Add("bitmap_file", "png_under_bitmap_name", Asset(0, PngBytes(32, 32)));
  // Region bytes: two blocks of the start-up map, and bytes cut or with a
  // length past the end.
  const std::unique_ptr<MapData> startupMap = StartupMap();
  const auto regionBytes = [&startupMap](const CellBlock& block) {
    const std::vector<uint8_t> bytes = RegionToBytes(CopyRegion(*startupMap, block));
    return std::string(bytes.begin(), bytes.end());
  };
  const std::string block = regionBytes({{2, 4}, 24, 20, 0});
  corpus.Add("region_bytes", "block_4x3", regionBytes({{10, 10}, 4, 3, 0}));
  corpus.Add("region_bytes", "tag_only", block.substr(0, 8));
  corpus.Add("region_bytes", "cut_in_second_file", block.substr(0, block.size() / 2));
  // The four bytes after the 8-byte tag are a length; it is raised to 0x7FFFFFFF while only 64
  // bytes follow.
  corpus.Add("region_bytes", "length_past_end",
             block.substr(0, 8) + Words({0x7FFFFFFFu}) + block.substr(12, 64));

  // Two sets for the analysis and the diff: the edited map against a small
  // one, and the small one against itself.
  const auto twoSets = [](const FileSet& a, const FileSet& b) {
    std::string input;
    for (const FileSet* set : {&a, &b}) {
      for (size_t i = 0; i < set->size(); ++i) {
        // The test is on input, so the first file must not be empty, or its separator would be
        // left out and the later files would move up by one.
        if (!input.empty()) input += "TESKNEXT";
        input += (*set)[i];
      }
    }
    return input;
  };
  corpus.Add("set_diff", "edited_and_small", twoSets(edited, small));
  corpus.Add("set_diff", "small_twice", twoSets(small, small));

  // Journals of real writes, each beside every state of the files.
  const std::vector<std::vector<uint8_t>> journals =
      fuzz::JournalSeeds((scratch / "journal").string());
  // One name for each journal, in the order JournalSeeds returns them; a further journal there
  // needs a further name here.
  const char* const stages[] = {"begun", "committing", "rolling_back"};
  for (size_t i = 0; i < journals.size(); ++i) {
    // Bits 0 to 2 mark replaced targets, bit 3 keeps their old files and bit 4 only reports: 0x0B
    // has the first two replaced with backups, 0x07 all three without, and 0x1F is 0x0F as a
    // report. Bit 5 is clear throughout, so the list's checksum is not kept as stored.
    for (const uint8_t state : {0x00, 0x01, 0x0B, 0x0F, 0x07, 0x1F}) {
      char name[64];
      std::snprintf(name, sizeof name, "%s_files_%02x", stages[i], state);
      corpus.Add("journal", name,
                 std::string(1, static_cast<char>(state)) +
                     std::string(journals[i].begin(), journals[i].end()));
    }
  }
  corpus.Add("journal", "not_a_journal", std::string(1, '\0') + "TESKSET1 an older journal");

  // Recovery origins: as the autosave writes them, and near misses.
  corpus.Add("recovery_origin", "named",
             "tesk-mapedit recovery 1\n0\n14\n/home/user/maps/m.isotiles");
  corpus.Add("recovery_origin", "untitled", "tesk-mapedit recovery 1\n1\n0\n");
  corpus.Add("recovery_origin", "offset_not_a_number", "tesk-mapedit recovery 1\n0\n1x\n/m.a");
  // 600 characters are more than the 511 that MapPath holds.
  corpus.Add("recovery_origin", "path_too_long",
             "tesk-mapedit recovery 1\n0\n3\n" + std::string(600, 'p'));
  corpus.Add("recovery_origin", "other_heading", "tesk-mapedit recovery 2\n0\n3\n/m.a");
  fs::remove_all(scratch);
  return 0;
}
