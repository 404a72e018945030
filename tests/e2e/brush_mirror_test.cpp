// Brushes, drags and mirrors in the running editor: the bracket keys and
// the Options dialog choose the brush, the dialog and the View menu the
// mirror (greyed out where the map's size rules it out), a drag of the left
// button paints along its way, each stroke is one step of the history, and
// the view shows the mirror's lines.
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <optional>

#include "app/document_map.h"
#include "app/editor_edits.h"
#include "app/resources.h"
#include "editor_window_fixture.h"
#include "objects/doads.h"
#include "render/surface_set.h"
#include "terrain/brush.h"
#include "terrain/geometry.h"
#include "terrain/mirror.h"

namespace tesk {
namespace {

class BrushMirrorTest : public EditorWindowTest {
 protected:
  void SetUp() override {
    EditorWindowTest::SetUp();
    ChooseMenu(kMenuOptions);
    ASSERT_NE(Shell.OptionsDialogHandle, 0u);
  }
  static QComboBox* List(uint32_t id) { return Control<QComboBox>(Shell.OptionsDialogHandle, id); }
  static QString Note() {
    return Control<QLabel>(Shell.OptionsDialogHandle, kOptionsMirrorNote)->text();
  }
  static bool Enabled(QComboBox* list, int index) {
    return qobject_cast<QStandardItemModel*>(list->model())->item(index)->isEnabled();
  }
  static QString Notice() {
    return static_cast<qtbackend::StatusBarWidget*>(Widget(Shell.StatusBar))->NoticeText();
  }
  // A list entry chosen as the user chooses it.
  static void Choose(uint32_t id, int index) {
    List(id)->setCurrentIndex(index);
    QMetaObject::invokeMethod(List(id), "activated", Q_ARG(int, index));
    Pass();
  }
  // A mouse move with the left button held, as the window system sends it.
  static void DragTo(int x, int y) {
    QMouseEvent move(QEvent::MouseMove, QPointF(x, y), ViewWidget()->mapToGlobal(QPointF(x, y)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ViewWidget(), &move);
  }
  static IsoCellRef CellUnder(uint32_t x, uint32_t y) { return PickIsoCell(x, y, View.ViewOrigin); }
  static uint16_t FramePixel(int32_t x, int32_t y) {
    const Surface& frame = *Surfaces.SystemBackSurface;
    return frame.memory[static_cast<size_t>((y + kGuardBand) * (frame.pitch / 2) + x + kGuardBand)];
  }
};

TEST_F(BrushMirrorTest, BracketKeysAndTheOptionsDialogChooseTheBrushOfTheHillKeys) {
  EXPECT_EQ(List(kOptionsBrushList)->currentText(), "1");
  TapKey(Qt::Key_BracketRight);
  TapKey(Qt::Key_BracketRight);
  EXPECT_EQ(Tool.BrushSize, 3u);
  EXPECT_EQ(List(kOptionsBrushList)->currentText(), "3");
  EXPECT_EQ(Notice(), "Brush size 3");
  for (int i = 0; i < 3; ++i) TapKey(Qt::Key_BracketRight);
  EXPECT_EQ(Tool.BrushSize, 4u);
  Choose(kOptionsBrushList, 2);
  EXPECT_EQ(Tool.BrushSize, 3u);

  // Key 8 raises the 25 cells of the brush around the cell under the mouse.
  const IsoCellRef centre = CellUnder(400, 300);
  MoveMouse(400, 300);
  PressKey(Qt::Key_8);
  Pass();
  ReleaseKey(Qt::Key_8);
  Pass();
  const auto brush = BrushAround(centre, 3);
  for (const IsoCellRef cell : brush.Cells()) {
    EXPECT_EQ(ReadCell(DocumentMap, cell.column, cell.row).Corners(), 15u)
        << cell.column << "," << cell.row;
  }
  // One step of the history.
  ChooseMenu(kMenuUndo);
  for (const IsoCellRef cell : brush.Cells()) {
    EXPECT_EQ(ReadCell(DocumentMap, cell.column, cell.row).Corners(), 0u);
  }
  TapKey(Qt::Key_BracketLeft);
  TapKey(Qt::Key_BracketLeft);
  TapKey(Qt::Key_BracketLeft);
  EXPECT_EQ(Tool.BrushSize, 1u);
  EXPECT_EQ(Notice(), "Brush size 1");
}

TEST_F(BrushMirrorTest, MirrorsThatTheMapSizeRulesOutAreGreyWithTheReason) {
  QComboBox* mirrors = List(kOptionsMirrorList);
  ASSERT_EQ(mirrors->count(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(Enabled(mirrors, i)) << i;  // 256 x 256
  EXPECT_EQ(Note(), "");
  Choose(kOptionsMirrorList, 1);
  EXPECT_EQ(Tool.Mirror, static_cast<uint32_t>(MirrorMode::kLeftRight));

  NewMap("128");  // 126 x 126
  EXPECT_EQ(mirrors->currentText(), "None");
  EXPECT_FALSE(Enabled(mirrors, 1));
  EXPECT_TRUE(Enabled(mirrors, 2));
  EXPECT_FALSE(Enabled(mirrors, 3));
  EXPECT_FALSE(Enabled(mirrors, 4));
  EXPECT_EQ(Note(), "Off: Left-Right, Both, Point (width 126 is not a multiple of 4)");
  EXPECT_EQ(MirrorInEffect().mode, MirrorMode::kNone);

  // The View menu's item steps through the modes that fit.
  ChooseMenu(kMenuNextMirror);
  EXPECT_EQ(Tool.Mirror, static_cast<uint32_t>(MirrorMode::kTopBottom));
  EXPECT_EQ(Notice(), "Mirror: Top-Bottom");
  EXPECT_EQ(mirrors->currentText(), "Top-Bottom");
  ChooseMenu(kMenuNextMirror);
  EXPECT_EQ(Tool.Mirror, static_cast<uint32_t>(MirrorMode::kNone));
  ChooseMenu(kMenuNextMirror);

  // A ramp's top-bottom image would face north, as no ramp does: the
  // placement is refused and the status bar says why; with Shift held the
  // original is placed alone, as one step.
  TapKey(Qt::Key_Space);
  TapKey(Qt::Key_Space);
  TapKey(Qt::Key_3);
  MoveMouse(200, 200);
  Click(Qt::RightButton, 200, 200);
  Pass();
  EXPECT_EQ(DoadList.LastIndex, -1);
  EXPECT_EQ(Notice(),
            "Ramp refused: its Top-Bottom image would face north, as no ramp does (Shift with "
            "the click places it alone)");
  PressKey(Qt::Key_Shift);
  Click(Qt::RightButton, 200, 200);
  Pass();
  ReleaseKey(Qt::Key_Shift);
  EXPECT_EQ(DoadList.LastIndex, 0);
  EXPECT_EQ(Notice(),
            "Ramp 1 - South East placed alone: its images would face north, as no ramp does");
  TapKey(Qt::Key_1);
  Click(Qt::RightButton, 200, 200);
  Pass();
  ASSERT_EQ(DoadList.LastIndex, 2);
  EXPECT_EQ(DoadList.records[2].y, 32 * (125 - 200 / 32));
  ChooseMenu(kMenuUndo);
  EXPECT_EQ(DoadList.LastIndex, 0);
}

TEST_F(BrushMirrorTest, ADragPaintsAlongItsWayAndItsImagesAsOneStep) {
  Tool.Mirror = static_cast<uint32_t>(MirrorMode::kLeftRight);
  const auto start = Grids.TileGrid;
  MoveMouse(20, 20);
  PressKey(Qt::Key_E);
  QTest::mousePress(ViewWidget(), Qt::LeftButton, {}, QPoint(20, 20));
  Pass();
  DragTo(300, 20);
  DragTo(300, 400);
  Pass();
  QTest::mouseRelease(ViewWidget(), Qt::LeftButton, {}, QPoint(300, 400));
  Pass();
  ReleaseKey(Qt::Key_E);
  for (int32_t column = 0; column <= 9; ++column) {
    EXPECT_EQ(ReadTile(DocumentMap, column, 0).word, 2u) << column;
    EXPECT_EQ(ReadTile(DocumentMap, 255 - column, 0).word, 2u) << column;
  }
  for (int32_t row = 0; row <= 12; ++row) EXPECT_EQ(ReadTile(DocumentMap, 9, row).word, 2u) << row;
  ChooseMenu(kMenuUndo);
  EXPECT_TRUE(Grids.TileGrid == start);
}

TEST_F(BrushMirrorTest, BrushStrokesMirrorsAndDragsActUnderThePointerAtEveryScale) {
  Tool.Mirror = static_cast<uint32_t>(MirrorMode::kLeftRight);
  Tool.BrushSize = 2;
  for (const uint32_t menu : {kMenuActualSize, kMenuZoomOut, kMenuZoomOut}) {
    ChooseMenu(menu);
    const uint32_t scale = View.ViewScale;
    // The window pixel (x, y) shows the full-size view pixel (x, y) * scale.
    const IsoCellRef centre = CellUnder(400 * scale, 300 * scale);
    MoveMouse(400, 300);
    PressKey(Qt::Key_8);
    Pass();
    ReleaseKey(Qt::Key_8);
    Pass();
    const MapMirror mirror = MirrorInEffect();
    const auto brush = BrushAround(centre, 2);
    for (const IsoCellRef cell : brush.Cells()) {
      EXPECT_EQ(ReadCell(DocumentMap, cell.column, cell.row).Corners(), 15u) << scale;
      const std::optional<IsoCellRef> image =
          MirrorCell(cell, MirrorImage::kLeftRight, mirror.extent);
      ASSERT_TRUE(image.has_value());
      EXPECT_EQ(ReadCell(DocumentMap, image->column, image->row).Corners(), 15u) << scale;
    }
    // A drag with E held paints every square along its way, window pixels
    // 20 to 300 across.
    const int32_t row = static_cast<int32_t>(500 * scale / 32);
    MoveMouse(20, 500);
    PressKey(Qt::Key_E);
    QTest::mousePress(ViewWidget(), Qt::LeftButton, {}, QPoint(20, 500));
    Pass();
    DragTo(300, 500);
    Pass();
    QTest::mouseRelease(ViewWidget(), Qt::LeftButton, {}, QPoint(300, 500));
    Pass();
    ReleaseKey(Qt::Key_E);
    Pass();
    for (int32_t column = static_cast<int32_t>(20 * scale / 32);
         column <= static_cast<int32_t>(300 * scale / 32); ++column) {
      EXPECT_EQ(ReadTile(DocumentMap, column, row).word, 2u) << scale << ": " << column;
    }
    ChooseMenu(kMenuUndo);
    ChooseMenu(kMenuUndo);
  }
}

TEST_F(BrushMirrorTest, TheViewShowsTheMirrorLines) {
  // The vertical centre line of the 256 x 256 map is at map pixel 4096.
  while (32 * static_cast<int32_t>(View.ViewOrigin.column) + kViewWidth / 2 < 4096) {
    Bar(Shell.HorizontalScrollBar)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    Pass();
  }
  const int32_t x = 4096 - 32 * static_cast<int32_t>(View.ViewOrigin.column);
  ASSERT_GT(x, 0);
  ASSERT_LT(x, kViewWidth);
  const uint16_t before = FramePixel(x, 4);
  Choose(kOptionsMirrorList, 1);
  EXPECT_EQ(FramePixel(x, 4), 0x07FF);
  EXPECT_EQ(FramePixel(x - 1, 4), 0x07FF);
  EXPECT_EQ(FramePixel(x, 12), 0x0000);
  Choose(kOptionsMirrorList, 0);
  EXPECT_EQ(FramePixel(x, 4), before);
}

}  // namespace
}  // namespace tesk
