#pragma once
// Display tests start and end without surfaces, failures or captured texts.

#include <gtest/gtest.h>

#include <string>

#include "platform/debug_output.h"
#include "platform/message_box.h"
#include "platform/surface.h"
#include "render/rle_sprite.h"
#include "render/surface_set.h"

namespace tesk {

class DisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ReleaseDisplay();
    ResetSpriteSlots();
    SetDebugSink([this](std::string_view text) { debug += text; });
  }
  void TearDown() override {
    SetDebugSink({});
    SetMessageBoxHandler({});
    ResetSurfaceFailures();
    ReleaseDisplay();
    ResetSpriteSlots();
  }
  // Debug texts go to standard error again, so a death test's child shows
  // them to the parent.
  static void DebugToStandardError() { SetDebugSink({}); }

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
