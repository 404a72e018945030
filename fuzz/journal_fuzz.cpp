// The recovery of an interrupted write of a set of files, from any journal
// beside any of the states a write leaves. Input: one byte, then the journal
// with the folder taken out of its names (support/journal_fuzzing.h). The
// byte's bits 0 to 2 say whether each target was replaced (the new file in
// place, the old one under its second name when bit 3 is set) or not (the
// new file under its temporary name); bit 4 only reports; bit 5 keeps the
// list's checksum as the input gives it.
//
// Whatever the journal says: no file but the targets, the names the
// journal's tokens give them and the journal changes; a report changes
// nothing; a recovery that changed a target leaves the targets all old or
// all new.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/file_set.h"
#include "support/fuzz_files.h"
#include "support/journal_fuzzing.h"

namespace {
using namespace tesk;
using namespace tesk::fuzz;
namespace fs = std::filesystem;

using Tree = std::map<std::string, std::string>;  // file name: bytes

Tree TreeOf(const fs::path& folder) {
  Tree tree;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::string& bytes = tree[entry.path().lexically_relative(folder).string()];
    const std::vector<uint8_t> data = [&entry] {
      std::ifstream in(entry.path(), std::ios::binary);
      return std::vector<uint8_t>{std::istreambuf_iterator<char>(in), {}};
    }();
    bytes.assign(data.begin(), data.end());
  }
  return tree;
}

// The name a token of the journal gives a target's file: the 12 bytes at at.
std::string TokenName(std::string_view target, std::span<const uint8_t> journal, size_t at) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string name = std::string(target) + ".tesk-";
  for (size_t i = at; i < at + 12 && i < journal.size(); ++i) {
    name += kHex[journal[i] >> 4];
    name += kHex[journal[i] & 15];
  }
  return name;
}

void Write(const fs::path& path, std::string_view bytes) {
  WriteInputFile(path, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

bool Whole(const Tree& tree, const std::array<std::string_view, 3>& side) {
  for (size_t i = 0; i < kJournalTargets.size(); ++i) {
    const auto file = tree.find("set/" + std::string(kJournalTargets[i]));
    const bool absent = file == tree.end();
    if (side[i].empty() ? !absent : absent || file->second != side[i]) return false;
  }
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t choice = data[0];
  const fs::path root = WorkFolder() / "journal";
  const fs::path folder = root / "set";
  fs::remove_all(root);
  fs::create_directories(folder);
  const std::vector<uint8_t> journal =
      MoveJournal(std::span(data + 1, size - 1), folder.string(), (choice & 0x20) == 0);
  WriteInputFile(folder / ".m.journal", journal.data(), journal.size());
  // The user's own files beside the set and elsewhere.
  Write(folder / "m.b.backup", "the user's backup");
  Write(folder / "notes", "the user's notes");
  fs::create_directories(root / "elsewhere");
  Write(root / "elsewhere" / "m.a", "another folder's file");
  std::vector<std::string> names;
  std::set<std::string> ownNames = {"set/.m.journal"};
  for (size_t i = 0; i < kJournalTargets.size(); ++i) {
    const std::string target = (folder / kJournalTargets[i]).string();
    names.push_back(target);
    const std::string temporary = TokenName(target, journal, 12);
    const std::string backup = TokenName(target, journal, 24);
    for (const std::string& name : {target, temporary, backup}) {
      ownNames.insert(fs::path(name).lexically_relative(root).string());
    }
    const bool replaced = ((choice >> i) & 1) != 0;
    Write(replaced ? target : temporary, kNewBytes[i]);
    if (kOldBytes[i].empty()) continue;
    if (!replaced) Write(target, kOldBytes[i]);
    if (replaced && (choice & 0x08) != 0) Write(backup, kOldBytes[i]);
  }
  const Tree before = TreeOf(root);
  const bool report = (choice & 0x10) != 0;
  const FileSetRecoveryReport recovery =
      RecoverFileSet((folder / ".m.journal").string(), names,
                     report ? FileSetRecoveryMode::kReportOnly : FileSetRecoveryMode::kPutInOrder);
  const Tree after = TreeOf(root);
  if (report || recovery.outcome == FileSetRecovery::kMismatched ||
      recovery.outcome == FileSetRecovery::kFound) {
    Require(after == before, "a recovery that does not act changed a file");
  }
  for (const auto& [name, bytes] : before) {
    const auto now = after.find(name);
    Require(ownNames.contains(name) || (now != after.end() && now->second == bytes),
            "a recovery changed a file that is none of the set's");
  }
  for (const auto& [name, bytes] : after) {
    Require(before.contains(name) || ownNames.contains(name), "a recovery made a file of its own");
  }
  bool targetChanged = false;
  for (const std::string_view target : kJournalTargets) {
    const std::string name = "set/" + std::string(target);
    const auto was = before.find(name), now = after.find(name);
    targetChanged = targetChanged || (was == before.end()) != (now == after.end()) ||
                    (was != before.end() && was->second != now->second);
  }
  if (targetChanged) {
    Require(Whole(after, kOldBytes) || Whole(after, kNewBytes), "a recovery left the set mixed");
  }
  return 0;
}
