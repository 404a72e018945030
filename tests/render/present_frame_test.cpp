/*
 * Tests how the finished frame reaches the primary surface: first the arithmetic that turns a
 * client size into a source rectangle, then the copy itself with its clipping and its fatal
 * failure. The view starts at (224, 224) of the system back surface, behind a guard band, so view
 * pixel (x, y) is read at (x + 224, y + 224) and shown at (x, y).
 */
#include "render/present_frame.h"

#include "display_fixture.h"
#include "support/fixture_files.h"

namespace tesk {
namespace {

using PresentFrameTest = DisplayTest;
using PresentFrameDeathTest = DisplayTest;

// Width is the smaller of clientWidth - 18 and the view's width, height the same with 38. The
// subtraction is unsigned, so a client smaller than the bars wraps to a huge number and the cap
// then yields the full view, not an empty one.
TEST(PresentSourceRectTest, ClientSizeLessTheBarsCappedAndWrapped) {
  struct Case {
    uint32_t clientWidth, clientHeight;
    Rect expected;
  } cases[] = {
      {818, 638, {224, 224, 1024, 824}},  // exactly 800 x 600
      {1920, 1200, {224, 224, 1024, 824}},
      {400, 300, {224, 224, 224 + 382, 224 + 262}},
      {18, 38, {224, 224, 224, 224}},
      {17, 100, {224, 224, 1024, 224 + 62}},  // 17 - 18 wraps: 800
      {100, 37, {224, 224, 224 + 82, 824}},   // 37 - 38 wraps: 600
      {0, 0, {224, 224, 1024, 824}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PresentSourceRect(c.clientWidth, c.clientHeight, 800, 600), c.expected)
        << c.clientWidth << " x " << c.clientHeight;
  }
  // A larger view is shown up to its own size.
  EXPECT_EQ(PresentSourceRect(1938, 1118, 1920, 1080), (Rect{224, 224, 224 + 1920, 224 + 1080}));
  EXPECT_EQ(PresentSourceRect(2500, 1500, 1920, 1080), (Rect{224, 224, 224 + 1920, 224 + 1080}));
}

TEST_F(PresentFrameTest, CopiesTheTopLeft800By600OfTheView) {
  ASSERT_FALSE(InitDisplay());
  Surface& back = *Surfaces.SystemBackSurface;
  SetPixel(back, 224, 224, 0x1001);   // view pixel (0, 0)
  SetPixel(back, 1023, 823, 0x1002);  // view pixel (799, 599)
  SetPixel(back, 500, 824, 0x1003);   // row 600 of the view: never shown
  SetPixel(back, 223, 224, 0x1004);   // guard band
  // 1000 - 18 and 900 - 38 both exceed the view, so the caps of 800 and 600 apply.
  EXPECT_EQ(PresentFrame(1000, 900), (Rect{0, 0, 800, 600}));
  Surface& primary = *Surfaces.PrimarySurface;
  EXPECT_EQ(PixelOf(primary, 0, 0), 0x1001);
  EXPECT_EQ(PixelOf(primary, 799, 599), 0x1002);
  // Copying one row too many or starting one row late would bring the marker into view; the last
  // row is where a late start would put it.
  for (int32_t x = 0; x < 800; ++x) ASSERT_NE(PixelOf(primary, x, 599), 0x1003);
}

TEST_F(PresentFrameTest, WindowClipperKeepsAWrappedCopyInsideTheClientArea) {
  ASSERT_FALSE(InitDisplay());
  ASSERT_EQ(BltFill(*Surfaces.SystemBackSurface, nullptr, 0x2222), kSurfaceOk);
  // 10 pixels wide: the width wraps to 800, the clipper cuts it to 10.
  EXPECT_EQ(PresentFrame(10, 100), (Rect{0, 0, 10, 62}));
  Surface& primary = *Surfaces.PrimarySurface;
  // The last pixel inside the clipped area, then the first ones to its right and below it.
  EXPECT_EQ(PixelOf(primary, 9, 61), 0x2222);
  EXPECT_EQ(PixelOf(primary, 10, 0), 0);
  EXPECT_EQ(PixelOf(primary, 0, 62), 0);
}

// The failure is armed after the set-up so that it hits the copy, and debug texts are redirected
// only then, which keeps the start-up texts out of the child's output.
TEST_F(PresentFrameDeathTest, FailedCopyEnds) {
  EXPECT_EXIT(
      {
        EndOnFailure(InitDisplay());
        DebugToStandardError();
        FailSurfaceCall(SurfaceCall::Blt);
        PresentFrame(818, 638);
      },
      ::testing::ExitedWithCode(1), LiteralPattern("\r\nError Blt sys to primary"));
}

}  // namespace
}  // namespace tesk
