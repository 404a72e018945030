/*
 * Checks that loading the editor's artwork puts the bitmaps in their places on the right surfaces,
 * writes the expected debug texts and reports failures as each group should. AssetTable states the
 * expected paths, sizes, rows and texts in load order; the fixture writes one bitmap per entry,
 * coloured by its index, and the tests compare the loaded surfaces and texts with that same table.
 * The failure tests remove a file or make a surface call fail, inspect the failure returned in
 * this process, then load again in a child process that must exit with code 1.
 */
#include "render/art_loading.h"

#include <cctype>
#include <filesystem>

#include "display_fixture.h"
#include "platform/toolkit.h"
#include "render/asset_table.h"
#include "support/fixture_files.h"

namespace tesk {
namespace {
namespace fs = std::filesystem;

TEST(AssetNamesTest, TileNamesAndListMembers) {
  // Both numbers are padded to four digits, and the prefix is used as given, with or without
  // folders.
  EXPECT_EQ(BuildTileName("..\\tile\\rock02_yb\\main\\tile_", 2, 7),
            "..\\tile\\rock02_yb\\main\\tile_0002_0007.bmp");
  EXPECT_EQ(BuildTileName("p_", 5, 11), "p_0005_0011.bmp");
  EXPECT_EQ(RockMainPrefix(1), "..\\tile\\rock02_yy\\main\\tile_");
  // Members 0 to 15 lie in lr and 16 to 31 in ud. The lr samples count in rows of four from
  // 0001_0006, so member 5 = 4 * 1 + 1 gives 0002_0007. In ud the columns run from 2 to 5 up to
  // member 23, then 6 to 9 from member 24, where the row returns to 3.
  const std::pair<uint32_t, const char*> list[] = {
      {0, "..\\tile\\rock02_by\\lr\\tile_0001_0006.bmp"},
      {5, "..\\tile\\rock02_by\\lr\\tile_0002_0007.bmp"},
      {15, "..\\tile\\rock02_by\\lr\\tile_0004_0009.bmp"},
      {16, "..\\tile\\rock02_by\\ud\\tile_0003_0002.bmp"},
      {23, "..\\tile\\rock02_by\\ud\\tile_0004_0005.bmp"},
      {24, "..\\tile\\rock02_by\\ud\\tile_0003_0006.bmp"},
      {31, "..\\tile\\rock02_by\\ud\\tile_0004_0009.bmp"},
  };
  for (const auto& [j, name] : list) EXPECT_EQ(RockListName(0, j), name) << j;
  EXPECT_EQ(RockListName(2, 16), "..\\tile\\rock02_bb\\ud\\tile_0003_0002.bmp");
  // Set 3 starts at slot 8 + 136 * 3 = 416; series 2, member 7 adds 24 + 7.
  EXPECT_EQ(RockMainFirstSlot(3) + 12 * 2 + 7, 447u);
  // The list follows the set's 6 * 12 = 72 main tiles, so in set 0 it starts at 8 + 72 = 80.
  EXPECT_EQ(RockListFirstSlot(0) + 31, 111u);
}

TEST(AssetNamesTest, WriteHex32GivesEightUpperCaseDigits) {
  char text[] = " Err. (hex): xxxxxxxxxxxx";
  // The digits start at offset 13, just past the label. Exactly eight characters are replaced and
  // no terminator is written, so the last four x's must survive.
  WriteHex32(0x8876017C, text + 13);
  EXPECT_STREQ(text, " Err. (hex): 8876017Cxxxx");
  // A shorter value is padded with zeros, which also wipes the digits of the previous call.
  WriteHex32(0xABCDEF, text + 13);
  EXPECT_STREQ(text, " Err. (hex): 00ABCDEFxxxx");
}

// One file of the asset table and where its image must land.
struct AssetEntry {
  std::string path;
  uint32_t width, height;
  // A pointer to member, so the table can be built before any surface exists; a test applies it to
  // Surfaces after the load.
  std::unique_ptr<Surface> SurfaceSet::*surface;
  // The top pixel row of the image on its surface, not a slot number.
  int32_t row;
  bool nameWritten;         // list members write their name to the debug output
  std::string labelBefore;  // the group's label and surface text, for the first member
};

// The order of the entries matters: the index gives each image its colour, and the sequence gives
// the expected debug output.
std::vector<AssetEntry> AssetTable() {
  std::vector<AssetEntry> table;
  const std::string created = "\r\nOk Create Surface";
  const auto group = [&](const char* label, std::unique_ptr<Surface> SurfaceSet::*surface,
                         const auto& files, uint32_t w, uint32_t h) {
    for (size_t i = 0; i < files.size(); ++i) {
      // Images of a group are stacked downwards: the fifth rhombus, i = 4, starts at row 4 * 64 =
      // 256. Only the first carries the label, since the surface is created once per group.
      table.push_back({files[i], w, h, surface, static_cast<int32_t>(i * h), true,
                       i == 0 ? label + created : ""});
    }
  };
  group("\r\nCreate Res01 Load Surface", &SurfaceSet::ResourceSurface, kResourceFiles, 64, 64);
  table.push_back({kTile005File, 32, 32, &SurfaceSet::TileSurface, 0, false,
                   "\r\nCreate Tiles Load Surface" + created});
  table.push_back({kTile001File, 32, 32, &SurfaceSet::TileSurface, 32, false, ""});
  for (uint32_t k = 0; k < 4; ++k) {
    for (uint32_t m = 0; m < 6; ++m) {
      for (uint32_t n = 0; n < 12; ++n) {
        // For k = 3, m = 2, n = 7 the slot is 8 + 408 + 24 + 7 = 447, which is pixel row 14304.
        table.push_back({BuildTileName(RockMainPrefix(k), m, n), 32, 32, &SurfaceSet::TileSurface,
                         static_cast<int32_t>(32 * (8 + 136 * k + 12 * m + n)), true, ""});
      }
    }
    for (uint32_t j = 0; j < 32; ++j) {
      table.push_back({RockListName(k, j), 32, 32, &SurfaceSet::TileSurface,
                       static_cast<int32_t>(32 * (80 + 136 * k + j)), true, ""});
    }
  }
  group("\r\nCreate Grids Load Surface", &SurfaceSet::BuildGridSurface, kBuildGridFiles, 32, 32);
  table.push_back({kPlayerStartFile, 160, 160, &SurfaceSet::PlayerStartLargeSurface, 0, false,
                   "\r\nCreate Player Start2 Load Surface" + created});
  group("\r\nCreate Romb Load Surface", &SurfaceSet::RhombusSurface, kRhombusFiles, 128, 64);
  // The paint tiles come last, after the rhombus group, yet go to the tile surface made earlier,
  // so they bring no label of their own.
  for (size_t i = 0; i < kPaintTileFiles.size(); ++i) {
    table.push_back({kPaintTileFiles[i], 32, 32, &SurfaceSet::TileSurface,
                     static_cast<int32_t>(32 * (kPaintTileFirstSlot + i)), true, ""});
  }
  return table;
}

// The colour that tells image i apart: never black, never white.
uint16_t ImageColour(size_t i) {
  // The index is added by one and kept apart from the 0x2000 bit, so colours stay distinct while i
  // + 1 is below 0x2000. Image 0 gets 0x2001.
  return static_cast<uint16_t>(0x2000 | (i + 1));
}

// Writes every file of the asset table under a temporary root, with the
// first letter of every folder and file name in the other case, and runs
// the test from root/bin, so "..\" is the root.
class ArtLoadingTest : public DisplayTest {
 protected:
  // The files must exist and the working folder must be root/bin before a test loads anything, as
  // the table's paths are relative. The debug text is cleared last, so that it holds only what the
  // loading writes.
  void SetUp() override {
    DisplayTest::SetUp();
    root = FreshTestFolder("tesk_art_");
    fs::create_directories(root / "bin");
    table = AssetTable();
    for (size_t i = 0; i < table.size(); ++i) WriteAsset(i);
    previous = fs::current_path();
    fs::current_path(root / "bin");
    ASSERT_FALSE(InitDisplay());
    debug.clear();
  }
  void TearDown() override {
    // Leave the folder before deleting it, so the process is not left in a folder that is gone.
    fs::current_path(previous);
    fs::remove_all(root);
    DisplayTest::TearDown();
  }
  // Black top-left pixel, white bottom-right one, the image's colour elsewhere.
  void WriteAsset(size_t i) const {
    const AssetEntry& e = table[i];
    // The two corners show that the whole image arrived the right way up; the black one also
    // serves the transparency tests.
    WriteBmp24(OnDisk(e.path), e.width, e.height, [&](uint32_t x, uint32_t y) {
      if (x == 0 && y == 0) return 0x000000u;
      if (x == e.width - 1 && y == e.height - 1) return 0xFFFFFFu;
      return Rgb888From565(ImageColour(i));
    });
  }
  // Turns a table path into the real one: "..\tile\rock02_yb\main" becomes
  // root/Tile/Rock02_yb/Main. On a case-sensitive file system the load then succeeds only if it
  // matches names regardless of case.
  fs::path OnDisk(const std::string& tablePath) const {
    fs::path path = root;
    size_t start = 3;  // past "..\"
    while (start < tablePath.size()) {
      const size_t end = std::min(tablePath.find('\\', start), tablePath.size());
      std::string part = tablePath.substr(start, end - start);
      const unsigned char first = part[0];
      part[0] = std::isupper(first) ? std::tolower(first) : std::toupper(first);
      path /= part;
      start = end + 1;
    }
    return path;
  }
  // Returns a reference into table, so callers can subtract table.data() to get the image's index.
  // An unknown path throws and so fails the test.
  const AssetEntry& Entry(std::string_view path) const {
    for (const AssetEntry& e : table) {
      if (e.path == path) return e;
    }
    throw std::runtime_error("not in the table");
  }
  void Remove(std::string_view path) { ASSERT_TRUE(fs::remove(OnDisk(std::string(path)))); }
  // Death-test statement prologue: texts and boxes to standard error.
  static void ShowFailuresOnStandardError() {
    DebugToStandardError();
    SetMessageBoxHandler(ShowBoxOnStandardError);
  }
  // The artwork as the editor's start-up loads it, ending on a failure.
  static void LoadArtworkOrEnd() { EndOnFailure(LoadBitmapArtwork(&DecodeBitmap)); }
  // The failure the loading returns in this process; no drawing context is
  // left held after it.
  static DisplayFailure LoadingFailure() {
    const DisplayStatus failed = LoadBitmapArtwork(&DecodeBitmap);
    // Clears the injected failure so that it cannot hit a later load; a child process that needs
    // it must set it again.
    ResetSurfaceFailures();
    // A surface may still be null here, when the loading stopped before creating it.
    for (Surface* s : {Surfaces.ResourceSurface.get(), Surfaces.TileSurface.get(),
                       Surfaces.BuildGridSurface.get(), Surfaces.PlayerStartLargeSurface.get(),
                       Surfaces.RhombusSurface.get()}) {
      EXPECT_FALSE(s != nullptr && s->contextHeld);
    }
    EXPECT_TRUE(failed);
    return failed.value_or(DisplayFailure{});
  }

  fs::path root, previous;
  std::vector<AssetEntry> table;
};
using ArtLoadingDeathTest = ArtLoadingTest;

TEST_F(ArtLoadingTest, EveryImageLandsInItsSlot) {
  ASSERT_FALSE(LoadBitmapArtwork(&DecodeBitmap));
  // The pixels are read after the whole load, so an image overwritten by a later one is caught
  // too.
  for (size_t i = 0; i < table.size(); ++i) {
    const AssetEntry& e = table[i];
    Surface& surface = *(Surfaces.*e.surface);
    ASSERT_EQ(PixelOf(surface, 0, e.row), 0) << e.path;  // black stays 0
    ASSERT_EQ(PixelOf(surface, 1, e.row), ImageColour(i)) << e.path;
    ASSERT_EQ(PixelOf(surface, e.width - 1, e.row + e.height - 1), 0xFFFF) << e.path;
  }
  // The examples by number.
  const auto colourAt = [](Surface& s, int32_t slot) { return PixelOf(s, 1, 32 * slot); };
  const auto colourOf = [&](std::string_view path) {
    return ImageColour(&Entry(path) - table.data());
  };
  Surface& tiles = *Surfaces.TileSurface;
  // These slots are written out by hand, as a check that does not lean on the arithmetic in
  // AssetTable.
  EXPECT_EQ(colourAt(tiles, 447), colourOf("..\\tile\\rock02_yb\\main\\tile_0002_0007.bmp"));
  EXPECT_EQ(colourAt(tiles, 1), colourOf("..\\BITMAPS\\TILE\\TILE001.BMP"));
  EXPECT_EQ(colourAt(tiles, 80), colourOf("..\\tile\\rock02_by\\lr\\tile_0001_0006.bmp"));
  EXPECT_EQ(colourAt(tiles, 111), colourOf("..\\tile\\rock02_by\\ud\\tile_0004_0009.bmp"));
  EXPECT_EQ(PixelOf(*Surfaces.RhombusSurface, 1, 256),
            colourOf("..\\BITMAPS\\isometric\\romb_green.bmp"));

  // Heights are image count times image height: 11 * 64 = 704, 1023 * 32 = 32736, 2 * 32 = 64 and
  // 5 * 64 = 320. Only the tile surface has no colour key.
  struct Size {
    Surface* surface;
    uint32_t width, height;
    bool keyed;
  } sizes[] = {{Surfaces.ResourceSurface.get(), 64, 704, true},
               {Surfaces.TileSurface.get(), 32, 32736, false},
               {Surfaces.BuildGridSurface.get(), 32, 64, true},
               {Surfaces.PlayerStartLargeSurface.get(), 160, 160, true},
               {Surfaces.RhombusSurface.get(), 128, 320, true}};
  for (const Size& s : sizes) {
    EXPECT_EQ(s.surface->width, s.width);
    EXPECT_EQ(s.surface->height, s.height);
    EXPECT_EQ(s.surface->hasColorKey, s.keyed);
    EXPECT_EQ(s.surface->colorKey, 0);
    EXPECT_FALSE(s.surface->contextHeld);
  }
}

TEST_F(ArtLoadingTest, GroupsLoadInOrderWithTheirTexts) {
  ASSERT_FALSE(LoadBitmapArtwork(&DecodeBitmap));
  std::string expected;
  for (const AssetEntry& e : table) {
    expected += e.labelBefore;
    if (e.nameWritten) expected += e.path;
  }
  EXPECT_EQ(debug, expected);
}

TEST_F(ArtLoadingTest, BlackIsTransparentInKeyedCopiesAndDrawnFromTiles) {
  ASSERT_FALSE(LoadBitmapArtwork(&DecodeBitmap));
  Surface& frame = *Surfaces.SystemBackSurface;
  // The fill is neither black nor any image's colour, so an untouched pixel can be told from a
  // drawn one.
  ASSERT_EQ(BltFill(frame, nullptr, 0x5555), kSurfaceOk);
  struct Keyed {
    Surface* surface;
    int32_t width, height;
  } keyed[] = {{Surfaces.ResourceSurface.get(), 64, 64},
               {Surfaces.BuildGridSurface.get(), 32, 32},
               {Surfaces.PlayerStartLargeSurface.get(), 160, 160},
               {Surfaces.RhombusSurface.get(), 128, 64}};
  // All four copies go to the same corner. Pixel 300,300 keeps the fill throughout because each
  // image is black there.
  for (const Keyed& k : keyed) {
    const Rect from = {0, 0, k.width, k.height}, to = {300, 300, 300 + k.width, 300 + k.height};
    ASSERT_EQ(BltKeyed(frame, &to, *k.surface, &from), kSurfaceOk);
    EXPECT_EQ(PixelOf(frame, 300, 300), 0x5555);
    EXPECT_EQ(PixelOf(frame, 301, 300), PixelOf(*k.surface, 1, 0));
  }
  // Slot 8 is the first rock tile. The player start image has already coloured pixel 400,400, so a
  // 0 there can only come from the unkeyed copy.
  const Rect slot = {0, 32 * 8, 32, 32 * 9}, to = {400, 400, 432, 432};
  ASSERT_EQ(Blt(frame, &to, *Surfaces.TileSurface, &slot), kSurfaceOk);
  EXPECT_EQ(PixelOf(frame, 400, 400), 0);
}

// A paint tile that is missing leaves its slot black and fails nothing;
// the others still load.
TEST_F(ArtLoadingTest, AMissingPaintTileLeavesItsSlotBlack) {
  Remove(kPaintTileFiles[1]);
  ASSERT_FALSE(LoadBitmapArtwork(&DecodeBitmap));
  // The slot before the missing one is the control: it must hold colour while its neighbour stays
  // 0.
  for (const uint32_t slot : {kPaintTileFirstSlot, kPaintTileFirstSlot + 1}) {
    const bool missing = slot == kPaintTileFirstSlot + 1;
    for (const int32_t at : {1, 17, 30}) {  // past the black top-left pixel
      const uint16_t pixel =
          PixelOf(*Surfaces.TileSurface, at, static_cast<int32_t>(32 * slot) + at);
      EXPECT_EQ(pixel == 0, missing) << "slot " << slot;
    }
  }
}

TEST_F(ArtLoadingDeathTest, AMissingFileShowsItsPathAndEnds) {
  for (const char* path :
       {"..\\tile\\rock02_bb\\ud\\tile_0003_0002.bmp",
        "..\\tile\\rock02_yb\\main\\tile_0002_0007.bmp", "..\\BITMAPS\\TILE\\TILE001.BMP",
        "..\\BITMAPS\\res01\\res010010.bmp", "..\\BITMAPS\\build_grids\\grid_rosu32.bmp",
        "..\\BITMAPS\\isometric\\romb_red_down.bmp"}) {
    Remove(path);
    const DisplayFailure failure = LoadingFailure();
    EXPECT_EQ(failure.step, DisplayStep::LoadBitmap) << path;
    EXPECT_EQ(failure.file, path);
    EXPECT_EQ(failure.bitmap, ImageFileStatus::NotOpened) << path;
    EXPECT_EQ(failure.failBoxText, path);
    EXPECT_FALSE(failure.endsAtOnce) << path;
    EXPECT_EXIT(
        {
          ShowFailuresOnStandardError();
          LoadArtworkOrEnd();
        },
        ::testing::ExitedWithCode(1),
        LiteralPattern(std::string("BOX<Message from Fail:|") + path + ">") + "$");
    // Puts the file back so that just one is missing per round; otherwise the load for the second
    // path would stop at the first path again.
    WriteAsset(&Entry(path) - table.data());
  }
}

TEST_F(ArtLoadingDeathTest, AMissingPlayerStartImageShowsAFixedText) {
  Remove(kPlayerStartFile);
  const DisplayFailure failure = LoadingFailure();
  EXPECT_EQ(failure.step, DisplayStep::LoadBitmap);
  EXPECT_EQ(failure.file, kPlayerStartFile);  // the file, though the box shows a fixed text
  EXPECT_EQ(failure.bitmap, ImageFileStatus::NotOpened);
  EXPECT_EQ(failure.failBoxText, "Error Loading Bitmap Image");
  EXPECT_TRUE(failure.endsAtOnce);
  // The box text follows the surface text directly, because this group does not write its file
  // name. The closing $ demands that nothing is written after the box.
  EXPECT_EXIT(
      {
        ShowFailuresOnStandardError();
        LoadArtworkOrEnd();
      },
      ::testing::ExitedWithCode(1),
      LiteralPattern("\r\nCreate Player Start2 Load Surface\r\nOk Create Surface"
                     "BOX<Message from Fail:|Error Loading Bitmap Image>") +
          "$");
}

TEST_F(ArtLoadingDeathTest, AFailedDrawingContextIsReportedAsTheGroupSays) {
  // Contexts in load order: resources 0, tiles 1, each rock set's series and
  // list 2 to 9, build grids 10, player start 11, rhombus 12.
  const std::string text = "Unable to get surface DC.";
  // Rock set k uses context 2 + 2 * k for its series and the next for its list, so 5 is the list
  // of set 1. The flag tells whether the text appears in a box or only in the debug output.
  const std::pair<uint32_t, bool> cases[] = {{0, false},  {1, true},   {2, true},  {5, true},
                                             {10, false}, {11, false}, {12, false}};
  for (const auto& [index, inBox] : cases) {
    FailSurfaceCall(SurfaceCall::Context, index);
    const DisplayFailure failure = LoadingFailure();
    EXPECT_EQ(failure.step, DisplayStep::DrawingContext) << index;
    EXPECT_EQ(failure.surfaceCode, kSurfaceErrorInjected) << index;
    EXPECT_EQ(failure.failBoxText, inBox ? text : "") << index;
    EXPECT_EXIT(
        {
          ShowFailuresOnStandardError();
          FailSurfaceCall(SurfaceCall::Context, index);
          LoadArtworkOrEnd();
        },
        ::testing::ExitedWithCode(1),
        (inBox ? LiteralPattern("BOX<Message from Fail:|" + text + ">") : LiteralPattern(text)) +
            "$")
        << index;
  }
}

TEST_F(ArtLoadingDeathTest, AFailedColourKeyIsReportedAsTheGroupSays) {
  // Keys in load order: resources, build grids, player start, rhombus.
  const std::string report = " Err. (hex): 00008107xxxx";
  // The groups differ in what they write: two give the error code in hexadecimal, with the four
  // x's WriteHex32 leaves behind, and two a fixed text.
  const std::pair<uint32_t, std::string> cases[] = {
      {0, report}, {1, "Set Color Key Fail"}, {2, report}, {3, "err set colorkey romb"}};
  // The code is spelled out in the expected report, so a changed constant should fail here first.
  ASSERT_EQ(kSurfaceErrorInjected, 0x8107u);
  for (const auto& [index, text] : cases) {
    FailSurfaceCall(SurfaceCall::ColorKey, index);
    const DisplayFailure failure = LoadingFailure();
    EXPECT_EQ(failure.step, DisplayStep::ColorKey) << index;
    EXPECT_EQ(failure.surfaceCode, kSurfaceErrorInjected) << index;
    // No box is shown for a colour key, so the text must be the last thing in the debug output.
    EXPECT_EQ(failure.failBoxText, "") << index;
    EXPECT_EXIT(
        {
          ShowFailuresOnStandardError();
          FailSurfaceCall(SurfaceCall::ColorKey, index);
          LoadArtworkOrEnd();
        },
        ::testing::ExitedWithCode(1), LiteralPattern(text) + "$")
        << index;
  }
}

TEST_F(ArtLoadingDeathTest, AFailedSurfaceEndsWithTheCreationTexts) {
  // Creations count from 0, so 1 is the tile surface. The expected text gives the code in decimal:
  // 33031 is 0x8107.
  FailSurfaceCall(SurfaceCall::Create, 1);
  const DisplayFailure failure = LoadingFailure();
  EXPECT_EQ(failure.step, DisplayStep::CreateSurface);
  EXPECT_EQ(failure.surfaceCode, kSurfaceErrorInjected);
  EXPECT_EXIT(
      {
        ShowFailuresOnStandardError();
        FailSurfaceCall(SurfaceCall::Create, 1);  // the resource surface succeeds
        LoadArtworkOrEnd();
      },
      ::testing::ExitedWithCode(1),
      LiteralPattern("\r\nCreate Tiles Load SurfaceValue:33031\r\nFail Create Surface") + "$");
}

}  // namespace
}  // namespace tesk
