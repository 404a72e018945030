// Selecting, copying, pasting and resizing in the running editor, with real
// mouse and key events: a drag selects, Ctrl+C and Ctrl+V copy and float the
// copy, a click places it as one undo step, a save writes it; a click clears
// the selection; a refused paste changes nothing; Resize Map through its
// dialog.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <filesystem>
#include <utility>

#include "app/document_edits.h"
#include "app/document_map.h"
#include "app/map_problems.h"
#include "app/resources.h"
#include "app/view_scrolling.h"
#include "document/open_save.h"
#include "editor_window_fixture.h"
#include "objects/doads.h"
#include "objects/resources.h"
#include "region/region.h"
#include "region/region_file.h"
#include "render/surface_set.h"
#include "terrain/composition.h"
#include "terrain/terrain_editing.h"
#include "terrain/terrain_image.h"

namespace tesk {
namespace {

class RegionEditingTest : public EditorWindowTest {
 protected:
  // A hill of nine cells around (3, 6) and a tree beside it, as the editor
  // draws them.
  static void BuildHillAndTree() {
    ASSERT_TRUE(RaiseHillAt(DocumentMap, kHill, Tool.CurrentAltitude, 1));
    ComposeTerrain(DocumentMap);
    PlaceDoad(DocumentMap, 1, 32 * 12, 32 * 8);
    DrawTerrainView(DocumentMap);
    Pass();
  }
  static void Drag(QPoint from, QPoint to) {
    MoveMouse(from.x(), from.y());
    QTest::mousePress(ViewWidget(), Qt::LeftButton, {}, from);
    Pass();
    MoveMouse((from.x() + to.x()) / 2, (from.y() + to.y()) / 2);
    Pass();
    MoveMouse(to.x(), to.y());
    QTest::mouseRelease(ViewWidget(), Qt::LeftButton, {}, to);
    Pass();
  }
  static QString RegionStatus() { return StatusText(static_cast<int>(kProblemsStatusPart)); }
  // The hill's nine cells moved by the squares.
  static void ExpectHillMovedBy(SquareSpot by) {
    for (const HillFootprintCell& part : HillFootprint(kHill.column, kHill.row)) {
      const SquareSpot box = CellBoxOrigin(part.cell);
      const IsoCellRef moved = CellWithBoxAt({box.column + by.column, box.row + by.row});
      EXPECT_EQ(ReadCell(DocumentMap, moved.column, moved.row),
                ReadCell(DocumentMap, part.cell.column, part.cell.row));
      EXPECT_NE(ReadCell(DocumentMap, moved.column, moved.row).Corners(), 0u);
    }
  }
  static constexpr IsoCellRef kHill{3, 6};
  // Which of the region commands' items are active: Cut, Copy, Delete,
  // Export Selection, the two flips and Paste, in that order, as 0 and 1.
  static std::string ActiveRegionItems() {
    const QMenuBar* bar = Widget(Shell.MainWindow)->findChild<QMenuBar*>();
    std::string active;
    for (uint32_t id : {kMenuCut, kMenuCopy, kMenuDelete, kMenuExportSelection, kMenuFlipLeftRight,
                        kMenuFlipTopBottom, kMenuPaste}) {
      for (const QAction* popup : bar->actions()) {
        for (const QAction* item : popup->menu()->actions()) {
          if (item->data().toUInt() == id) active += item->isEnabled() ? '1' : '0';
        }
      }
    }
    return active;
  }
};

TEST_F(RegionEditingTest, AClipboardPayloadOverOneMebibyteIsRefusedWithANotice) {
  // A copy's own bytes, padded past the limit: its tag and lengths would
  // still decode, so only the size refuses it.
  BuildHillAndTree();
  Drag({40, 40}, {720, 560});
  TapKey(Qt::Key_C, Qt::ControlModifier);
  QByteArray bytes = QGuiApplication::clipboard()->mimeData()->data(kRegionMimeType);
  ASSERT_FALSE(bytes.isEmpty());
  for (const qsizetype size :
       {qsizetype{kLargestRegionBytes}, qsizetype{kLargestRegionBytes} + 1}) {
    Click(Qt::LeftButton, 400, 300);  // the selection cleared
    Pass();
    auto* data = new QMimeData;
    data->setData(kRegionMimeType, bytes + QByteArray(size - bytes.size(), '\0'));
    QGuiApplication::clipboard()->setMimeData(data);
    TapKey(Qt::Key_V, Qt::ControlModifier);
    Pass();
    if (size == qsizetype{kLargestRegionBytes}) {
      EXPECT_TRUE(RegionStatus().startsWith("Paste ")) << RegionStatus().toStdString();
      TapKey(Qt::Key_Escape);
      Pass();
    } else {
      EXPECT_EQ(RegionStatus(), "Clipboard region over 1 MiB: not pasted");
    }
  }
}

TEST_F(RegionEditingTest, DragCopyPasteClickAndSaveWriteTheCopyAtItsNewPlace) {
  BuildHillAndTree();
  Drag({40, 40}, {720, 560});
  EXPECT_TRUE(RegionStatus().startsWith("Selection ")) << RegionStatus().toStdString();
  TapKey(Qt::Key_C, Qt::ControlModifier);
  TapKey(Qt::Key_V, Qt::ControlModifier);
  EXPECT_TRUE(RegionStatus().startsWith("Paste ")) << RegionStatus().toStdString();
  MoveMouse(790, 600);
  Pass();
  Click(Qt::LeftButton, 790, 600);
  Pass();
  ASSERT_EQ(DoadList.LastIndex, 1);
  const DoadRecord& tree = DoadList.records[0];
  const DoadRecord& copy = DoadList.records[1];
  const SquareSpot by{(copy.x - tree.x) / 32, (copy.y - tree.y) / 32};
  EXPECT_NE(by, (SquareSpot{0, 0}));
  EXPECT_TRUE(IsBlockOrigin(by, 0));
  ExpectHillMovedBy(by);
  // The paste is one step.
  TapKey(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(DoadList.LastIndex, 0);
  TapKey(Qt::Key_Y, Qt::ControlModifier);
  ASSERT_EQ(DoadList.LastIndex, 1);

  char name[] = "/tmp/region_e2e_XXXXXX";
  ASSERT_NE(mkdtemp(name), nullptr);
  fileDialogAnswer = std::string(name) + "/pasted.isotiles";
  ChooseMenu(kMenuSaveMapAs);
  EXPECT_TRUE(messageBoxes.empty());
  // The saved set, opened into a cleared map, holds the copy.
  Grids.TerrainGrid.fill(MapCell{});
  ResetDoadList(DocumentMap);
  OpenMapSet(fileDialogAnswer);
  ASSERT_EQ(DoadList.LastIndex, 1);
  ExpectHillMovedBy(by);
  std::filesystem::remove_all(name);
}

TEST_F(RegionEditingTest, AClickClearsTheSelectionAndEscapeDropsAFloatingCopy) {
  const QString problems = RegionStatus();
  Drag({100, 100}, {400, 300});
  EXPECT_TRUE(RegionStatus().startsWith("Selection "));
  Click(Qt::LeftButton, 300, 200);
  Pass();
  Pass();
  EXPECT_EQ(RegionStatus(), problems);

  Drag({100, 100}, {400, 300});
  TapKey(Qt::Key_C, Qt::ControlModifier);
  TapKey(Qt::Key_V, Qt::ControlModifier);
  TapKey(Qt::Key_Escape);
  EXPECT_TRUE(RegionStatus().startsWith("Selection ")) << RegionStatus().toStdString();
  TapKey(Qt::Key_Escape);
  Pass();
  EXPECT_EQ(RegionStatus(), problems);
  EXPECT_EQ(Tool.EditMode, kSelectMode);
}

TEST_F(RegionEditingTest, TheRegionItemsAreGreyWhenTheyCouldNotAct) {
  QGuiApplication::clipboard()->clear();
  Pass();
  EXPECT_EQ(ActiveRegionItems(), "0000000");
  Drag({100, 100}, {400, 300});
  EXPECT_EQ(ActiveRegionItems(), "1111000");
  TapKey(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(ActiveRegionItems(), "1111001");
  TapKey(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(ActiveRegionItems(), "1111111");
  TapKey(Qt::Key_Escape);
  TapKey(Qt::Key_Escape);
  EXPECT_EQ(ActiveRegionItems(), "0000001");
  // A clipboard emptied by another program greys Paste between frames.
  QGuiApplication::clipboard()->clear();
  EXPECT_EQ(ActiveRegionItems(), "0000000");
}

TEST_F(RegionEditingTest, AFloatingCopyShowsItsContentsTranslucentAtEachScale) {
  const auto frame = [] {
    const Surface& surface = *Surfaces.SystemBackSurface;
    return std::vector<uint16_t>(surface.memory.begin(), surface.memory.end());
  };
  // Per channel, rounded down: what a half blend of the two pixels gives.
  const auto average = [](uint16_t a, uint16_t b) {
    const auto channel = [&](int shift, uint32_t mask) {
      return static_cast<uint16_t>(((((a >> shift) & mask) + ((b >> shift) & mask)) / 2) << shift);
    };
    return static_cast<uint16_t>(channel(11, 31) | channel(5, 63) | channel(0, 31));
  };
  BuildHillAndTree();
  PlaceResource(DocumentMap, 32 * 18 + 16, 32 * 12 + 16, 2500, 2500);
  Drag({40, 40}, {720, 560});
  TapKey(Qt::Key_C, Qt::ControlModifier);
  TapKey(Qt::Key_Escape);
  // At each scale: the copy floated over flat ground, then placed there. A
  // floating pixel of the copy's ground is the average of the plain ground
  // and the placed copy.
  for (const uint32_t scale : {1u, 2u}) {
    if (scale == 2) ChooseMenu(kMenuZoomOut);
    MoveViewOrigin(100, 100);
    MoveMouse(400 / static_cast<int>(scale), 300 / static_cast<int>(scale));
    Pass();
    const std::vector<uint16_t> plain = frame();
    TapKey(Qt::Key_V, Qt::ControlModifier);
    Pass();
    const std::vector<uint16_t> floating = frame();
    Click(Qt::LeftButton, 400 / static_cast<int>(scale), 300 / static_cast<int>(scale));
    Pass();
    ASSERT_FALSE(RegionStatus().startsWith("Refused")) << RegionStatus().toStdString();
    const std::vector<uint16_t> placed = frame();
    // ... and the copy's tree and field are drawn as placed.
    size_t blended = 0, solid = 0;
    for (size_t i = 0; i < plain.size(); ++i) {
      const uint16_t half = average(plain[i], placed[i]);
      if (half != plain[i] && floating[i] == half) ++blended;
      if (placed[i] != plain[i] && half != placed[i] && floating[i] == placed[i]) ++solid;
    }
    EXPECT_GT(blended, 2000u) << "at 1:" << scale;
    EXPECT_GT(solid, 1000u / scale) << "at 1:" << scale;
    TapKey(Qt::Key_Z, Qt::ControlModifier);
  }
}

TEST_F(RegionEditingTest, APasteThatDoesNotFitIsRefusedWithItsReason) {
  BuildHillAndTree();
  Drag({300, 300}, {700, 560});
  TapKey(Qt::Key_C, Qt::ControlModifier);
  TapKey(Qt::Key_V, Qt::ControlModifier);
  // Centred on the hill: the copy's flat edge lands on raised cells.
  MoveMouse(448, 224);
  Pass();
  const auto cells = Grids.TerrainGrid;
  Click(Qt::LeftButton, 448, 224);
  Pass();
  EXPECT_TRUE(RegionStatus().startsWith("Refused: ")) << RegionStatus().toStdString();
  EXPECT_TRUE(Grids.TerrainGrid == cells);
  EXPECT_EQ(DoadList.LastIndex, 0);
}

// The ground under a copy that stays where it is changes: Delete flattens
// the hill it was refused on, a held 8 raises one again. The outline and the
// click follow the ground as it is now.
TEST_F(RegionEditingTest, TheFloatingCopysFitFollowsTheGroundChangedUnderIt) {
  ASSERT_TRUE(RaiseHillAt(DocumentMap, kHill, Tool.CurrentAltitude, 1));
  ComposeTerrain(DocumentMap);
  DrawTerrainView(DocumentMap);
  Pass();
  Drag({300, 300}, {700, 560});  // flat ground
  TapKey(Qt::Key_C, Qt::ControlModifier);
  Drag({250, 100}, {650, 330});  // the hill
  TapKey(Qt::Key_V, Qt::ControlModifier);
  MoveMouse(448, 224);
  Pass();
  EXPECT_TRUE(RegionStatus().startsWith("Refused: ")) << RegionStatus().toStdString();

  TapKey(Qt::Key_Delete);
  Pass();
  EXPECT_EQ(ReadCell(DocumentMap, kHill.column, kHill.row).Corners(), 0u);
  EXPECT_TRUE(RegionStatus().startsWith("Paste ")) << RegionStatus().toStdString();

  PressKey(Qt::Key_8);
  Pass();
  ReleaseKey(Qt::Key_8);
  Pass();
  EXPECT_TRUE(RegionStatus().startsWith("Refused: ")) << RegionStatus().toStdString();
  const auto cells = Grids.TerrainGrid;
  Click(Qt::LeftButton, 448, 224);
  Pass();
  EXPECT_TRUE(Grids.TerrainGrid == cells);
  EXPECT_TRUE(RegionStatus().startsWith("Refused: ")) << RegionStatus().toStdString();
}

TEST_F(RegionEditingTest, ResizeMapThroughItsDialogIsOneStep) {
  BuildHillAndTree();
  bool shown = false;
  WhenModalShows([&](QDialog& dialog) {
    const QList<QComboBox*> lists = dialog.findChildren<QComboBox*>();
    ASSERT_EQ(lists.size(), 3);
    lists[0]->setCurrentIndex(1);  // 128 gives 126
    lists[1]->setCurrentIndex(0);  // 64 gives 62
    lists[2]->setCurrentIndex(8);  // bottom right
    QApplication::processEvents();
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
      if (button->text() == "Resize") QTest::mouseClick(button, Qt::LeftButton);
    }
    shown = true;
  });
  ChooseMenu(kMenuResizeMap);
  ASSERT_TRUE(shown);
  EXPECT_EQ(Map.MapWidth, 126u);
  EXPECT_EQ(Map.MapHeight, 62u);
  // The hill and the tree were near the top-left corner: dropped.
  EXPECT_EQ(DoadList.LastIndex, -1);
  EXPECT_EQ(Bar(Shell.HorizontalScrollBar)->maximum(), 126 - 25 + 1);
  ChooseMenu(kMenuUndo);
  EXPECT_EQ(Map.MapWidth, 256u);
  EXPECT_EQ(DoadList.LastIndex, 0);
}

// A typed side is taken as New Map takes it, so a map can go back to 128
// after a resize; the dialog of a 128 map offers the entry that keeps it.
TEST_F(RegionEditingTest, ResizeMapTakesTypedSizesAsNewMapDoes) {
  QString drops;
  QString offered;
  const auto resize = [&](const QString& width, const QString& height) {
    WhenModalShows([&](QDialog& dialog) {
      const QList<QComboBox*> lists = dialog.findChildren<QComboBox*>();
      ASSERT_EQ(lists.size(), 3);
      offered = lists[0]->currentText() + "x" + lists[1]->currentText();
      for (const auto& [list, text] : {std::pair{lists[0], width}, std::pair{lists[1], height}}) {
        list->lineEdit()->selectAll();
        QTest::keyClicks(list->lineEdit(), text);
      }
      for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->text().contains(" x ") && label->text().contains(". ")) drops = label->text();
      }
      for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == "Resize") QTest::mouseClick(button, Qt::LeftButton);
      }
    });
    ChooseMenu(kMenuResizeMap);
  };
  resize("129", "130");
  EXPECT_EQ(Map.MapWidth, 128u);
  EXPECT_EQ(Map.MapHeight, 128u);
  EXPECT_TRUE(drops.startsWith("128 x 128. ")) << drops.toStdString();
  resize("abc", "65");  // no number: the entry nearest the map's side
  EXPECT_EQ(offered, "129x129");
  EXPECT_EQ(Map.MapWidth, 126u);
  EXPECT_EQ(Map.MapHeight, 64u);
}

}  // namespace
}  // namespace tesk
