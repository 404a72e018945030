#pragma once
// The autosave: while the map has unsaved changes, every AutosaveSeconds
// (the command line's --autosave-seconds N, 120 by default, 0 for none) the
// map is written to this editor's recovery folder (app/recovery.h), never
// over the user's own files and without touching the map's name, caption or
// modified flag. Once the map has no unsaved changes the recovery set goes.

#include <cstdint>
#include <string>
#include <string_view>

namespace tesk {

inline constexpr uint32_t kAutosaveTimer = 1;  // the main window's timer id
inline constexpr uint32_t kDefaultAutosaveSeconds = 120;

// The option that sets the autosave's interval: "--autosave-seconds N" or
// "--autosave-seconds=N" (app/command_line.h).
inline constexpr std::string_view kAutosaveOption = "--autosave-seconds";
// Reads the option's N; false, with the reason in error, when it is no whole
// number of seconds up to a day.
bool ReadAutosaveSeconds(std::string_view value, uint32_t& seconds, std::string& error);
void SetAutosaveSeconds(uint32_t seconds);
bool AutosaveOn();

// Starts the main window's autosave timer when autosave is on.
void StartAutosave();
// The timer's work. With changes that the recovery set does not hold yet,
// writes it; a failure is told once, until a write succeeds again. True
// when the recovery set holds the map as it is.
bool RunAutosave();
// After a command that may have saved the map: without unsaved changes, the
// recovery set is removed at once.
void DropRecoveryOfSavedMap();
// The start-up values: 120 seconds, nothing written yet.
void ResetAutosave();

}  // namespace tesk
