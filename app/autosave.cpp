/*
 * Decides when the recovery set is written or removed, by comparing the map's change count with
 * the one noted at the last successful write. The timer's work and the check after a save share
 * these notes in one static state. The interval has to be set before StartAutosave, which hands it
 * to the timer once.
 */
#include "app/autosave.h"

#include <charconv>
#include <string_view>

#include "app/recovery.h"
#include "app/shell_state.h"
#include "document/document.h"
#include "document/modified_flag.h"
#include "platform/message_box.h"
#include "platform/window.h"

namespace tesk {
namespace {
// One day; as 86,400,000 milliseconds it still fits the 32 bits StartAutosave multiplies in.
constexpr uint32_t kLongestInterval = 24 * 60 * 60;

struct AutosaveState {
  uint32_t Seconds = kDefaultAutosaveSeconds;
  bool SetWritten = false;     // the recovery set holds the map at WrittenChange
  uint64_t WrittenChange = 0;  // ModifiedFlag.ChangeCount when it was written
  bool FailureTold = false;    // a failed write was told; the next success clears it
};

AutosaveState& Autosave() {
  static AutosaveState state;
  return state;
}

bool ReadSeconds(std::string_view text, uint32_t& seconds) {
  const char* end = text.data() + text.size();
  // The parse stops at the first character that is no digit, so "12s" ends short of the text's end
  // and is refused. For "90000" seconds is already overwritten when the range test fails, so
  // callers may use it only on true.
  const auto [at, error] = std::from_chars(text.data(), end, seconds);
  return error == std::errc() && at == end && seconds <= kLongestInterval;
}
}  // namespace

bool ReadAutosaveSeconds(std::string_view value, uint32_t& seconds, std::string& error) {
  if (ReadSeconds(value, seconds)) return true;
  error = std::string(kAutosaveOption) + " takes whole seconds from 0 (no autosave) to " +
          std::to_string(kLongestInterval) + ", not \"" + std::string(value) + "\"";
  return false;
}

void SetAutosaveSeconds(uint32_t seconds) {
  Autosave().Seconds = seconds;
}

bool AutosaveOn() {
  return Autosave().Seconds > 0;
}

void StartAutosave() {
  if (AutosaveOn()) SetTimer(Shell.MainWindow, kAutosaveTimer, Autosave().Seconds * 1000);
}

bool RunAutosave() {
  AutosaveState& state = Autosave();
  if (!IsMapModified()) {
    DropRecoveryOfSavedMap();
    return false;
  }
  // Nothing changed since the last write, so this tick leaves the set alone.
  if (state.SetWritten && state.WrittenChange == ModifiedFlag.ChangeCount) return true;
  std::string error;
  if (!WriteRecoverySet(error)) {
    if (!state.FailureTold) {
      ShowMessageBox(
          "The map could not be saved for recovery after a crash; the autosave goes on "
          "trying. The map itself is unchanged in memory:\n\n" +
              error,
          kEditorTitle);
    }
    // WrittenChange stays as it was, so the next tick tries the write again.
    state.FailureTold = true;
    return false;
  }
  state.SetWritten = true;
  state.WrittenChange = ModifiedFlag.ChangeCount;
  state.FailureTold = false;
  return true;
}

void DropRecoveryOfSavedMap() {
  AutosaveState& state = Autosave();
  // Without SetWritten nothing is removed: a recovery set this state has not noted as written
  // stays where it is.
  if (IsMapModified() || !state.SetWritten) return;
  RemoveRecoverySet();
  state.SetWritten = false;
}

void ResetAutosave() {
  Autosave() = AutosaveState{};
}

}  // namespace tesk
