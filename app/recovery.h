#pragma once
// Recovery sets. Each running editor has a folder of its own under the
// user's state folder, $XDG_STATE_HOME/tesk-mapedit/recovery/<pid>-XXXXXX
// (by default under ~/.local/state), held by a lock on its file "lock" for as
// long as the process lives. The autosave writes the map there as the set
// "map" with the all-or-nothing writer, after the file "origin", which keeps
// the map's own name. A clean exit removes the folder; the folder of an
// editor that did not exit cleanly stays, and its lock is free once that
// process is gone, however it ended.

#include <functional>
#include <string>

#include "app/recovery_origin.h"

namespace tesk {

// This editor's folder, made (with its lock) the first time it is needed;
// empty, with the reason in error, when it cannot be made.
std::string RecoveryFolder(std::string& error);
// Writes the map as this editor's recovery set without touching its name or
// its modified flag, and no debug texts. False, with the reason, when the
// set was not written whole.
bool WriteRecoverySet(std::string& error);
// Removes this editor's recovery set: the map is saved, or gone.
void RemoveRecoverySet();
// The clean exit: removes this editor's folder and releases its lock.
void EndRecoverySession();

// A set left by an editor that did not exit cleanly: its folder, its
// .isotiles file and the origin of the map it holds.
struct LeftRecoverySet {
  std::string folder;
  std::string isoTilesFile;
  MapOrigin origin;
};
// What becomes of a left set once it was visited: removed or kept, and
// whether the visits end with it.
struct LeftSetOutcome {
  bool remove = false;
  bool stop = false;
};
// Visits each set left by an editor that is gone (its lock is free), with
// the lock held for the visit (app/left_recovery_sets.h offers them). A
// folder whose editor is gone and that holds no set is removed without a
// visit.
void ForEachLeftRecoverySet(const std::function<LeftSetOutcome(const LeftRecoverySet&)>& offer);

}  // namespace tesk
