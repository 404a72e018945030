/*
 * Makes journal seeds by running real file set writes in a scratch folder, and rewrites the target
 * names inside a journal. JournalSeeds stops each write at a different stage, reads the journal
 * left on disk and passes it through MoveJournal to take the folder out. MoveJournal walks the
 * length-prefixed names, so a changed name length shifts all that follows; it therefore builds a
 * new buffer instead of patching the old one.
 */
#include "support/journal_fuzzing.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/file_set.h"
#include "platform/sha256.h"

namespace tesk::fuzz {
namespace {
namespace fs = std::filesystem;

// The list's layout: magic (8), member count (4), two tokens (24), per
// member a length (4) and the name, then its SHA-256 (32).
constexpr size_t kNamesStart = 8 + 4 + 24;

// Reads little-endian and checks no bounds: the caller must ensure that at + 4 is within bytes.
uint32_t Word(std::span<const uint8_t> bytes, size_t at) {
  return uint32_t{bytes[at]} | uint32_t{bytes[at + 1]} << 8 | uint32_t{bytes[at + 2]} << 16 |
         uint32_t{bytes[at + 3]} << 24;
}

void PutWord(std::vector<uint8_t>& out, uint32_t word) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(word >> (8 * i)));
}

std::vector<uint8_t> FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

bool RefuseRenameAndCleanUp(FileSetStep step) {
  // The count lasts across commits, so a commit starts with a rename that succeeds only if an even
  // number was tried before it.
  static int renames = 0;
  if (step == FileSetStep::kRename) return renames++ % 2 == 0;  // the second fails
  return step != FileSetStep::kRestore && step != FileSetStep::kRemove;
}

}  // namespace

std::vector<uint8_t> MoveJournal(std::span<const uint8_t> journal, const std::string& folder,
                                 bool fixSum) {
  if (journal.size() < kNamesStart) return {journal.begin(), journal.end()};
  const uint32_t count = Word(journal, 8);
  std::vector<uint8_t> out(journal.begin(), journal.begin() + kNamesStart);
  size_t at = kNamesStart;
  for (uint32_t i = 0; i < count && i < 64; ++i) {
    if (at + 4 > journal.size()) return {journal.begin(), journal.end()};
    const uint32_t length = Word(journal, at);
    // Subtracting from the size, which the check above keeps from wrapping, means a huge length
    // cannot overflow the comparison.
    if (length > journal.size() - at - 4) return {journal.begin(), journal.end()};
    std::string name(journal.begin() + at + 4, journal.begin() + at + 4 + length);
    // With no slash, npos + 1 is 0 and the whole name stays; "/tmp/x/m.a" becomes "m.a".
    name = name.substr(name.find_last_of('/') + 1);
    if (!folder.empty()) name = folder + "/" + name;
    PutWord(out, static_cast<uint32_t>(name.size()));
    out.insert(out.end(), name.begin(), name.end());
    at += 4 + length;
  }
  // A count of 64 or more ends the loop early, so at would not be at the checksum.
  if (count >= 64 || at + 32 > journal.size()) return {journal.begin(), journal.end()};
  if (fixSum) {
    // The sum covers the header and the rewritten names, which is all that out holds here.
    const Sha256Digest sum = Sha256Of(out);
    out.insert(out.end(), sum.begin(), sum.end());
  } else {
    out.insert(out.end(), journal.begin() + at, journal.begin() + at + 32);
  }
  out.insert(out.end(), journal.begin() + at + 32, journal.end());
  return out;
}

std::vector<std::vector<uint8_t>> JournalSeeds(const std::string& folder) {
  const std::string journal = folder + "/.m.journal";
  std::vector<std::string> targets;
  for (const std::string_view name : kJournalTargets)
    targets.push_back(folder + "/" + std::string(name));
  std::vector<std::vector<uint8_t>> seeds;
  // Begun; then committing, its second rename failing and nothing cleaned
  // up after it (as a kill leaves it), once before the rollback mark and
  // once after it.
  for (int stage = 0; stage < 3; ++stage) {
    // Each stage starts afresh, without the files the previous one left behind.
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (size_t i = 0; i < targets.size(); ++i) {
      if (!kOldBytes[i].empty()) std::ofstream(targets[i]) << kOldBytes[i];
    }
    FileSetWrite set;
    std::string error;
    if (!BeginFileSet(journal, targets, set, error)) return seeds;
    for (size_t i = 0; i < targets.size(); ++i) {
      OpenFileSetMember(set, i, error);
      WriteFileSetMember(set, i, kNewBytes[i].data(), static_cast<uint32_t>(kNewBytes[i].size()));
    }
    if (stage > 0) {
      SetFileSetStepHook(RefuseRenameAndCleanUp);
      CommitFileSet(set);
      SetFileSetStepHook(nullptr);
    }
    std::vector<uint8_t> bytes = FileBytes(journal);
    // The committing journal: the one with the rollback mark, less the mark.
    if (stage == 1 && bytes.size() >= 8) bytes.resize(bytes.size() - 8);
    // The old checksum is kept, though it was taken over the names with their folder.
    seeds.push_back(MoveJournal(bytes, "", false));
    ::close(set.journal);  // what is left stays, as after a kill
    set.journal = -1;
  }
  fs::remove_all(folder);
  return seeds;
}

}  // namespace tesk::fuzz
