/*
 * Takes a region out of the program and back by two routes, as clipboard bytes and as a set of map
 * files. SetUp copies the region from a filled block, each test writes it out and reads it into an
 * empty Region, and ExpectSameRegion compares the two. Both tests also feed in input that must be
 * refused, and the file test checks that the open map's path stays as it was.
 */
#include "region/region_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "document/document.h"
#include "region_fixture.h"

namespace tesk {
namespace {

// The same region, but for the painted marks of the squares on its edge,
// which composition of the region's own map gives differently.
void ExpectSameRegion(const Region& a, const Region& b) {
  ASSERT_EQ(a.columns, b.columns);
  ASSERT_EQ(a.rows, b.rows);
  EXPECT_EQ(a.cells, b.cells);
  EXPECT_EQ(a.squares, b.squares);
  EXPECT_EQ(a.doads, b.doads);
  EXPECT_EQ(a.fields, b.fields);
  EXPECT_EQ(a.starts, b.starts);
  for (int32_t y = 0; y < a.SquareHeight(); ++y) {
    for (int32_t x = 0; x < a.SquareWidth(); ++x) {
      const size_t at = static_cast<size_t>(y * a.SquareWidth() + x);
      if (IsInnerSquare(a, x, y)) {
        EXPECT_EQ(a.painted[at], b.painted[at]) << x << ", " << y;
      }
    }
  }
}

class RegionFileTest : public RegionTest {
 protected:
  void SetUp() override {
    ResetDocumentState();
    FlatMap(254, 254);
    FillBlock({{5, 21}, 12, 18, 0});
    region = CopyRegion(map, {{5, 21}, 12, 18, 0});
    // Without painted squares in the copy, the comparison of marks would pass without testing
    // anything.
    ASSERT_NE(std::count(region.painted.begin(), region.painted.end(), 1), 0);
  }
  Region region;
};

TEST_F(RegionFileTest, ClipboardBytesGiveTheRegionBack) {
  const std::vector<uint8_t> bytes = RegionToBytes(region);
  Region back;
  ASSERT_TRUE(RegionFromBytes(bytes, back));
  ExpectSameRegion(region, back);

  // Cut short, or another program's bytes: refused.
  Region untouched;
  // A single missing byte is enough for refusal, and a refused read must leave its output empty.
  EXPECT_FALSE(RegionFromBytes(std::span(bytes).first(bytes.size() - 1), untouched));
  EXPECT_FALSE(RegionFromBytes(std::vector<uint8_t>(64, 'x'), untouched));
  EXPECT_TRUE(untouched.Empty());
}

TEST_F(RegionFileTest, AnExportedMapSetIsTheRegionsMapAndImportsAsTheRegion) {
  char name[] = "/tmp/region_XXXXXX";
  ASSERT_NE(mkdtemp(name), nullptr);
  const std::string path = std::string(name) + "/base.terrain";
  // Kept as a string of its own, to compare after the export and again after the import.
  const std::string mapPath(MapPathText());
  const MapSetReport saved = ExportRegion(region, path);
  ASSERT_EQ(saved.files.size(), 5u);
  for (const MapFileResult& file : saved.files) EXPECT_EQ(file.status, MapFileStatus::kReplaced);
  EXPECT_EQ(MapPathText(), mapPath);
  EXPECT_EQ(std::filesystem::file_size(std::string(name) + "/base.isotiles"), 16u + 4u * 16384u);

  Region back;
  MapSetReport read;
  // The import is given another file of the set than the export was, and must find the rest from
  // it.
  ASSERT_TRUE(ImportRegion(std::string(name) + "/base.players", back, read));
  ExpectSameRegion(region, back);
  EXPECT_EQ(MapPathText(), mapPath);

  EXPECT_FALSE(ImportRegion(std::string(name) + "/missing.terrain", back, read));
  std::filesystem::remove_all(name);
}

}  // namespace
}  // namespace tesk
