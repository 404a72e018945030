#pragma once
// Display tests start and end without surfaces, failures or captured texts;
// a fatal failure ends the test's process as it ends the editor
// (support/editor_ending.h).

#include <gtest/gtest.h>

#include <string>

#include "platform/debug_output.h"
#include "platform/message_box.h"
#include "platform/surface.h"
#include "render/fatal_failure.h"
#include "render/rle_sprite.h"
#include "render/surface_set.h"
#include "support/editor_ending.h"

namespace tesk {

class DisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ReleaseDisplay();
    ResetSpriteSlots();
    SetDebugSink([this](std::string_view text) { debug += text; });
    SetFatalFailureHandler(&EndTestOnFatalFailure);
  }
  void TearDown() override {
    SetFatalFailureHandler(nullptr);
    SetDebugSink({});
    SetMessageBoxHandler({});
    ResetSurfaceFailures();
    ReleaseDisplay();
    ResetSpriteSlots();
  }
  // Debug texts go to standard error, as with --verbose, so a death test's
  // child shows them to the parent.
  static void DebugToStandardError() {
    SetDebugSink({});
    SetDebugTextToStandardError(true);
  }
  // What the editor's start-up does with the result of a step: a failure
  // ends it.
  static void EndOnFailure(const DisplayStatus& status) {
    if (status) EndTestOnDisplayFailure(*status);
  }

  static uint16_t PixelOf(Surface& surface, int32_t x, int32_t y) {
    const LockedPixels p = LockSurface(surface);
    const uint16_t value = *PixelAt(p, x, y);
    UnlockSurface(surface);
    return value;
  }
  static void SetPixel(Surface& surface, int32_t x, int32_t y, uint16_t value) {
    const LockedPixels p = LockSurface(surface);
    *PixelAt(p, x, y) = value;
    UnlockSurface(surface);
  }

  std::string debug;
};

}  // namespace tesk
