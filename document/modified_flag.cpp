/*
 * Keeps the one shared record of unsaved changes; setting and clearing both advance ChangeCount,
 * even when the flag does not change.
 */
#include "document/modified_flag.h"

namespace tesk {

ModifiedFlagState ModifiedFlag;

void ResetModifiedFlag() {
  ModifiedFlag = ModifiedFlagState{};
}

void SetMapModified() {
  ModifiedFlag.MapModified = true;
  ++ModifiedFlag.ChangeCount;
}

void ClearMapModified() {
  ModifiedFlag.MapModified = false;
  ++ModifiedFlag.ChangeCount;
}

bool IsMapModified() {
  return ModifiedFlag.MapModified;
}

}  // namespace tesk
