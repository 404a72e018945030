// The overlays at 1:1, 1:2 and 1:4: the mirror's line, the hill cursor, a
// selected object's outline, a selection's and a floating copy's outlines
// and the reachability wash with its path's dots each cover, at every
// scale, the same squares as at 1:1, and their lines stay connected (no
// more pieces than at 1:1).
#include <QPoint>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "app/document_map.h"
#include "app/edit_settings.h"
#include "app/frame_pipeline.h"
#include "app/object_selection.h"
#include "app/region_editing.h"
#include "app/resources.h"
#include "app/view_scrolling.h"
#include "editor_window_fixture.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "render/surface_set.h"

namespace tesk {
namespace {

constexpr int kShownWidth = 800, kShownHeight = 576;  // whole squares at 1:1

class OverlayScalesTest : public EditorWindowTest {
 protected:
  struct Overlay {
    const char* name;
    std::function<void(uint32_t scale)> show;
    std::function<void()> hide;
  };
  // The shown pixels an overlay changes, at the scale, with the view at
  // (120, 0), in the part of the window that shows the 1:1 view's squares.
  static std::vector<uint8_t> Mask(const Overlay& overlay, uint32_t scale) {
    const auto frame = [] {
      const Surface& surface = *Surfaces.SystemBackSurface;
      return std::vector<uint16_t>(surface.memory.begin(), surface.memory.end());
    };
    MoveViewOrigin(120, 0);
    Pass();
    // Frames drawn now: not every change below asks the loop for one.
    RunFrame();
    const std::vector<uint16_t> without = frame();
    overlay.show(scale);
    Pass();
    RunFrame();
    const std::vector<uint16_t> with = frame();
    overlay.hide();
    Pass();
    const Surface& surface = *Surfaces.SystemBackSurface;
    const auto width = static_cast<int>(kShownWidth / scale),
               height = static_cast<int>(kShownHeight / scale);
    std::vector<uint8_t> mask(static_cast<size_t>(width * height), 0);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const size_t at = static_cast<size_t>(y + kGuardBand) * (surface.pitch / 2) +
                          static_cast<size_t>(x + kGuardBand);
        mask[static_cast<size_t>(y * width + x)] = with[at] != without[at] ? 1 : 0;
      }
    }
    return mask;
  }
  static std::set<std::pair<int, int>> Squares(const std::vector<uint8_t>& mask, uint32_t scale) {
    const int width = kShownWidth / static_cast<int>(scale);
    std::set<std::pair<int, int>> squares;
    for (size_t i = 0; i < mask.size(); ++i) {
      if (mask[i] == 0) continue;
      const int x = static_cast<int>(i) % width, y = static_cast<int>(i) / width;
      squares.insert({x * static_cast<int>(scale) / 32, y * static_cast<int>(scale) / 32});
    }
    return squares;
  }
  // Pieces: 8-connected groups of changed pixels.
  static int Pieces(std::vector<uint8_t> mask, uint32_t scale) {
    const int width = kShownWidth / static_cast<int>(scale);
    const int height = static_cast<int>(mask.size()) / width;
    int pieces = 0;
    for (size_t start = 0; start < mask.size(); ++start) {
      if (mask[start] != 1) continue;
      ++pieces;
      std::vector<size_t> todo{start};
      mask[start] = 2;
      while (!todo.empty()) {
        const int x = static_cast<int>(todo.back()) % width,
                  y = static_cast<int>(todo.back()) / width;
        todo.pop_back();
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
            const auto at = static_cast<size_t>(ny * width + nx);
            if (mask[at] == 1) {
              mask[at] = 2;
              todo.push_back(at);
            }
          }
        }
      }
    }
    return pieces;
  }
  static void ToScale(uint32_t scale) {
    ChooseMenu(kMenuActualSize);
    for (uint32_t s = 1; s < scale; s *= 2) ChooseMenu(kMenuZoomOut);
    ASSERT_EQ(View.ViewScale, scale);
  }
};

TEST_F(OverlayScalesTest, EachOverlayCoversTheSameSquaresAndStaysConnectedAtEachScale) {
  PlaceDoad(DocumentMap, 1, 32 * 132, 32 * 10);
  // Two starts: the wash, and the dots of the path between them.
  PlayerStarts.PlayerStartTable[0] = PlayerStart{32 * 124 + 16, 32 * 4 + 16, 25000};
  PlayerStarts.PlayerStartTable[1] = PlayerStart{32 * 140 + 16, 32 * 14 + 16, 25000};
  Tool.CurrentPlayer = 1;
  // On the clipboard, a piece of bare ground to float over the view.
  MoveMouse(40, 40);
  QTest::mousePress(ViewWidget(), Qt::LeftButton, {}, {40, 40});
  Pass();
  MoveMouse(296, 200);
  QTest::mouseRelease(ViewWidget(), Qt::LeftButton, {}, {296, 200});
  Pass();
  ASSERT_FALSE(SelectedBlock().Empty());
  TapKey(Qt::Key_C, Qt::ControlModifier);
  TapKey(Qt::Key_Escape);
  const Overlay overlays[] = {
      {"mirror line", [](uint32_t) { ChooseMirror(MirrorMode::kLeftRight); },
       [] { ChooseMirror(MirrorMode::kNone); }},
      {"hill cursor",
       [](uint32_t scale) {
         Tool.EditMode = kTerrainMode;
         MoveMouse(static_cast<int>(420 / scale), static_cast<int>(260 / scale));
       },
       [] { Tool.EditMode = kSelectMode; }},
      {"object outline",
       [](uint32_t) {
         SelectOnlyObject({MapObjectKind::kDoad, 0});
       },
       [] { ClearObjectSelection(); }},
      {"selection outline", [](uint32_t) { SelectWholeMap(); }, [] { TapKey(Qt::Key_Escape); }},
      {"paste outline",
       [](uint32_t scale) {
         TapKey(Qt::Key_V, Qt::ControlModifier);
         MoveMouse(static_cast<int>(420 / scale), static_cast<int>(260 / scale));
       },
       [] { TapKey(Qt::Key_Escape); }},
      {"reachability", [](uint32_t) { ChooseMenu(kMenuReachability); },
       [] { ChooseMenu(kMenuReachability); }},
  };
  // The map's centre line (x 4096) and its top edge, which the whole map's
  // selection outlines, lie in the view at (120, 0).
  for (const Overlay& overlay : overlays) {
    ToScale(1);
    const std::vector<uint8_t> full = Mask(overlay, 1);
    for (const uint32_t scale : {2u, 4u}) {
      ToScale(scale);
      const std::vector<uint8_t> small = Mask(overlay, scale);
      EXPECT_EQ(Squares(small, scale), Squares(full, 1)) << overlay.name << " at 1:" << scale;
      EXPECT_LE(Pieces(small, scale), Pieces(full, 1)) << overlay.name << " at 1:" << scale;
      EXPECT_FALSE(Squares(small, scale).empty()) << overlay.name << " at 1:" << scale;
    }
  }
}

}  // namespace
}  // namespace tesk
