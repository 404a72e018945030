#include "render/rle_sprite.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "display_fixture.h"
#include "render/asset_table.h"
#include "support/fixture_files.h"

namespace tesk {
namespace {
namespace fs = std::filesystem;

// Builds .pze bytes field by field; the length field is filled in at the end.
struct SpriteBytes {
  SpriteBytes& u32(uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back((v >> (8 * i)) & 0xFF);
    return *this;
  }
  SpriteBytes& px(std::initializer_list<uint16_t> pixels) {
    for (const uint16_t p : pixels) bytes.push_back(p & 0xFF), bytes.push_back(p >> 8);
    return *this;
  }
  // A header with one frame at offset 8.
  static SpriteBytes Frame(uint32_t rows) { return SpriteBytes().u32(0).u32(8).u32(rows); }
  std::vector<uint8_t> Finished() const {
    std::vector<uint8_t> out = bytes;
    const auto size = static_cast<uint32_t>(out.size());
    for (int i = 0; i < 4; ++i) out[i] = (size >> (8 * i)) & 0xFF;
    return out;
  }
  std::vector<uint8_t> bytes;
};

class RleSpriteTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    root = FreshTestFolder("tesk_rle_");
    fs::create_directories(root / "bin");
    previous = fs::current_path();
    fs::current_path(root / "bin");
  }
  void TearDown() override {
    fs::current_path(previous);
    fs::remove_all(root);
    DisplayTest::TearDown();
  }
  std::string WriteSprite(const std::string& name, const std::vector<uint8_t>& bytes) {
    const fs::path path = root / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path.string();
  }
  // Draws the sprite at (x, y) of a 16 x 8 buffer filled with 0x5555.
  std::vector<uint16_t> Drawn(const RleSprite& sprite, int32_t x, int32_t y) {
    std::vector<uint16_t> canvas(kPitchWords * 8, 0x5555);
    BlitSprite(canvas.data(), kPitchWords * 2, x, y, sprite);
    return canvas;
  }
  static constexpr int32_t kPitchWords = 20;  // 16 pixels and padding
  fs::path root, previous;
};

TEST_F(RleSpriteTest, RunsSkipsAndOddCountsLandWhereTheyBelong) {
  // Row 1: skip 2, three pixels (odd: the next field is 2 bytes off a
  // multiple of 4), then skip 0, one pixel, then skip 1, no pixels, skip 1,
  // two pixels. Row 0 comes second: rows need not be in order.
  const auto bytes = SpriteBytes::Frame(2)
                         .u32(1)
                         .u32(4)
                         .u32(2)
                         .u32(3)
                         .px({0xA001, 0xA002, 0xA003})
                         .u32(0)
                         .u32(1)
                         .px({0xA004})
                         .u32(1)
                         .u32(0)
                         .u32(1)
                         .u32(2)
                         .px({0xA005, 0xA006})
                         .u32(0)
                         .u32(1)
                         .u32(0)
                         .u32(1)
                         .px({0x0000})  // black is drawn, not skipped
                         .Finished();
  auto sprite = LoadSpriteFile(WriteSprite("s.pze", bytes));
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->bytes, bytes);
  EXPECT_EQ(sprite->width, 10u);  // row 1 ends at 2 + 3 + 1 + 1 + 1 + 2
  EXPECT_EQ(sprite->height, 2u);
  const auto canvas = Drawn(*sprite, 3, 2);
  const auto at = [&](int x, int y) { return canvas[y * kPitchWords + x]; };
  EXPECT_EQ(at(3, 2), 0x0000);
  EXPECT_EQ(at(4, 2), 0x5555);
  EXPECT_EQ(at(4, 3), 0x5555);
  EXPECT_EQ(at(5, 3), 0xA001);
  EXPECT_EQ(at(7, 3), 0xA003);
  EXPECT_EQ(at(8, 3), 0xA004);
  EXPECT_EQ(at(9, 3), 0x5555);   // skip 1, then an empty run
  EXPECT_EQ(at(10, 3), 0x5555);  // and skip 1 more
  EXPECT_EQ(at(11, 3), 0xA005);
  EXPECT_EQ(at(12, 3), 0xA006);
  EXPECT_EQ(at(13, 3), 0x5555);
  int touched = 0;
  for (const uint16_t p : canvas) touched += p != 0x5555;
  EXPECT_EQ(touched, 7);  // the seven pixels, the black one too
}

TEST_F(RleSpriteTest, ALaterRecordOfTheSameRowDrawsOverAnEarlierOne) {
  const auto bytes = SpriteBytes::Frame(2)
                         .u32(0)
                         .u32(1)
                         .u32(0)
                         .u32(3)
                         .px({1, 2, 3})
                         .u32(0)
                         .u32(1)
                         .u32(1)
                         .u32(1)
                         .px({9})
                         .Finished();
  auto sprite = LoadSpriteFile(WriteSprite("s.pze", bytes));
  ASSERT_NE(sprite, nullptr);
  const auto canvas = Drawn(*sprite, 0, 0);
  EXPECT_EQ(canvas[0], 1);
  EXPECT_EQ(canvas[1], 9);
  EXPECT_EQ(canvas[2], 3);
}

TEST_F(RleSpriteTest, OnlyTheLengthFieldsBytesAreRead) {
  auto bytes = SpriteBytes::Frame(1).u32(0).u32(1).u32(0).u32(1).px({7}).Finished();
  auto longer = bytes;
  longer.insert(longer.end(), {0xEE, 0xEE, 0xEE, 0xEE, 0xEE});
  auto sprite = LoadSpriteFile(WriteSprite("long.pze", longer));
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->bytes, bytes);

  // A length field beyond the file: no sprite, and nothing said.
  bytes[0] += 1;
  EXPECT_EQ(LoadSpriteFile(WriteSprite("short.pze", bytes)), nullptr);
  auto huge = bytes;
  huge[3] = 0xFF;  // about 4 GB
  EXPECT_EQ(LoadSpriteFile(WriteSprite("huge.pze", huge)), nullptr);
  EXPECT_EQ(LoadSpriteFile(WriteSprite("tiny.pze", {1, 0})), nullptr);
  EXPECT_EQ(debug, "");
}

TEST_F(RleSpriteTest, BadSpritesAreRefusedWithADebugText) {
  const auto good = [] { return SpriteBytes::Frame(1).u32(0).u32(1); };
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"no frame offset", SpriteBytes().u32(0).Finished()},
      {"frame offset past the end", SpriteBytes().u32(0).u32(400).u32(1).Finished()},
      {"row count of 0", SpriteBytes::Frame(0).Finished()},
      {"row count past the rows",
       SpriteBytes::Frame(2).u32(0).u32(1).u32(0).u32(1).px({1}).Finished()},
      {"run count of 0", SpriteBytes::Frame(1).u32(0).u32(0).Finished()},
      {"run count past the runs",
       SpriteBytes::Frame(1).u32(0).u32(2).u32(0).u32(1).px({1}).Finished()},
      {"pixels past the end", good().u32(0).u32(3).px({1, 2}).Finished()},
      {"huge pixel count", good().u32(0).u32(0x80000000).px({1}).Finished()},
      {"row below the guard band",
       SpriteBytes::Frame(1).u32(224).u32(1).u32(0).u32(1).px({1}).Finished()},
      {"run past the guard band", good().u32(223).u32(2).px({1, 2}).Finished()},
      {"skips past the guard band",
       SpriteBytes::Frame(1).u32(0).u32(2).u32(200).u32(0).u32(25).u32(0).Finished()},
  };
  for (const Case& c : cases) {
    debug.clear();
    const std::string path = WriteSprite("bad.pze", c.bytes);
    EXPECT_EQ(LoadSpriteFile(path), nullptr) << c.what;
    EXPECT_EQ(debug, "\r\nInvalid rle file:" + path) << c.what;
  }
  // At the limits, still good: row 223, a run ending at pixel 224.
  const auto edge = SpriteBytes::Frame(1).u32(223).u32(1).u32(222).u32(2).px({1, 2}).Finished();
  const auto sprite = LoadSpriteFile(WriteSprite("edge.pze", edge));
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->width, 224u);
  EXPECT_EQ(sprite->height, 224u);
}

TEST_F(RleSpriteTest, ALengthFieldAboveTheLargestSpriteIsRefusedBeforeAnythingIsRead) {
  // A sprite padded to the largest length loads; one byte more is refused.
  auto bytes = SpriteBytes::Frame(1).u32(0).u32(1).u32(0).u32(1).px({7}).bytes;
  bytes.resize(kLargestSpriteBytes, 0xEE);
  for (int i = 0; i < 4; ++i) bytes[i] = (kLargestSpriteBytes >> (8 * i)) & 0xFF;
  EXPECT_NE(LoadSpriteFile(WriteSprite("largest.pze", bytes)), nullptr);
  bytes.push_back(0xEE);
  for (int i = 0; i < 4; ++i) bytes[i] = ((kLargestSpriteBytes + 1) >> (8 * i)) & 0xFF;
  const std::string over = WriteSprite("over.pze", bytes);
  EXPECT_EQ(LoadSpriteFile(over), nullptr);
  EXPECT_EQ(debug, "\r\nInvalid rle file:" + over);

  // A length field of 2 GB in a file that long (sparse, so it costs no disk):
  // refused without reading it into memory.
  debug.clear();
  const std::string huge = WriteSprite("huge.pze", {0x00, 0x00, 0x00, 0x80});
  fs::resize_file(huge, (uint64_t{1} << 31) + 4);
  rusage before{}, after{};
  ::getrusage(RUSAGE_SELF, &before);
  EXPECT_EQ(LoadSpriteFile(huge), nullptr);
  ::getrusage(RUSAGE_SELF, &after);
  EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64 * 1024);  // kB
  EXPECT_EQ(debug, "\r\nInvalid rle file:" + huge);
}

TEST_F(RleSpriteTest, AFifoOrAFolderInPlaceOfASpriteIsRefusedAtOnce) {
  // Opening a FIFO that nobody writes to would wait for ever.
  const fs::path fifo = root / "fifo.pze";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
  fs::create_directories(root / "folder.pze");
  for (const fs::path& path : {fifo, root / "folder.pze"}) {
    debug.clear();
    EXPECT_EQ(LoadSpriteFile(path.string()), nullptr);
    EXPECT_EQ(debug, "\r\nError opening rle file:" + path.string());
  }
}

TEST_F(RleSpriteTest, MissingFilesLeaveTheirSlotsEmptyAndLoadingGoesOn) {
  const auto bytes = SpriteBytes::Frame(1).u32(0).u32(1).u32(0).u32(1).px({7}).Finished();
  // tree02 and ramp02 are missing; the folders differ in case from the table.
  WriteSprite("Sprites_565/DOADS/trees/TREE01_565.pze", bytes);
  WriteSprite("Sprites_565/DOADS/Ramp01/ramp01_565.PZE", bytes);
  LoadDoadSprites();
  EXPECT_NE(Sprites.slot[Tree01Sprite], nullptr);
  EXPECT_EQ(Sprites.slot[Tree02Sprite], nullptr);
  EXPECT_NE(Sprites.slot[Ramp01Sprite], nullptr);
  EXPECT_EQ(Sprites.slot[Ramp02Sprite], nullptr);
  EXPECT_EQ(debug,
            "\r\nError opening rle file:..\\sprites_565\\doads\\trees\\tree02_565.pze"
            "\r\nError opening rle file:..\\sprites_565\\doads\\ramp02\\ramp02_565.pze");
}

}  // namespace
}  // namespace tesk
