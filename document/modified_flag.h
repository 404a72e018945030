#pragma once
// Whether the map holds changes that its files do not: set by every edit of
// the terrain, tiles, doads, resource fields or start positions and by an
// Open that could not read every file; cleared by a save that wrote the whole
// set, by New Map and by an Open that read every file. One small record, so
// that whatever else changes the map (an undo) can set and clear it too. It
// belongs to the open document: one per process, on the main thread only;
// the map routines below the shell never set it (their callers in app/ do).

#include <cstdint>

namespace tesk {

struct ModifiedFlagState {
  bool MapModified = false;
  // Counts the changes since start-up: what was written at one count need
  // not be written again while it stays (the autosave compares it).
  uint64_t ChangeCount = 0;
};

extern ModifiedFlagState ModifiedFlag;

void ResetModifiedFlag();
// The map differs from its files; each call is a change.
void SetMapModified();
// The map is what its files hold.
void ClearMapModified();
bool IsMapModified();

}  // namespace tesk
