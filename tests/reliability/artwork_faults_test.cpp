// Start-up with damaged artwork: a bitmap that is missing, cut short or not
// a bitmap at all ends the start-up with its message box and exit code 1,
// never a crash and never a start with a half-read image. The artwork is
// the generated tree of the build, copied so that one file can be damaged.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/shell_state.h"
#include "app/start_editor.h"
#include "app/startup_state.h"
#include "platform/debug_output.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "render/asset_table.h"
#include "render/rle_sprite.h"
#include "render/surface_set.h"
#include "support/fixture_files.h"

namespace tesk {
namespace {
namespace fs = std::filesystem;

// One bitmap of every group loader, as the editor spells its path.
const char* const kOnePerGroup[] = {
    "..\\BITMAPS\\res01\\res010003.bmp",
    kTile005File,
    "..\\tile\\rock02_yy\\main\\tile_0003_0004.bmp",
    "..\\tile\\rock02_bb\\ud\\tile_0003_0002.bmp",
    "..\\BITMAPS\\build_grids\\grid_verde32.bmp",
    kPlayerStartFile,
    "..\\BITMAPS\\isometric\\romb_green.bmp",
};

constexpr const char* kRootVariable = "TESK_ART_FAULTS_ROOT";

class ArtworkFaultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    previous = fs::current_path();
    // The artwork lies beside the build's bin/, where this program is. A
    // death test's child runs this again: it makes its own copy inside the
    // parent's folder, which the parent removes.
    const fs::path built = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    const char* parentRoot = std::getenv(kRootVariable);
    root = parentRoot != nullptr
               ? fs::path(parentRoot) / ("child_" + std::to_string(::getpid()))
               : fs::temp_directory_path() /
                     ("tesk_art_faults_" +
                      std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                      "_" + std::to_string(::getpid()));
    if (parentRoot == nullptr) ::setenv(kRootVariable, root.c_str(), 1);
    fs::remove_all(root);
    fs::create_directories(root / "bin");
    for (const char* tree : {"BITMAPS", "tile", "sprites_565"}) {
      ASSERT_TRUE(fs::is_directory(built / tree)) << "no generated artwork in " << built;
      fs::copy(built / tree, root / tree, fs::copy_options::recursive);
    }
    fs::current_path(root / "bin");
    ResetEditorToStartupState();
  }
  void TearDown() override {
    ::unsetenv(kRootVariable);
    fs::current_path(previous);
    fs::remove_all(root);
    ResetEditorToStartupState();
    SetMessageBoxHandler({});
    SetDebugSink({});
  }

  // The editor's start-up up to its loop, with its message boxes on
  // standard error where the test sees them.
  static void StartUp() {
    StartWindowSystem();  // installs the real message box: replaced here
    SetMessageBoxHandler(ShowBoxOnStandardError);
    SetDebugSink([](std::string_view) {});
    PrepareEditor();
  }

  // Damages each bitmap of kOnePerGroup in turn and expects the start-up to
  // end with that file's message box and exit code 1.
  void ExpectEveryGroupToStop(const std::function<void(const fs::path&)>& damage) {
    for (const char* asset : kOnePerGroup) {
      const fs::path file = ResolvePath(asset);
      ASSERT_TRUE(fs::is_regular_file(file)) << asset;
      const std::string intact = FileContents(file);
      damage(file);
      const std::string box = asset == std::string_view(kPlayerStartFile)
                                  ? "Error Loading Bitmap Image"
                                  : std::string(asset);
      EXPECT_EXIT(StartUp(), ::testing::ExitedWithCode(1),
                  LiteralPattern("BOX<Message from Fail:|" + box + ">") + "$")
          << asset;
      fs::remove(file);
      std::ofstream(file, std::ios::binary) << intact;
    }
  }

  static void CutTo(const fs::path& path, uintmax_t size) { fs::resize_file(path, size); }

  fs::path root, previous;
};

TEST_F(ArtworkFaultsTest, TheIntactTreeStartsUp) {
  StartUp();
  ASSERT_TRUE(Surfaces.RhombusSurface);
  for (const auto& sprite : Sprites.slot) EXPECT_NE(sprite, nullptr);
  DestroyWindow(Shell.MainWindow);
  DispatchPendingMessages();
}

TEST_F(ArtworkFaultsTest, AMissingBitmapStopsTheStartUp) {
  ExpectEveryGroupToStop([](const fs::path& file) { fs::remove(file); });
}

TEST_F(ArtworkFaultsTest, ABitmapCutInItsHeadersStopsTheStartUp) {
  ExpectEveryGroupToStop([](const fs::path& file) { CutTo(file, 10); });
  ExpectEveryGroupToStop([](const fs::path& file) { CutTo(file, 30); });
}

TEST_F(ArtworkFaultsTest, ABitmapCutInItsPixelsStopsTheStartUp) {
  ExpectEveryGroupToStop([](const fs::path& file) { CutTo(file, fs::file_size(file) / 2); });
  ExpectEveryGroupToStop([](const fs::path& file) { CutTo(file, fs::file_size(file) - 1); });
}

TEST_F(ArtworkFaultsTest, AFileThatIsNoBitmapStopsTheStartUp) {
  // An image of another format under the bitmap's name, and plain text.
  ExpectEveryGroupToStop([](const fs::path& file) {
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(0x336699);
    ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "PNG"));
  });
  ExpectEveryGroupToStop([](const fs::path& file) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "not a bitmap\n";
  });
}

TEST_F(ArtworkFaultsTest, AFifoOrAFolderInPlaceOfABitmapStopsTheStartUpAtOnce) {
  // Opening a FIFO that nobody writes to would wait for ever.
  ExpectEveryGroupToStop([](const fs::path& file) {
    fs::remove(file);
    ASSERT_EQ(::mkfifo(file.c_str(), 0666), 0);
  });
  ExpectEveryGroupToStop([](const fs::path& file) {
    fs::remove(file);
    fs::create_directory(file);
  });
}

TEST_F(ArtworkFaultsTest, AFifoInPlaceOfASpriteLeavesItsSlotEmptyAndTheStartUpGoesOn) {
  const fs::path sprite = ResolvePath(kSpriteFiles[Ramp01Sprite]);
  ASSERT_TRUE(fs::is_regular_file(sprite));
  fs::remove(sprite);
  ASSERT_EQ(::mkfifo(sprite.c_str(), 0666), 0);
  StartUp();
  ASSERT_TRUE(Surfaces.RhombusSurface);
  for (size_t slot = 0; slot < Sprites.slot.size(); ++slot) {
    EXPECT_EQ(Sprites.slot[slot] == nullptr, slot == Ramp01Sprite) << slot;
  }
  DestroyWindow(Shell.MainWindow);
  DispatchPendingMessages();
}

}  // namespace
}  // namespace tesk
