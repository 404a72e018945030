/*
 * Exercises the life of the display's surfaces: creation by InitDisplay, clearing and clipped
 * copying on the back surface, release, and the failure paths. The tests share the global
 * Surfaces, which the fixture releases before and after each test, so each starts with its own
 * InitDisplay. A DisplayStatus is true on failure, hence ASSERT_FALSE for success. Failures are
 * injected with FailSurfaceCall; where the process must end, the steps run in a death test's child
 * and its standard error is matched.
 */
#include "render/surface_set.h"

#include "display_fixture.h"
#include "render/present_frame.h"
#include "support/fixture_files.h"

namespace tesk {
namespace {

using SurfaceSetTest = DisplayTest;
using SurfaceSetDeathTest = DisplayTest;

TEST_F(SurfaceSetTest, InitDisplayCreatesEverySurfaceWithItsTexts) {
  ASSERT_FALSE(InitDisplay());
  // The texts arrive in one string, so this fixes their order and wording and rules out extra
  // ones. Some begin with a line break and some do not.
  EXPECT_EQ(debug,
            "Direct Draw Create Object OK"
            "OK, Got DDraw4 Interface!"
            "\r\nRelease IDraw1 Ok!"
            "Set Cooperative Mode OK"
            "\r\nStart Create Surfaces"
            "\r\nCreate Primary Surface OK"
            "\r\nTeren back surface\r\nOk Create Surface"
            "\r\nSystem back back surface\r\nOk Create Surface"
            "\r\nRadar back surface\r\nOk Create Surface"
            "\r\nCreate Dx Surfaces Finished"
            "\r\nStart Create Clippers"
            "\r\nCreate Clippers finished"
            "\r\nDirect Draw init Finished");
  struct Expected {
    Surface* surface;
    uint32_t width, height;
  } sizes[] = {{Surfaces.PrimarySurface.get(), 800, 600},
               {Surfaces.TerrainBackSurface.get(), 800, 608},
               {Surfaces.SystemBackSurface.get(), 1248, 1056},
               {Surfaces.RadarBackSurface.get(), 256, 256}};
  for (const Expected& e : sizes) {
    ASSERT_NE(e.surface, nullptr);
    EXPECT_EQ(e.surface->width, e.width);
    EXPECT_EQ(e.surface->height, e.height);
  }
  EXPECT_EQ(Surfaces.SystemBackSurface->clipper, &Surfaces.BackClipper);
  // The clip rectangle is the visible 800 x 608 area. With 224 pixels of guard band on each side
  // it gives the surface's size: 224 + 800 + 224 = 1248 and 224 + 608 + 224 = 1056.
  EXPECT_EQ(Surfaces.BackClipper.clipRect, (Rect{224, 224, 1024, 832}));
  EXPECT_EQ(Surfaces.TerrainBackSurface->clipper, nullptr);
}

TEST_F(SurfaceSetTest, ClearBackSurfaceBlackensTheVisibleAreaOnly) {
  ASSERT_FALSE(InitDisplay());
  Surface& back = *Surfaces.SystemBackSurface;
  // The first two points are the opposite corners of the visible area; its right and bottom edges
  // are exclusive, so 1023 and 831 are the last inside. The other three lie one pixel outside, to
  // the left, right and below.
  for (const auto& [x, y] :
       {std::pair{224, 224}, {1023, 831}, {223, 500}, {1024, 500}, {600, 832}}) {
    SetPixel(back, x, y, 0x7777);
  }
  ASSERT_FALSE(ClearBackSurface());
  EXPECT_EQ(PixelOf(back, 224, 224), 0);
  EXPECT_EQ(PixelOf(back, 1023, 831), 0);
  EXPECT_EQ(PixelOf(back, 223, 500), 0x7777);  // the guard band is not cleared
  EXPECT_EQ(PixelOf(back, 1024, 500), 0x7777);
  EXPECT_EQ(PixelOf(back, 600, 832), 0x7777);
}

TEST_F(SurfaceSetTest, CopiesIntoTheFrameAreCutAtTheVisibleArea) {
  // A 64 x 64 keyed image centred on view pixel (16, 16): its top-left 16 x 16
  // lies in the guard band and is cut; a direct write there stays.
  ASSERT_FALSE(InitDisplay());
  std::unique_ptr<Surface> image;
  ASSERT_FALSE(CreateOffscreenSurface(image, 64, 64));
  ASSERT_EQ(BltFill(*image, nullptr, 0x00FF), kSurfaceOk);
  // The key is 0 and the image is filled with 0x00FF, so no pixel is left out by the key; what is
  // missing afterwards was cut by the clipper.
  ASSERT_EQ(SetColorKey(*image, 0), kSurfaceOk);
  // This spans 208 to 272 both ways. Pixel 223 is inside it but before the clip rectangle's 224,
  // and 271 is its last pixel.
  const Rect dest = {224 - 16, 224 - 16, 224 + 48, 224 + 48};
  ASSERT_EQ(BltKeyed(*Surfaces.SystemBackSurface, &dest, *image, nullptr), kSurfaceOk);
  Surface& back = *Surfaces.SystemBackSurface;
  EXPECT_EQ(PixelOf(back, 223, 223), 0);
  EXPECT_EQ(PixelOf(back, 224, 230), 0x00FF);
  EXPECT_EQ(PixelOf(back, 271, 271), 0x00FF);
  // SetPixel writes through locked memory, which the clipper does not affect.
  SetPixel(back, 210, 210, 0x1111);
  EXPECT_EQ(PixelOf(back, 210, 210), 0x1111);
}

TEST_F(SurfaceSetTest, ReleaseDisplayEndsEverySurfaceAndPresentsNothing) {
  ASSERT_FALSE(InitDisplay());
  // InitDisplay's texts name no tile surface, so one is made here to show that ReleaseDisplay
  // drops it as well.
  ASSERT_FALSE(CreateOffscreenSurface(Surfaces.TileSurface, 32, 64));
  ReleaseDisplay();
  EXPECT_EQ(Surfaces.PrimarySurface, nullptr);
  EXPECT_EQ(Surfaces.SystemBackSurface, nullptr);
  EXPECT_EQ(Surfaces.TileSurface, nullptr);
  EXPECT_EQ(PresentFrame(1000, 1000), Rect{});
}

TEST_F(SurfaceSetDeathTest, SurfaceCreationFailuresReportTheCodeAndEnd) {
  // The failure names the step and the surface call's code.
  for (const uint32_t index : {0u, 2u}) {
    // The index counts creations from 0: 0 is the primary surface, 2 the system back surface. The
    // reset at the end of the loop keeps one round's failure out of the next and out of the
    // children below.
    FailSurfaceCall(SurfaceCall::Create, index);
    const DisplayStatus failed = InitDisplay();
    ASSERT_TRUE(failed) << index;
    EXPECT_EQ(failed->step, DisplayStep::CreateSurface);
    EXPECT_EQ(failed->surfaceCode, kSurfaceErrorInjected);
    EXPECT_EQ(failed->failBoxText, "");
    ResetSurfaceFailures();
  }
  const std::string code = "Value:" + std::to_string(kSurfaceErrorInjected);
  EXPECT_EXIT(
      {
        DebugToStandardError();
        FailSurfaceCall(SurfaceCall::Create, 0);
        EndOnFailure(InitDisplay());
      },
      ::testing::ExitedWithCode(1),
      LiteralPattern("\r\nStart Create Surfaces" + code + "Unable to create (primary) surface."));
  // The closing $ makes the failure text the last output, so nothing may follow it, such as the
  // radar surface's text.
  EXPECT_EXIT(
      {
        DebugToStandardError();
        FailSurfaceCall(SurfaceCall::Create, 2);  // the primary and terrain surfaces succeed
        EndOnFailure(InitDisplay());
      },
      ::testing::ExitedWithCode(1),
      LiteralPattern("\r\nSystem back back surface" + code + "\r\nFail Create Surface") + "$");
}

TEST_F(SurfaceSetDeathTest, FailedClearEnds) {
  ASSERT_FALSE(InitDisplay());
  // Armed only after InitDisplay has succeeded, so that the failing blit is the one in
  // ClearBackSurface. It is reset before the child starts, whose own InitDisplay must succeed.
  FailSurfaceCall(SurfaceCall::Blt);
  const DisplayStatus failed = ClearBackSurface();
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->step, DisplayStep::ClearFrame);
  EXPECT_EQ(failed->surfaceCode, kSurfaceErrorInjected);
  ResetSurfaceFailures();
  // Debug texts are sent to standard error only after InitDisplay; otherwise the start-up texts
  // would come first and the pattern, anchored at both ends, would not match.
  EXPECT_EXIT(
      {
        EndOnFailure(InitDisplay());
        DebugToStandardError();
        FailSurfaceCall(SurfaceCall::Blt);
        EndOnFailure(ClearBackSurface());
      },
      ::testing::ExitedWithCode(1), "^Unable to do the blit\\.$");
}

TEST_F(SurfaceSetDeathTest, LockAndUnlockFailuresShowTheirBoxAndEnd) {
  // LockSurface returns no status to check: the failure shows its box and ends the process inside
  // the call, so EndOnFailure is not needed around it.
  EXPECT_EXIT(
      {
        EndOnFailure(InitDisplay());
        SetMessageBoxHandler(ShowBoxOnStandardError);
        FailSurfaceCall(SurfaceCall::Lock);
        LockSurface(*Surfaces.SystemBackSurface);
      },
      ::testing::ExitedWithCode(1), "^BOX<Message from Fail:\\|Unable to Lock>$");
  // The lock has to succeed first, so the failure is armed between the two calls.
  EXPECT_EXIT(
      {
        EndOnFailure(InitDisplay());
        SetMessageBoxHandler(ShowBoxOnStandardError);
        LockSurface(*Surfaces.RadarBackSurface);
        FailSurfaceCall(SurfaceCall::Unlock);
        UnlockSurface(*Surfaces.RadarBackSurface);
      },
      ::testing::ExitedWithCode(1), "^BOX<Message from Fail:\\|Unable to UNLock>$");
}

}  // namespace
}  // namespace tesk
