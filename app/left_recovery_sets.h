#pragma once
// At start-up, the recovery sets left by editors that did not exit cleanly
// (app/recovery.h) are offered to the user.

namespace tesk {

// Each set left by an editor that did not exit cleanly is offered, Restore
// or Discard. Restore opens it as a modified map under the name it had, and
// the offers end; Discard removes it. A folder whose editor is gone and that
// holds no set is removed without a word.
void OfferLeftRecoverySets();

}  // namespace tesk
