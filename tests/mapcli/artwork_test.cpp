// tesk-map render with damaged artwork: a copy of the program beside a copy
// of the generated asset tree, one bitmap of it damaged. The run names the
// file and why in its own words, writes no picture and exits with 3, not
// with the 1 of an output that could not be written.
#include <QCoreApplication>
#include <QImage>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "mapcli/mapcli_fixture.h"
#include "render/asset_table.h"

namespace tesk {
namespace {
namespace fs = std::filesystem;

constexpr int kArtwork = 3;

class ArtworkTest : public MapCliTest {
 protected:
  void SetUp() override {
    MapCliTest::SetUp();
    const fs::path built = fs::path(QCoreApplication::applicationDirPath().toStdString());
    install = folder / "install";
    fs::create_directories(install / "bin");
    fs::copy_file(built / "tesk-map", install / "bin" / "tesk-map");
    for (const char* tree : {"BITMAPS", "tile", "sprites_565"}) {
      ASSERT_TRUE(fs::is_directory(built.parent_path() / tree)) << "no generated artwork";
      fs::copy(built.parent_path() / tree, install / tree, fs::copy_options::recursive);
    }
    install = fs::canonical(install);
    StartFromStartupMap();
    set = SaveSet("map");
  }
  ToolRun Render() const {
    return RunProgram(QString::fromStdString((install / "bin" / "tesk-map").string()),
                      {"render", QString::fromStdString(set), "-o", "out.png"});
  }
  // The asset table's path ("..\BITMAPS\...") in the copied tree.
  fs::path Installed(std::string_view asset) const {
    std::string relative(asset.substr(3));
    std::replace(relative.begin(), relative.end(), '\\', '/');
    return install / relative;
  }

  fs::path install;
  std::string set;
};

TEST_F(ArtworkTest, TheCopiedTreeRenders) {
  const ToolRun run = Render();
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(fs::exists(folder / "out.png"));
}

TEST_F(ArtworkTest, ADamagedBitmapIsNamedWithWhyAndExitsWithThree) {
  const std::string notWhole = "not a whole bitmap file (cut short, or another format)";
  const struct {
    const char* asset;
    std::function<void(const fs::path&)> damage;
    std::string why;
  } cases[] = {
      {"..\\BITMAPS\\res01\\res010003.bmp", [](const fs::path& f) { fs::remove(f); },
       "missing or not readable"},
      // The editor's box shows a fixed text for this one; tesk-map names it.
      {kPlayerStartFile, [](const fs::path& f) { fs::remove(f); }, "missing or not readable"},
      {"..\\tile\\rock02_yy\\main\\tile_0003_0004.bmp",
       [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }, notWhole},
      {"..\\BITMAPS\\isometric\\romb_green.bmp",
       [](const fs::path& f) {
         QImage image(32, 32, QImage::Format_RGB32);
         image.fill(0x336699);
         ASSERT_TRUE(image.save(QString::fromStdString(f.string()), "PNG"));
       },
       notWhole},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asset);
    const fs::path file = Installed(c.asset);
    ASSERT_TRUE(fs::is_regular_file(file));
    std::ifstream in(file, std::ios::binary);
    const std::string intact{std::istreambuf_iterator<char>(in), {}};
    in.close();
    c.damage(file);
    const ToolRun run = Render();
    EXPECT_EQ(run.exitCode, kArtwork);
    const std::string line =
        "tesk-map: the artwork does not load: " + file.string() + ": " + c.why + "\n";
    EXPECT_NE(run.err.find(line), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(folder / "out.png"));
    std::ofstream(file, std::ios::binary | std::ios::trunc) << intact;
  }
}

TEST_F(ArtworkTest, AMissingAssetTreeExitsWithThree) {
  fs::remove_all(install / "BITMAPS");
  const ToolRun run = Render();
  EXPECT_EQ(run.exitCode, kArtwork);
  EXPECT_NE(run.err.find("the artwork is missing: neither " + install.string() + " nor " +
                         (install / "share" / "tesk-mapedit").string() + " holds a BITMAPS folder"),
            std::string::npos)
      << run.err;
}

// As installed: the program in <prefix>/bin, the artwork in
// <prefix>/share/tesk-mapedit, the map and the picture in another folder.
TEST_F(ArtworkTest, TheInstalledLayoutRendersFromAnyFolder) {
  const fs::path data = install / "share" / "tesk-mapedit";
  fs::create_directories(data);
  for (const char* tree : {"BITMAPS", "tile", "sprites_565"})
    fs::rename(install / tree, data / tree);
  const ToolRun run = Render();
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(fs::exists(folder / "out.png"));
}

}  // namespace
}  // namespace tesk
