#pragma once
// The brush size and the mirror, as the keys [ and ], the Options dialog and
// the View menu choose them, and the status bar notices that confirm a
// choice (app/status_notice.h).

#include <cstdint>

#include "terrain/mirror.h"

namespace tesk {

// Keys [ and ]: the brush one size smaller or larger, within 1 to 4, and a
// notice of the size.
void StepBrushSize(int32_t step);
// The Options dialog's Brush list: sizes 1 to 4; others change nothing.
void ChooseBrushSize(uint32_t size);
// The Options dialog's Mirror list: a mode that is exact for the open map's
// size; others change nothing.
void ChooseMirror(MirrorMode mode);
// The View menu's Next Mirror: the next mode in the list's order that is
// exact for the open map's size (None always is), with a notice of it, and
// the Options dialog shows it.
void ChooseNextMirror();

}  // namespace tesk
