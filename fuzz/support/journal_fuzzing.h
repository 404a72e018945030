#pragma once
// The journal fuzz target's set and its seeds: three targets in a scratch
// folder, two with old files and one new to the set, and journals of real
// writes of it. A journal names its targets by absolute path, so the corpus
// holds them with the folder taken out of every name, and the target puts
// the folder of its own run back in (the list's checksum made good too).

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tesk::fuzz {

inline constexpr std::array<std::string_view, 3> kJournalTargets = {"m.a", "m.b", "m.c"};
inline constexpr std::array<std::string_view, 3> kOldBytes = {"old a", "old b", ""};  // m.c: none
inline constexpr std::array<std::string_view, 3> kNewBytes = {"new a", "new b", "new c"};

// The journal's list with each name under folder ("" takes the folder out),
// its checksum recomputed when fixSum; bytes that are no list stay as they
// are.
std::vector<uint8_t> MoveJournal(std::span<const uint8_t> journal, const std::string& folder,
                                 bool fixSum);
// Journals of real writes of the set in folder, without their folder: one
// begun, one committing, one rolling back.
std::vector<std::vector<uint8_t>> JournalSeeds(const std::string& folder);

}  // namespace tesk::fuzz
