#pragma once
// Every test of the editor state starts from the start-up values.

#include <gtest/gtest.h>

#include "app/startup_state.h"

namespace tesk {

class EditorStateTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetEditorToStartupState(); }
  void TearDown() override { ResetEditorToStartupState(); }
};

}  // namespace tesk
