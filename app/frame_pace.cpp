#include "app/frame_pace.h"

#include "app/frame_pipeline.h"
#include "app/mini_map.h"
#include "app/view_presentation.h"
#include "core/editor_state.h"
#include "platform/key_state.h"
#include "platform/window.h"

namespace tesk {
namespace {

struct FramePaceState {
  FramePace pace = FramePace::OnChange;
  bool changed = false;         // a message was handled since the last frame
  bool unseenPosition = false;  // the latched mouse position came under a hold, no frame yet
};
FramePaceState Pace;

}  // namespace

void SetFramePace(FramePace pace) {
  Pace = FramePaceState{};
  Pace.pace = pace;
}

bool FrameWanted() {
  Pace.changed = TakeHandledMessages() || Pace.changed;
  return Pace.pace == FramePace::Continuous || Pace.changed || AnyKeyHeld();
}

void ShowFrame() {
  // This frame shows what every message handled so far did.
  TakeHandledMessages();
  Pace.changed = false;
  Pace.unseenPosition = false;
  RunFrame();
  PresentFrameToWindow();
  RefreshMiniMap();
}

void ShowHeldPositionBefore(uint32_t x, uint32_t y) {
  if (Pace.unseenPosition && (x != InputLatch.MouseX || y != InputLatch.MouseY)) ShowFrame();
}

void NoteLatchedPosition() {
  Pace.unseenPosition = Pace.pace == FramePace::OnChange && AnyKeyHeld();
}

}  // namespace tesk
