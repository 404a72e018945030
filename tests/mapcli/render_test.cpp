// tesk-map render: its pictures against the editor's own frames, drawn in
// this process from the same set and the same generated artwork.
#include <QCoreApplication>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/editor_state.h"
#include "core/map_data.h"
#include "document/map_file_report.h"
#include "document/new_map.h"
#include "document/open_save.h"
#include "mapcli/mapcli_fixture.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "platform/toolkit.h"
#include "render/art_loading.h"
#include "render/rle_sprite.h"
#include "render/surface_set.h"
#include "terrain/object_drawing.h"
#include "terrain/radar.h"
#include "terrain/terrain_editing.h"
#include "terrain/terrain_image.h"

namespace tesk {
namespace {

constexpr uint32_t kWidth = 62, kHeight = 46;  // 2.5 views across, 2.4 down
// The base altitude of the maps built here: New Map leaves the editor
// raising hills from it.
constexpr uint32_t kGroundAltitude = 64;

// The objects a picture must show across the seams between the program's
// views (every 25 columns and 19 rows) and at the map's edges.
void PlaceSeamObjects(MapData& map) {
  PlaceDoad(map, 1, 32 * 24, 32 * 10);  // its sprite crosses column 25
  PlaceDoad(map, 5, 32 * 40, 32 * 19);  // anchored on row 19
  PlaceDoad(map, 3, 32 * 23, 32 * 17);  // a ramp over both seams
  PlaceDoad(map, 4, 32 * 60, 32 * 44);  // at the bottom-right corner
  PlaceDoad(map, 1, 32 * 30, 32 * 0);   // sprite above the map
  for (const auto& [c, r] : {std::pair{24, 18}, {25, 19}, {0, 0}, {61, 45}, {49, 37}, {10, 30}}) {
    PlaceResource(map, 32 * c + 16, 32 * r + 16, 2500, 2500);
  }
}

// A 62 x 46 map with single and joined hills on both sides of the seams.
void BuildHillyMap(MapCliTest& test) {
  test.StartFromStartupMap();
  MapData& map = test.map;
  StartNewMap(map, kWidth, kHeight, kGroundAltitude);
  const IsoCellRef hills[] = {{1, 4}, {5, 4}, {6, 4}, {5, 17}, {6, 18}, {10, 30}, {12, 36}};
  for (const IsoCellRef& hill : hills) {
    ASSERT_TRUE(RaiseHillAt(map, hill, kGroundAltitude, kStartupTool.CurrentTileset))
        << hill.column << "," << hill.row;
  }
  ComposeTerrain(map);
}

class RenderTest : public MapCliTest {
 protected:
  // The editor as it stands after start-up with its artwork and an Open of
  // the set: the state its frames are drawn from, with the set's map in map.
  void OpenInEditor(const std::string& path) {
    const DisplayStatus failed = InitDisplayWithArtwork(&DecodeBitmap);
    ASSERT_FALSE(failed) << failed->file;
    AllocateRadarImages();
    StartFromStartupMap();
    const MapSetReport report = OpenMapSet(map, path, kStartupTool.CurrentAltitude);
    EXPECT_EQ(MapSetReportMessage(report), "") << "the editor's Open reported it";
    DrawTerrainView(map);
    BuildRadarImage(map);
  }

  // The frame the editor draws at this origin: the terrain view, then the
  // resource fields and doads, and the start marker of the current player.
  void DrawEditorFrame(ViewOriginPoint origin, bool objects) const {
    View.ViewOrigin = origin;
    DrawTerrainView(map);
    CopyTerrainToFrame(*Surfaces.TerrainBackSurface, *Surfaces.SystemBackSurface);
    if (!objects) return;
    DrawResourceFieldsTo(map, *Surfaces.SystemBackSurface, EditorView());
    DrawDoadsTo(map, *Surfaces.SystemBackSurface, EditorView());
    DrawStartMarker(map, *Surfaces.SystemBackSurface);
  }
  // Frame pixel at map pixel (x, y) of the frame drawn at origin.
  static uint16_t FramePixel(ViewOriginPoint origin, int32_t x, int32_t y) {
    const Surface& frame = *Surfaces.SystemBackSurface;
    const int32_t fx = x - 32 * static_cast<int32_t>(origin.column) + kGuardBand;
    const int32_t fy = y - 32 * static_cast<int32_t>(origin.row) + kGuardBand;
    return frame.memory[static_cast<size_t>(fy) * static_cast<size_t>(frame.pitch / 2) +
                        static_cast<size_t>(fx)];
  }

  // Compares the picture with the editor's visible area at the origin, where
  // that area shows the map and every object whole; names the first
  // difference. The editor leaves out a doad whose anchor is not near the
  // view as though it were centred in its drawing size, so near the view's
  // left and top edges (a ramp reaches 160 pixels right of and 128 below its
  // anchor, and counts as near from 80 and 64) and its bottom edge (a tree's
  // crown, 105 pixels above its anchor, from 64) a frame can miss part of a
  // doad that reaches into it. The comparison keeps 5 squares from the left
  // and top edges and 2 from the bottom; at the map's own left and top edges
  // nothing is missed.
  static ::testing::AssertionResult SameAsFrame(const QImage& picture, ViewOriginPoint origin,
                                                bool objects = true) {
    const int32_t left = 32 * static_cast<int32_t>(origin.column);
    const int32_t top = 32 * static_cast<int32_t>(origin.row);
    const int32_t fromX = left + (objects && left > 0 ? 5 * 32 : 0);
    const int32_t fromY = top + (objects && top > 0 ? 5 * 32 : 0);
    const int32_t toY = top + kViewHeight - (objects ? 2 * 32 : 0);
    int differing = 0;
    std::string first;
    for (int32_t y = fromY; y < std::min(toY, picture.height()); ++y) {
      const auto* row = reinterpret_cast<const uint16_t*>(picture.constScanLine(y));
      for (int32_t x = fromX; x < std::min(left + kViewWidth, picture.width()); ++x) {
        if (row[x] == FramePixel(origin, x, y)) continue;
        if (differing++ == 0) {
          first = "map pixel " + std::to_string(x) + "," + std::to_string(y) + ": " +
                  std::to_string(row[x]) + " not " + std::to_string(FramePixel(origin, x, y));
        }
      }
    }
    if (differing == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << differing << " pixels differ from the frame at origin " << origin.column << ","
           << origin.row << ", first at " << first;
  }

  // Origins off the program's own grid of views as well as on it, up to the
  // last one the map allows.
  static std::vector<ViewOriginPoint> Origins() {
    std::vector<ViewOriginPoint> origins;
    for (uint32_t row : {0u, 9u, 19u, kHeight - 19}) {
      for (uint32_t column : {0u, 12u, 25u, kWidth - 25}) origins.push_back({column, row});
    }
    return origins;
  }
};

TEST_F(RenderTest, ThePictureIsTheEditorsFrameAtEveryOrigin) {
  BuildHillyMap(*this);
  PlaceSeamObjects(map);
  const std::string set = SaveSet("hills");
  const ToolRun run = Run({"render", "hills.isotiles", "-o", "hills.png"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(run.err.empty()) << run.err;  // no progress line when not on a terminal
  const QImage picture = ReadPicture("hills.png");
  ASSERT_EQ(picture.width(), 32 * static_cast<int>(kWidth));
  ASSERT_EQ(picture.height(), 32 * static_cast<int>(kHeight));

  OpenInEditor(set);
  Tool.CurrentPlayer = 0;  // the editor's frame then draws no start marker
  for (const ViewOriginPoint origin : Origins()) {
    DrawEditorFrame(origin, true);
    EXPECT_TRUE(SameAsFrame(picture, origin));
  }
}

TEST_F(RenderTest, WithoutObjectsThePictureIsTheTerrainView) {
  BuildHillyMap(*this);
  PlaceSeamObjects(map);
  map.starts.PlayerStartTable[0] = PlayerStart{32 * 5 + 16, 32 * 5 + 16, 25000};
  const std::string set = SaveSet("bare");
  const ToolRun run = Run({"render", "bare.players", "--no-objects", "-o", "bare.png"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const QImage picture = ReadPicture("bare.png");
  OpenInEditor(set);
  for (const ViewOriginPoint origin : Origins()) {
    DrawEditorFrame(origin, false);
    EXPECT_TRUE(SameAsFrame(picture, origin, false));
  }
}

// Whether an 8-bit colour is of the player's colour word.
bool OfPlayersColour(int player, int r, int g, int b) {
  switch (player) {
    case 1:  // Yellow
      return r > 2 * b && g > 2 * b && std::abs(r - g) < 64;
    case 2:  // Blue
      return b > 2 * r && b > g;
    case 3:  // Red
      return r > 3 * g && r > 3 * b;
    case 4:  // White
      return std::max({r, g, b}) - std::min({r, g, b}) < 16;
    case 5:  // Orange: green about half of red
      return 4 * g < 3 * r && 3 * g > r && g > 2 * b;
    case 6:  // Cyan
      return g > 3 * r && b > 3 * r;
    case 7:  // Green
      return g > 3 * r && g > 3 * b;
    default:  // Magenta
      return r > 3 * g && b > 3 * g;
  }
}

// All eight start positions, each drawn where the editor draws that
// player's marker, with its shape, in the player's colour.
TEST_F(RenderTest, TheStartMarkersOfAllEightPlayersInTheirColours) {
  BuildHillyMap(*this);
  const int starts[8][2] = {{3, 3},  {10, 3},  {17, 3},  {24, 18},
                            {3, 40}, {40, 10}, {50, 30}, {58, 42}};
  for (int p = 0; p < 8; ++p) {
    map.starts.PlayerStartTable[static_cast<size_t>(p)] =
        PlayerStart{32 * starts[p][0] + 16, 32 * starts[p][1] + 16, 25000};
  }
  const std::string set = SaveSet("starts");
  const ToolRun run = Run({"render", "starts.isotiles", "-o", "starts.png"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const QImage picture = ReadPicture("starts.png");

  OpenInEditor(set);
  Surface& marker = *Surfaces.PlayerStartLargeSurface;
  auto markerPixel = [&marker](int32_t x, int32_t y) {
    return marker.memory[static_cast<size_t>(y) * static_cast<size_t>(marker.pitch / 2) +
                         static_cast<size_t>(x)];
  };
  for (int player = 1; player <= 8; ++player) {
    SCOPED_TRACE(player);
    const int32_t left = 32 * starts[player - 1][0] + 16 - 80;
    const int32_t top = 32 * starts[player - 1][1] + 16 - 80;
    // A view that holds the whole marker, as far as the map allows.
    const ViewOriginPoint origin{
        static_cast<uint32_t>(std::clamp(left / 32 - 1, 0, static_cast<int>(kWidth) - 25)),
        static_cast<uint32_t>(std::clamp(top / 32 - 1, 0, static_cast<int>(kHeight) - 19))};
    Tool.CurrentPlayer = 0;
    DrawEditorFrame(origin, true);
    int coloured = 0, wrong = 0;
    for (int32_t dy = 0; dy < 160; ++dy) {
      for (int32_t dx = 0; dx < 160; ++dx) {
        const int32_t x = left + dx, y = top + dy;
        if (x < 0 || y < 0 || x >= picture.width() || y >= picture.height()) continue;
        const uint16_t got = reinterpret_cast<const uint16_t*>(picture.constScanLine(y))[x];
        // The marker is copied in pixel pairs; a pair of two black pixels is
        // left out, a pair with one is drawn whole.
        const int32_t pair = dx & ~1;
        const bool drawn = markerPixel(pair, dy) != 0 || markerPixel(pair + 1, dy) != 0;
        if (!drawn) {
          wrong += got != FramePixel(origin, x, y);
        } else if (markerPixel(dx, dy) == 0) {
          wrong += got != 0;
        } else {
          ++coloured;
          wrong +=
              !OfPlayersColour(player, (got >> 11) << 3, ((got >> 5) & 63) << 2, (got & 31) << 3);
        }
      }
    }
    EXPECT_GT(coloured, 500);
    EXPECT_EQ(wrong, 0);
  }
}

TEST_F(RenderTest, TheRadarPictureIsTheRadarOfTheWholeMap) {
  BuildHillyMap(*this);
  PlaceSeamObjects(map);
  map.starts.PlayerStartTable[2] = PlayerStart{32 * 30 + 16, 32 * 20 + 16, 25000};
  map.starts.PlayerStartTable[6] = PlayerStart{32 * 5 + 16, 32 * 40 + 16, 25000};
  const std::string set = SaveSet("radar");
  const ToolRun withDots = Run({"render", "radar.isotiles", "--radar"});
  ASSERT_EQ(withDots.exitCode, 0) << withDots.err;
  const ToolRun bare = Run({"render", "radar.isotiles", "--radar", "--no-objects", "-o", "b.png"});
  ASSERT_EQ(bare.exitCode, 0) << bare.err;
  const QImage dots = ReadPicture("radar.radar.png");
  const QImage base = ReadPicture("b.png");
  ASSERT_EQ(dots.size(), QSize(kWidth, kHeight));
  ASSERT_EQ(base.size(), QSize(kWidth, kHeight));

  OpenInEditor(set);
  // Dots: 2 x 2 at a field's or a start's square, one pixel in the last
  // column or row; the start dots of both players.
  auto dotAt = [](int x, int y) -> int {
    for (const auto& [c, r] : {std::pair{24, 18}, {25, 19}, {0, 0}, {61, 45}, {49, 37}, {10, 30}}) {
      if ((x == c || (x == c + 1 && c < 61)) && (y == r || (y == r + 1 && r < 45))) return 1;
    }
    for (const auto& [c, r] : {std::pair{30, 20}, {5, 40}}) {
      if ((x == c || x == c + 1) && (y == r || y == r + 1)) return 2;
    }
    return 0;
  };
  for (int y = 0; y < static_cast<int>(kHeight); ++y) {
    for (int x = 0; x < static_cast<int>(kWidth); ++x) {
      const uint16_t terrain = RadarImages.RadarBaseImage[y * kRadarSide + x];
      const uint16_t radar = reinterpret_cast<const uint16_t*>(dots.constScanLine(y))[x];
      EXPECT_EQ(reinterpret_cast<const uint16_t*>(base.constScanLine(y))[x], terrain)
          << x << "," << y;
      const int dot = dotAt(x, y);
      EXPECT_EQ(radar, dot == 2   ? kRadarStartColour
                       : dot == 1 ? kRadarResourceColour
                                  : terrain)
          << x << "," << y;
    }
  }
}

TEST_F(RenderTest, ScaledPicturesAndTheDefaultOutputName) {
  BuildHillyMap(*this);
  PlaceSeamObjects(map);
  SaveSet("scaled");
  ASSERT_EQ(Run({"render", "scaled.doads", "-o", "full.png"}).exitCode, 0);
  const ToolRun larger = Run({"render", "scaled.doads", "--scale", "2"});
  ASSERT_EQ(larger.exitCode, 0) << larger.err;
  const ToolRun preview = Run({"render", "scaled.isotiles", "--scale", "0.25", "-o", "small.png"});
  ASSERT_EQ(preview.exitCode, 0) << preview.err;
  const QImage full = ReadPicture("full.png");
  const QImage doubled = ReadPicture("scaled.png");  // the set's base name in the working folder
  const QImage small = ReadPicture("small.png");
  ASSERT_EQ(doubled.size(), full.size() * 2);
  EXPECT_EQ(small.size(), QSize(8 * kWidth, 8 * kHeight));
  int differing = 0;
  for (int y = 0; y < full.height(); ++y) {
    for (int x = 0; x < full.width(); ++x) {
      const uint16_t want = reinterpret_cast<const uint16_t*>(full.constScanLine(y))[x];
      for (int d : {0, 1}) {
        differing +=
            reinterpret_cast<const uint16_t*>(doubled.constScanLine(2 * y + d))[2 * x + d] != want;
      }
    }
  }
  EXPECT_EQ(differing, 0);
}

// --fit PX scales the larger side to PX pixels, as --scale would with that
// ratio; the thumbnailer of the desktop (build/desktop/*.thumbnailer) runs
// exactly that command line with a file manager's %s, %o and %i.
TEST_F(RenderTest, FittedPicturesAndTheThumbnailersCommandLine) {
  BuildHillyMap(*this);
  SaveSet("fitted");
  ASSERT_EQ(Run({"render", "fitted.isotiles", "-o", "full.png"}).exitCode, 0);
  const ToolRun fitted = Run({"render", "fitted.isotiles", "--fit", "256", "-o", "fit.png"});
  ASSERT_EQ(fitted.exitCode, 0) << fitted.err;
  const QImage whole = ReadPicture("full.png");
  const QSize size(256, static_cast<int>(std::round(256.0 * kHeight / kWidth)));
  const QImage picture = ReadPicture("fit.png");
  ASSERT_EQ(picture.size(), size);
  const QImage want = whole.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                          .convertToFormat(QImage::Format_RGB16);
  EXPECT_EQ(picture, want);
  for (const QStringList& wrong : {QStringList{"--fit", "0"}, QStringList{"--fit", "big"},
                                   QStringList{"--fit", "64", "--scale", "0.5"}}) {
    EXPECT_EQ(Run(QStringList{"render", "fitted.isotiles"} + wrong).exitCode, 64)
        << wrong.join(' ').toStdString();
  }

  namespace fs = std::filesystem;
  const fs::path desktop =
      fs::path(QCoreApplication::applicationDirPath().toStdString()) / ".." / "desktop";
  std::string exec;
  for (const auto& entry : fs::directory_iterator(desktop)) {
    if (entry.path().extension() != ".thumbnailer") continue;
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) {
      if (line.starts_with("Exec=")) exec = line.substr(5);
    }
  }
  ASSERT_EQ(exec, "tesk-map render --fit %s -o %o %i");
  QStringList command = QString::fromStdString(exec).split(' ');
  command.removeFirst();  // the program, run here from the build tree
  command.replaceInStrings("%s", "128");
  command.replaceInStrings("%o", Path("thumbnail.png").c_str());
  command.replaceInStrings("%i", Path("fitted.isotiles").c_str());
  const ToolRun thumbnail = Run(command);
  ASSERT_EQ(thumbnail.exitCode, 0) << thumbnail.err;
  EXPECT_EQ(ReadPicture("thumbnail.png").size(), QSize(128, 95));
}

// The scaled pictures, which the program draws, scales and writes a band at
// a time, are the full picture scaled whole by QImage::scaled in 565: nearest
// pixels when enlarged, averaged when reduced. The 62 x 46 map's picture has
// over 2^20 pixels, where Qt averages areas at every reduction (exact halves
// and quarters, other ratios, a side kept); the 20 x 20 map's is below it,
// where Qt paints reductions to half or more with bilinear filtering. The
// radar is scaled the same way.
TEST_F(RenderTest, ScaledPicturesAreThoseOfQImageScaled) {
  struct Case {
    uint32_t width, height;
    const char* scale;
    bool radar;
  };
  const Case cases[] = {{kWidth, kHeight, "0.25", false},
                        {kWidth, kHeight, "0.5", false},
                        {kWidth, kHeight, "0.3", false},
                        {kWidth, kHeight, "0.77", false},
                        {kWidth, kHeight, "0.9999", false},
                        {kWidth, kHeight, "0.125", false},
                        {kWidth, kHeight, "1.5", false},
                        {kWidth, kHeight, "3", false},
                        {20, 20, "0.77", false},
                        {20, 20, "0.25", false},
                        {kWidth, kHeight, "0.6", true},
                        {kWidth, kHeight, "2.5", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " at " + c.scale +
                 (c.radar ? " radar" : ""));
    StartFromStartupMap();
    StartNewMap(map, c.width, c.height, kGroundAltitude);
    ASSERT_TRUE(RaiseHillAt(map, {5, 4}, kGroundAltitude, kStartupTool.CurrentTileset));
    ComposeTerrain(map);
    PlaceDoad(map, 1, 32 * 4, 32 * 10);
    PlaceResource(map, 32 * 12 + 16, 32 * 15 + 16, 2500, 2500);
    SaveSet("sized");
    QStringList full{"render", "sized.isotiles", "-o", "full.png"};
    if (c.radar) full << "--radar";
    ASSERT_EQ(Run(full).exitCode, 0);
    const ToolRun scaled =
        Run(full.mid(0, 2) + QStringList{"-o", "scaled.png", "--scale", c.scale} +
            (c.radar ? QStringList{"--radar"} : QStringList{}));
    ASSERT_EQ(scaled.exitCode, 0) << scaled.err;
    const QImage whole = ReadPicture("full.png");
    const QImage picture = ReadPicture("scaled.png");
    const QSize size(static_cast<int>(std::round(whole.width() * std::stod(c.scale))),
                     static_cast<int>(std::round(whole.height() * std::stod(c.scale))));
    ASSERT_EQ(picture.size(), size);
    const QImage want = whole
                            .scaled(size, Qt::IgnoreAspectRatio,
                                    size.width() > whole.width() ? Qt::FastTransformation
                                                                 : Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_RGB16);
    int differing = 0;
    for (int y = 0; y < size.height(); ++y) {
      differing += std::memcmp(want.constScanLine(y), picture.constScanLine(y),
                               sizeof(uint16_t) * static_cast<size_t>(size.width())) != 0;
    }
    EXPECT_EQ(differing, 0) << "rows differ";
  }
}

TEST_F(RenderTest, AnOutputThatCannotBeWrittenOrAPictureTooLargeFails) {
  StartFromStartupMap();
  SaveSet("plain");
  const ToolRun noFolder = Run({"render", "plain.isotiles", "-o", "missing/plain.png"});
  EXPECT_EQ(noFolder.exitCode, 1);
  EXPECT_NE(noFolder.err.find(Path("missing/plain.png")), std::string::npos) << noFolder.err;
  const ToolRun huge = Run({"render", "plain.isotiles", "--scale", "3"});
  EXPECT_EQ(huge.exitCode, 64);
  EXPECT_NE(huge.err.find("each side must be 1 to 16384"), std::string::npos) << huge.err;
  EXPECT_FALSE(std::filesystem::exists(folder / "plain.png"));
}

}  // namespace
}  // namespace tesk
