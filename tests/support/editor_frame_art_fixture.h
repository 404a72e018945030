#pragma once
// The frame art (support/frame_art_fixture.h) over the whole editor's
// start-up state, ending on a fatal failure as the editor does: for the
// shell's suites.

#include "app/fatal_exit.h"
#include "support/editor_fixture.h"
#include "support/frame_art_fixture.h"

namespace tesk {

using EditorFrameArtTest = FrameArtFixture<EditorStateTest, &EndOnFatalFailure>;

}  // namespace tesk
