// How the editor ends on a failure of its display or artwork: the fail box
// after the display is released, then exit code 1.
#include "app/fatal_exit.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "platform/debug_output.h"
#include "platform/message_box.h"
#include "render/fatal_failure.h"
#include "render/surface_set.h"
#include "support/fixture_files.h"

namespace tesk {
namespace {

class FatalExitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    SetDebugSink([](std::string_view) {});
    ASSERT_FALSE(InitDisplay());
  }
  void TearDown() override {
    SetDebugSink({});
    SetMessageBoxHandler({});
    SetFatalFailureHandler(nullptr);
    ReleaseDisplay();
  }
};
using FatalExitDeathTest = FatalExitTest;

TEST_F(FatalExitTest, FailBoxReleasesTheDisplayBeforeTheBox) {
  bool displayGoneAtBox = false;
  std::string text, caption;
  SetMessageBoxHandler([&](std::string_view t, std::string_view c) {
    displayGoneAtBox = Surfaces.SystemBackSurface == nullptr;
    text = t;
    caption = c;
  });
  FailBox("Some failure");
  EXPECT_TRUE(displayGoneAtBox);
  EXPECT_EQ(text, "Some failure");
  EXPECT_EQ(caption, "Message from Fail:");
}

TEST_F(FatalExitDeathTest, FatalExitEndsWithCodeOne) {
  EXPECT_EXIT(FatalExit(), ::testing::ExitedWithCode(1), "");
}

TEST_F(FatalExitDeathTest, AFailureEndsWithItsBoxOrWithoutOne) {
  // The box only when the failure has a text, shown once the display is
  // gone; exit code 1 either way, at once or after the pause.
  const auto boxAfterRelease = [](std::string_view text, std::string_view caption) {
    if (Surfaces.SystemBackSurface) ShowBoxOnStandardError("display still there", "");
    ShowBoxOnStandardError(text, caption);
  };
  const struct {
    const char* boxText;
    bool atOnce;
  } cases[] = {
      {"..\\BITMAPS\\TILE\\TILE001.BMP", false}, {"Error Loading Bitmap Image", true}, {"", false}};
  for (const auto& c : cases) {
    DisplayFailure failure{DisplayStep::LoadBitmap};
    failure.failBoxText = c.boxText;
    failure.endsAtOnce = c.atOnce;
    const std::string box =
        *c.boxText == '\0'
            ? ""
            : LiteralPattern(std::string("BOX<Message from Fail:|") + c.boxText + ">");
    EXPECT_EXIT(
        {
          SetMessageBoxHandler(boxAfterRelease);
          EndOnDisplayFailure(failure);
        },
        ::testing::ExitedWithCode(1), "^" + box + "$")
        << c.boxText;
  }
}

TEST_F(FatalExitDeathTest, TheInstalledHandlerEndsAFailedFrame) {
  EXPECT_EXIT(
      {
        SetMessageBoxHandler(ShowBoxOnStandardError);
        SetFatalFailureHandler(&EndOnFatalFailure);
        HandleFatalFailure("Unable to Lock");
      },
      ::testing::ExitedWithCode(1), "^BOX<Message from Fail:\\|Unable to Lock>$");
  EXPECT_EXIT(
      {
        SetMessageBoxHandler(ShowBoxOnStandardError);
        SetFatalFailureHandler(&EndOnFatalFailure);
        HandleFatalFailure();
      },
      ::testing::ExitedWithCode(1), "^$");
  // Without a handler nothing may carry on drawing: the process aborts.
  EXPECT_EXIT(HandleFatalFailure(), ::testing::KilledBySignal(SIGABRT), "no fatal-failure handler");
}

}  // namespace
}  // namespace tesk
