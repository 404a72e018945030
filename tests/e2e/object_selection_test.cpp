// Objects one by one in the running editor, with real mouse and key events:
// a click selects a doad (outlined, named in the status bar), a drag moves
// it as one undo step, Shift+click adds a field, Delete removes the
// selected objects and nothing else, a refused move says why, and with a
// mirror a ramp and its image go together, walk flags and all.
#include "app/object_selection.h"

#include "app/document_map.h"
#include "app/edit_settings.h"
#include "app/map_problems.h"
#include "editor_window_fixture.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "render/surface_set.h"
#include "terrain/mirror_placement.h"

namespace tesk {
namespace {

class ObjectSelectionTest : public EditorWindowTest {
 protected:
  static void Drag(QPoint from, QPoint to) {
    MoveMouse(from.x(), from.y());
    QTest::mousePress(ViewWidget(), Qt::LeftButton, {}, from);
    Pass();
    MoveMouse(to.x(), to.y());
    QTest::mouseRelease(ViewWidget(), Qt::LeftButton, {}, to);
    Pass();
  }
  static void ClickAt(QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    MoveMouse(at.x(), at.y());
    if (modifiers & Qt::ShiftModifier) PressKey(Qt::Key_Shift);
    QTest::mousePress(ViewWidget(), Qt::LeftButton, modifiers, at);
    Pass();
    QTest::mouseRelease(ViewWidget(), Qt::LeftButton, modifiers, at);
    if (modifiers & Qt::ShiftModifier) ReleaseKey(Qt::Key_Shift);
    Pass();
  }
  static QString Status() { return StatusText(static_cast<int>(kProblemsStatusPart)); }
  static SquarePlace DoadSquare(int i) {
    return {DoadList.records[static_cast<size_t>(i)].x / 32,
            DoadList.records[static_cast<size_t>(i)].y / 32};
  }
  // The frame's pixel at a view pixel.
  static uint16_t FramePixel(int x, int y) {
    const LockedPixels frame = LockSurface(*Surfaces.SystemBackSurface);
    const uint16_t pixel = *PixelAt(frame, x + kGuardBand, y + kGuardBand);
    UnlockSurface(*Surfaces.SystemBackSurface);
    return pixel;
  }
};

TEST_F(ObjectSelectionTest, AClickSelectsADragMovesAndShiftClickAndDeleteTakeOnlyObjects) {
  PlaceDoad(DocumentMap, 1, 32 * 12, 32 * 8);  // sprite box (324, 151) to (452, 279)
  PlaceResource(DocumentMap, 32 * 4 + 16, 32 * 14 + 16, 2500, 2500);
  Pass();
  ClickAt({390, 260});
  EXPECT_EQ(Status().toStdString(), "Selected: Tree 1 at tile (12, 8)");
  EXPECT_EQ(FramePixel(324, 200), 0xFFE0) << "the outline";

  const auto cells = Grids;
  Drag({390, 260}, {390 + 96, 260 + 32});
  EXPECT_EQ(DoadSquare(0), (SquarePlace{15, 9}));
  EXPECT_EQ(Status().toStdString(), "Selected: Tree 1 at tile (15, 9)");
  TapKey(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(DoadSquare(0), (SquarePlace{12, 8})) << "one undo step";
  TapKey(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(DoadSquare(0), (SquarePlace{15, 9}));

  // The tree and, with Shift, the field; Delete takes both and no terrain.
  ClickAt({32 * 15 + 10, 32 * 9 + 10});
  ClickAt({32 * 4 + 16, 32 * 14 + 16}, Qt::ShiftModifier);
  EXPECT_EQ(Status().toStdString(), "Selected: 2 objects");
  TapKey(Qt::Key_Delete);
  EXPECT_EQ(DoadList.LastIndex, -1);
  EXPECT_EQ(ResourceList.LastIndex, -1);
  EXPECT_TRUE(Grids == cells);
  TapKey(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(DoadList.LastIndex, 0);
  EXPECT_EQ(ResourceList.LastIndex, 0);

  // Escape clears; a click beside the objects begins a region drag as before.
  ClickAt({32 * 15 + 10, 32 * 9 + 10});
  TapKey(Qt::Key_Escape);
  EXPECT_FALSE(ObjectsSelected());
  Drag({560, 380}, {790, 590});
  EXPECT_TRUE(Status().startsWith("Selection ")) << Status().toStdString();
}

TEST_F(ObjectSelectionTest, ARefusedMoveSaysWhyAndAMirroredRampGoesWithItsImage) {
  ASSERT_TRUE(PlaceStartPositionFor(DocumentMap, 1, 10, 10));
  PlaceResource(DocumentMap, 32 * 20 + 16, 32 * 10 + 16, 2500, 2500);
  Pass();
  ClickAt({32 * 10 + 16, 32 * 10 + 16});
  EXPECT_EQ(Status().toStdString(), "Selected: Player 01 - Yellow's start at tile (10, 10)");
  Drag({32 * 10 + 16, 32 * 10 + 16}, {32 * 18 + 16, 32 * 10 + 16});
  EXPECT_EQ(Status(),
            "Refused: Player 01 - Yellow's start at tile (10, 10) fails the start site rules at "
            "tile (18, 10)");
  EXPECT_EQ(PlayerStarts.PlayerStartTable[0].x, 32 * 10 + 16);

  TapKey(Qt::Key_Escape);
  const auto bare = Grids;
  ChooseMirror(MirrorMode::kLeftRight);
  PlaceDoadMirrored(DocumentMap, 3, {14, 4}, MapMirror{MirrorMode::kLeftRight, {256, 256}});
  ASSERT_EQ(DoadList.LastIndex, 1);
  ASSERT_FALSE(Grids == bare) << "the ramps set walk flags";
  Pass();
  ClickAt({32 * 14 + 40, 32 * 4 + 40});
  EXPECT_EQ(Status().toStdString(), "Selected: Ramp 1 - South East at tile (14, 4)");
  TapKey(Qt::Key_Delete);
  EXPECT_EQ(DoadList.LastIndex, -1) << "the image went too";
  EXPECT_TRUE(Grids == bare) << "and the walk flags with them";
}

}  // namespace
}  // namespace tesk
