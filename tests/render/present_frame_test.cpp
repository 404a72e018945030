/*
 * Checks which part of the back surface is shown for a given client size, first as plain
 * arithmetic in PresentSourceRect, then through PresentFrame on the surfaces that InitDisplay
 * makes. The rectangles start at (224, 224), where the guard band ends and the view begins.
 * PresentFrame also cuts the result to the client size, which PresentSourceRect alone does not.
 */
#include "render/present_frame.h"

#include "display_fixture.h"
#include "support/fixture_files.h"

namespace tesk {
namespace {

using PresentFrameTest = DisplayTest;

// The bars take 18 from the width and 38 from the height in unsigned arithmetic: 400 x 300 leaves
// 382 x 262, and 18 x 38 leaves exactly nothing, an empty rectangle and not a wrapped one.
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

TEST_F(PresentFrameTest, ShowsTheViewsTopLeftCutToTheClientArea) {
  ASSERT_FALSE(InitDisplay());
  struct Case {
    uint32_t clientWidth, clientHeight;
    Rect expected;
  } cases[] = {
      {1000, 900, {224, 224, 1024, 824}},
      {818, 638, {224, 224, 1024, 824}},
      {10, 100, {224, 224, 234, 286}},  // the width wraps to 800, the client cuts it to 10
      {100, 10, {224, 224, 306, 234}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PresentFrame(c.clientWidth, c.clientHeight), c.expected)
        << c.clientWidth << " x " << c.clientHeight;
  }
}

}  // namespace
}  // namespace tesk
