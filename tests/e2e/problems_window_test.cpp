// View > Problems and View > Reachability in the running editor: the
// problems kept up to date as the map is edited, the status bar's count, a
// double click that scrolls to a problem's place, and the overlay, which
// leaves the frame as it was once it is off again.
#include "app/problems_window.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/map_analysis.h"
#include "analysis/map_names.h"
#include "app/document_map.h"
#include "app/frame_pipeline.h"
#include "app/resources.h"
#include "app/view_scrolling.h"
#include "editor_window_fixture.h"
#include "objects/player_starts.h"
#include "render/surface_set.h"
#include "terrain/composition.h"
#include "terrain/terrain_image.h"

namespace tesk {
namespace {

class ProblemsWindowTest : public EditorWindowTest {
 protected:
  static QListWidget* List() { return Control<QListWidget>(ProblemsWindow(), kProblemsList); }
  static QStringList Lines() {
    QStringList lines;
    for (int i = 0; i < List()->count(); ++i) lines << List()->item(i)->text();
    return lines;
  }
  static QString Summary() { return Control<QLabel>(ProblemsWindow(), kProblemsSummary)->text(); }
  // Space until the mode comes.
  static void ModeTo(uint32_t mode) {
    while (Tool.EditMode != mode) TapKey(Qt::Key_Space);
  }
  static void RightClick(int x, int y) {
    Click(Qt::RightButton, x, y);
    Pass();
  }
  static std::vector<uint16_t> FramePixels() {
    const Surface& frame = *Surfaces.SystemBackSurface;
    return {frame.memory.begin(), frame.memory.end()};
  }
  static uint16_t FramePixel(int32_t x, int32_t y) {
    const LockedPixels frame = LockSurface(*Surfaces.SystemBackSurface);
    const uint16_t pixel = *PixelAt(frame, kGuardBand + x, kGuardBand + y);
    UnlockSurface(*Surfaces.SystemBackSurface);
    return pixel;
  }
  static QAction* MenuAction(const QString& text) {
    for (QAction* action : Widget(Shell.MainWindow)->findChild<QMenuBar*>()->actions()) {
      for (QAction* item : action->menu()->actions()) {
        if (item->text() == text) return item;
      }
    }
    return nullptr;
  }
};

TEST_F(ProblemsWindowTest, TheListFollowsTheEditsAndADoubleClickGoesToTheProblem) {
  EXPECT_EQ(StatusText(5), "3 problems");
  ChooseMenu(kMenuProblems);
  ASSERT_NE(ProblemsWindow(), 0u);
  EXPECT_EQ(Summary(), "3 problems");
  // The texts of tesk-map check, in its order.
  EXPECT_EQ(Lines(), QStringList({
                         "resources: no resource field: each valid map must have at least 1 "
                         "resource.",
                         "doads: no doad: each valid map must have at least 1 doad.",
                         "start-points: no start position: each valid map must have at least 1 "
                         "start point.",
                     }));

  ModeTo(kDoadsMode);
  RightClick(100, 100);
  EXPECT_EQ(StatusText(5), "2 problems");
  EXPECT_EQ(Lines().size(), 2);
  ModeTo(kResourceMode);
  RightClick(700, 500);
  EXPECT_EQ(StatusText(5), "1 problem");
  EXPECT_EQ(Summary(), "1 problem");

  // Player 1's start on tile (112, 109), in a view scrolled there: the map
  // is valid; a field beside it spoils its site.
  MoveViewOrigin(100, 100);
  Pass();
  ModeTo(kPlayersMode);
  RightClick(12 * 32 + 16, 9 * 32 + 16);
  ASSERT_TRUE(PlayerStarts.PlayerStartTable[0].IsSet());
  EXPECT_EQ(StatusText(5), "Valid map");
  EXPECT_EQ(Summary(), "Valid map");
  EXPECT_EQ(List()->count(), 0);
  ModeTo(kResourceMode);
  RightClick(13 * 32 + 16, 9 * 32 + 16);
  ASSERT_EQ(Lines().size(), 1);
  EXPECT_EQ(Lines()[0].toStdString(),
            "start-position: Player 01 - Yellow: the start at map pixel (3600, 3504), tile (112, "
            "109), fails the start site rules: a resource field on its 5 x 5 block.");

  MoveViewOrigin(0, 0);
  Tool.CurrentPlayer = 4;
  Pass();
  QListWidgetItem* item = List()->item(0);
  QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, List()->visualItemRect(item).center());
  QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, List()->visualItemRect(item).center());
  Pass();
  // The start's tile at the view's middle (column 12, row 9).
  EXPECT_EQ(View.ViewOrigin.column, 100u);
  EXPECT_EQ(View.ViewOrigin.row, 100u);
  EXPECT_EQ(Bar(Shell.HorizontalScrollBar)->value(), 100);
  EXPECT_EQ(Bar(Shell.VerticalScrollBar)->value(), 100);
  // The start's player becomes the current one, so its start is drawn, and
  // the start is selected.
  EXPECT_EQ(Tool.CurrentPlayer, 1u);
  EXPECT_EQ(Tool.EditMode, kSelectMode);
  EXPECT_EQ(StatusText(5), "Selected: Player 01 - Yellow's start at tile (112, 109)");

  // Closed and opened again, it shows the map as it is.
  Widget(ProblemsWindow())->close();
  Pass();
  EXPECT_EQ(ProblemsWindow(), 0u);
  ModeTo(kResourceMode);
  TapKey(Qt::Key_Backspace);
  EXPECT_EQ(StatusText(5), "Valid map");
  ChooseMenu(kMenuProblems);
  EXPECT_EQ(Summary(), "Valid map");
}

TEST_F(ProblemsWindowTest, TheFairnessFiguresFollowTheStartsAndTheTerrain) {
  const auto fairnessLines = [] {
    QStringList lines;
    const QListWidget* list = Control<QListWidget>(ProblemsWindow(), kProblemsFairness);
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    return lines;
  };
  const auto fairnessSummary = [] {
    return Control<QLabel>(ProblemsWindow(), kProblemsFairnessSummary)->text();
  };
  ChooseMenu(kMenuProblems);
  EXPECT_EQ(fairnessSummary(), "Fairness: the map has fewer than two starts");
  EXPECT_TRUE(fairnessLines().isEmpty());

  // Two starts on the flat start-up map, as far from its edges: fair.
  PlayerStarts.PlayerStartTable[0] = PlayerStart{12 * 32 + 16, 9 * 32 + 16, 25000};
  PlayerStarts.PlayerStartTable[1] = PlayerStart{(255 - 12) * 32 + 16, 9 * 32 + 16, 25000};
  TapKey(Qt::Key_Space);  // any key makes a pass with a frame
  EXPECT_EQ(fairnessSummary(), "Fairness (least to greatest across the players):");
  ASSERT_FALSE(fairnessLines().isEmpty());
  EXPECT_TRUE(fairnessLines()[0].startsWith("reachable squares: "))
      << fairnessLines()[0].toStdString();
  EXPECT_TRUE(fairnessLines()[0].endsWith("relative spread 0.0 %"))
      << fairnessLines()[0].toStdString();

  // Blocked squares walled around the first start (a change the validity
  // rules do not read): it reaches less, and the figures say so.
  PressKey(Qt::Key_W);
  for (int x = 10; x <= 14; ++x) {
    for (int y = 7; y <= 11; ++y) {
      if (x == 10 || x == 14 || y == 7 || y == 11) Click(Qt::LeftButton, x * 32 + 5, y * 32 + 5);
    }
  }
  Pass();
  ReleaseKey(Qt::Key_W);
  Pass();
  ASSERT_TRUE(ReadTile(DocumentMap, 10, 7).Blocked());
  MapAnalysis analysis;
  AnalyzeMap(DocumentMap, analysis);
  const std::vector<FairnessFigure> figures = FairnessOf(analysis);
  ASSERT_EQ(fairnessLines().size(), static_cast<qsizetype>(figures.size()));
  EXPECT_GT(figures[0].RelativeSpreadBasisPoints(), 0u);
  EXPECT_TRUE(fairnessLines()[0].startsWith(
      QString("reachable squares: %1 (Player 01 - Yellow)").arg(figures[0].least)))
      << fairnessLines()[0].toStdString();
  EXPECT_TRUE(fairnessLines()[0].endsWith(
      QString::fromStdString(BasisPointsText(figures[0].RelativeSpreadBasisPoints()))));
}

TEST_F(ProblemsWindowTest, ReachabilityScreensWhatTheCurrentPlayerReachesAndOffLeavesTheFrame) {
  // Player 1's start at tile (12, 9) of the start-up map, a blocked square
  // painted at (3, 3).
  PlayerStarts.PlayerStartTable[0] = PlayerStart{12 * 32 + 16, 9 * 32 + 16, 25000};
  PressKey(Qt::Key_W);
  Click(Qt::LeftButton, 3 * 32 + 5, 3 * 32 + 5);
  Pass();
  ReleaseKey(Qt::Key_W);
  Pass();
  ASSERT_TRUE(ReadTile(DocumentMap, 3, 3).Blocked());
  const std::vector<uint16_t> before = FramePixels();
  const uint16_t open = FramePixel(5 * 32, 5 * 32);
  const uint16_t openNext = FramePixel(5 * 32 + 1, 5 * 32);
  const uint16_t blocked = FramePixel(3 * 32, 3 * 32);

  QAction* item = MenuAction("&Reachability");
  ASSERT_NE(item, nullptr);
  EXPECT_FALSE(item->isChecked());
  ChooseMenu(kMenuReachability);
  EXPECT_TRUE(item->isChecked());
  Pass();
  EXPECT_NE(FramePixel(5 * 32, 5 * 32), open);          // a reached square is washed
  EXPECT_NE(FramePixel(5 * 32 + 1, 5 * 32), openNext);  // every pixel of it
  EXPECT_EQ(FramePixel(3 * 32, 3 * 32), blocked);       // not reached
  EXPECT_NE(FramePixels(), before);

  ChooseMenu(kMenuReachability);
  EXPECT_FALSE(item->isChecked());
  Pass();
  EXPECT_EQ(FramePixels(), before);
}

// The WCAG contrast of the mean colours, as shown, of the squares of a
// reached stretch of flat ground and of the same squares without the wash.
TEST_F(ProblemsWindowTest, EveryPlayersReachabilityReadsOnBothGrounds) {
  const auto meanLuminance = [](const std::vector<QRgb>& pixels) {
    double r = 0, g = 0, b = 0;
    for (const QRgb pixel : pixels) r += qRed(pixel), g += qGreen(pixel), b += qBlue(pixel);
    const auto linear = [&](double sum) {
      const double c = sum / static_cast<double>(pixels.size()) / 255.0;
      return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
  };
  // Squares (1, 13) to (6, 17): away from the start's marker at (12, 9).
  const auto shownStretch = [] {
    std::vector<QRgb> pixels;
    for (int y = 13 * 32; y < 18 * 32; ++y) {
      for (int x = 32; x < 7 * 32; ++x) pixels.push_back(Shown(FramePixel(x, y)));
    }
    return pixels;
  };
  PlayerStarts.PlayerStartTable[0] = PlayerStart{12 * 32 + 16, 9 * 32 + 16, 25000};
  for (const uint32_t ground : {0u, 1u}) {
    std::fill_n(Grids.TerrainGrid.begin(), IsoCellsInUse(DocumentMap),
                MapCell::Make(0, 64, ground, 1 - ground));
    ComposeTerrain(DocumentMap);
    DrawTerrainView(DocumentMap);
    for (int player = 1; player <= kPlayerCount; ++player) {
      PlayerStarts.PlayerStartTable = {};
      PlayerStarts.PlayerStartTable[static_cast<size_t>(player - 1)] =
          PlayerStart{12 * 32 + 16, 9 * 32 + 16, 25000};
      Tool.CurrentPlayer = static_cast<uint32_t>(player);
      // Frames drawn now: nothing the loop sees asks for one.
      RunFrame();
      const double plain = meanLuminance(shownStretch());
      ChooseMenu(kMenuReachability);
      RunFrame();
      const double washed = meanLuminance(shownStretch());
      ChooseMenu(kMenuReachability);
      const double ratio = (std::max(plain, washed) + 0.05) / (std::min(plain, washed) + 0.05);
      EXPECT_GE(ratio, 3.0) << PlayerName(player) << " on ground " << ground << ": " << plain
                            << " and washed " << washed;
    }
  }
}

}  // namespace
}  // namespace tesk
