#include "platform/file_set.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <random>
#include <set>
#include <utility>

namespace tesk {
namespace {

// The journal: its list, once, then 8-byte marks.
//   list: "TESKSET1", u32 member count, token, token2 (6 bytes each), per
//         member u8 existed, u32 length and the target's bytes; then a
//         64-bit FNV-1a checksum of everything before it.
//   mark: u32 mark, u32 its complement. A mark cut short by a crash was
//         never synced, so nothing that depends on it happened: it is ignored.
constexpr char kJournalMagic[8] = {'T', 'E', 'S', 'K', 'S', 'E', 'T', '1'};
constexpr size_t kTokenBytes = 6;
constexpr uint32_t kCommittingMark = 0x54494D43;   // "CMIT"
constexpr uint32_t kRollingBackMark = 0x4B434142;  // "BACK"
constexpr uint64_t kLargestJournal = 1u << 20;

enum class JournalState { kWriting, kCommitting, kRollingBack };

FileSetStepHook& StepHook() {
  static FileSetStepHook hook = nullptr;
  return hook;
}

// Whether the step may run; a refused step fails as an I/O error would.
bool Step(FileSetStep step) {
  if (StepHook() == nullptr || StepHook()(step)) return true;
  errno = EIO;
  return false;
}

bool Exists(const std::string& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0;
}

bool Fail(std::string& error) {
  error = SystemError(errno);
  return false;
}

bool RenameStep(FileSetStep step, const std::string& from, const std::string& to,
                std::string& error) {
  if (Step(step) && ::rename(from.c_str(), to.c_str()) == 0) return true;
  return Fail(error);
}

// Removes path; one that is gone already counts as removed.
bool RemoveStep(const std::string& path, std::string& error) {
  if (!Exists(path)) return true;
  if (Step(FileSetStep::kRemove) && (::unlink(path.c_str()) == 0 || errno == ENOENT)) return true;
  return Fail(error);
}

bool WriteWhole(int descriptor, const std::vector<uint8_t>& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = ::write(descriptor, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    done += static_cast<size_t>(written);
  }
  return true;
}

bool SyncDescriptor(int descriptor, std::string& error) {
  if (Step(FileSetStep::kSync) && (::fdatasync(descriptor) == 0 || errno == EINVAL)) return true;
  return Fail(error);
}

// Every folder the set's names live in: the targets' and the journal's.
bool SyncFolders(const std::string& journalPath, const std::vector<FileSetMember>& members,
                 std::string& error) {
  std::set<std::string> folders{FolderOf(journalPath)};
  for (const FileSetMember& member : members) folders.insert(FolderOf(member.target));
  for (const std::string& folder : folders) {
    if (!Step(FileSetStep::kSync)) return Fail(error);
    if (!SyncFolder(folder, error)) return false;
  }
  return true;
}

uint64_t Checksum(const uint8_t* bytes, size_t count) {
  uint64_t hash = 0xCBF29CE484222325u;
  for (size_t i = 0; i < count; ++i) hash = (hash ^ bytes[i]) * 0x100000001B3u;
  return hash;
}

void Put32(std::vector<uint8_t>& out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

uint64_t Get(const std::vector<uint8_t>& bytes, size_t at, int count) {
  uint64_t value = 0;
  for (int i = 0; i < count; ++i) value |= uint64_t{bytes[at + i]} << (8 * i);
  return value;
}

std::string MemberName(const std::string& target, const std::string& token) {
  return target + "." + token;
}

std::vector<uint8_t> JournalList(const std::vector<FileSetMember>& members,
                                 const std::string& token, const std::string& token2) {
  std::vector<uint8_t> out(std::begin(kJournalMagic), std::end(kJournalMagic));
  Put32(out, static_cast<uint32_t>(members.size()));
  out.insert(out.end(), token.begin(), token.end());
  out.insert(out.end(), token2.begin(), token2.end());
  for (const FileSetMember& member : members) {
    out.push_back(member.existed ? 1 : 0);
    Put32(out, static_cast<uint32_t>(member.target.size()));
    out.insert(out.end(), member.target.begin(), member.target.end());
  }
  const uint64_t sum = Checksum(out.data(), out.size());
  Put32(out, static_cast<uint32_t>(sum));
  Put32(out, static_cast<uint32_t>(sum >> 32));
  return out;
}

bool IsToken(const std::string& token) {
  return token.size() == kTokenBytes && std::all_of(token.begin(), token.end(), [](char c) {
           return std::isalnum(static_cast<unsigned char>(c));
         });
}

// Reads the list and the last whole mark; false when the list does not
// check out.
bool ParseJournal(const std::vector<uint8_t>& bytes, std::vector<FileSetMember>& members,
                  JournalState& state) {
  size_t at = sizeof kJournalMagic;
  if (bytes.size() < at + 4 + 2 * kTokenBytes ||
      !std::equal(std::begin(kJournalMagic), std::end(kJournalMagic), bytes.begin())) {
    return false;
  }
  const uint64_t count = Get(bytes, at, 4);
  at += 4;
  const std::string token(bytes.begin() + at, bytes.begin() + at + kTokenBytes);
  const std::string token2(bytes.begin() + at + kTokenBytes, bytes.begin() + at + 2 * kTokenBytes);
  at += 2 * kTokenBytes;
  if (!IsToken(token) || !IsToken(token2) || token == token2) return false;
  members.clear();
  for (uint64_t i = 0; i < count; ++i) {
    if (at + 5 > bytes.size()) return false;
    FileSetMember member;
    member.existed = bytes[at] != 0;
    const uint64_t length = Get(bytes, at + 1, 4);
    at += 5;
    if (length > bytes.size() - at) return false;
    member.target.assign(bytes.begin() + at, bytes.begin() + at + static_cast<size_t>(length));
    at += static_cast<size_t>(length);
    member.temporary = MemberName(member.target, token);
    member.backup = MemberName(member.target, token2);
    members.push_back(std::move(member));
  }
  if (at + 8 > bytes.size() || Get(bytes, at, 8) != Checksum(bytes.data(), at)) return false;
  at += 8;
  state = JournalState::kWriting;
  for (; at + 8 <= bytes.size(); at += 8) {
    const auto mark = static_cast<uint32_t>(Get(bytes, at, 4));
    if (static_cast<uint32_t>(Get(bytes, at + 4, 4)) != ~mark) break;
    if (mark == kCommittingMark) state = JournalState::kCommitting;
    if (mark == kRollingBackMark) state = JournalState::kRollingBack;
  }
  return true;
}

bool AppendMark(int journal, uint32_t mark, std::string& error) {
  std::vector<uint8_t> bytes;
  Put32(bytes, mark);
  Put32(bytes, ~mark);
  if (!Step(FileSetStep::kMark) || ::lseek(journal, 0, SEEK_END) < 0 ||
      !WriteWhole(journal, bytes)) {
    return Fail(error);
  }
  return SyncDescriptor(journal, error);
}

std::string RandomToken() {
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  // One generator per thread: sets written on two threads at once draw
  // their tokens without sharing it.
  static thread_local std::mt19937_64 random(std::random_device{}() ^
                                             static_cast<uint64_t>(::getpid()));
  std::uniform_int_distribution<size_t> letter(0, sizeof kLetters - 2);
  std::string token;
  for (size_t i = 0; i < kTokenBytes; ++i) token += kLetters[letter(random)];
  return token;
}

// Puts one member's new file in place, the old one keeping its second name:
// a hard link, so the target is replaced in one rename; where the file
// system has no hard links the old file is renamed instead. Done already
// when the new file has no temporary name any more.
bool PutInPlace(const FileSetMember& member, std::string& error) {
  if (!Exists(member.temporary)) return true;
  struct stat old {};
  if (::lstat(member.target.c_str(), &old) == 0) {
    if (!S_ISREG(old.st_mode)) {
      error = member.target + " is " + std::string(PathKindName(KindOfMode(old.st_mode))) +
              ", not a regular file";
      return false;
    }
    if (!Exists(member.backup)) {
      if (!Step(FileSetStep::kBackup)) return Fail(error);
      if (::link(member.target.c_str(), member.backup.c_str()) != 0 &&
          !RenameStep(FileSetStep::kBackup, member.target, member.backup, error)) {
        return false;
      }
    }
  }
  return RenameStep(FileSetStep::kRename, member.temporary, member.target, error);
}

// Whether the target holds the new bytes: its temporary file was renamed
// over it and the old file is not back.
bool HoldsNewFile(const FileSetMember& member) {
  return !Exists(member.temporary) &&
         (Exists(member.backup) || (!member.existed && Exists(member.target)));
}

// Puts every old file back and removes the new ones. Goes on past a
// failure, so as much as can be is put back; false then, with the first
// reason in error.
bool RollBack(const std::vector<FileSetMember>& members, std::string& error) {
  bool restored = true;
  std::string failure;
  for (const FileSetMember& member : members) {
    bool ok = true;
    if (Exists(member.backup)) {
      // When the rename over the target never happened the backup is a
      // second name of the target's own file: the rename back then does
      // nothing and the name is removed.
      ok = RenameStep(FileSetStep::kRestore, member.backup, member.target, failure) &&
           RemoveStep(member.backup, failure);
    } else if (HoldsNewFile(member)) {
      ok = RemoveStep(member.target, failure);
    }
    ok = ok && RemoveStep(member.temporary, failure);
    if (!ok && restored) error = failure;
    restored = restored && ok;
  }
  return restored;
}

// Once every target holds its new file: the renames on disk, then the
// backups and the journal gone.
bool FinishCommit(const std::string& journalPath, const std::vector<FileSetMember>& members,
                  std::string& error) {
  if (!SyncFolders(journalPath, members, error)) return false;
  for (const FileSetMember& member : members) {
    if (!RemoveStep(member.backup, error)) return false;
  }
  return SyncFolders(journalPath, members, error) && RemoveStep(journalPath, error);
}

// After a failed replacement: the mark, then the old files back and the
// journal gone. The journal stays when something could not be put back.
bool UndoCommit(int journal, const std::string& journalPath,
                const std::vector<FileSetMember>& members, std::string& error) {
  std::string markError;
  AppendMark(journal, kRollingBackMark, markError);  // a recovery without it rolls forward first
  return RollBack(members, error) && SyncFolders(journalPath, members, error) &&
         RemoveStep(journalPath, error);
}

void CloseJournal(int& journal) {
  if (journal >= 0) ::close(journal);  // and so unlocked
  journal = -1;
}

// Opens and locks an existing journal; -1 when there is none (busy: locked
// by a live write).
int OpenLockedJournal(const std::string& journalPath, bool& busy) {
  busy = false;
  struct stat status {};
  if (::lstat(journalPath.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return -1;
  int journal = ::open(journalPath.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (journal < 0 && (errno == EROFS || errno == EACCES)) {
    journal = ::open(journalPath.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  }
  if (journal < 0) return -1;
  if (::flock(journal, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    busy = true;
    CloseJournal(journal);
    return -1;
  }
  // Finished and removed by its writer between the open and the lock.
  if (::fstat(journal, &status) != 0 || !S_ISREG(status.st_mode) || status.st_nlink == 0) {
    CloseJournal(journal);
  }
  return journal;
}

std::vector<uint8_t> ReadJournal(int journal) {
  std::vector<uint8_t> bytes(kLargestJournal);
  size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n =
        ::pread(journal, bytes.data() + got, bytes.size() - got, static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  bytes.resize(got);
  return bytes;
}

void ListLeftFiles(const std::vector<FileSetMember>& members, FileSetRecoveryReport& report) {
  bool anyNew = false, anyOld = false;
  for (const FileSetMember& member : members) {
    if (Exists(member.temporary)) report.left.push_back({member.temporary, member.target, true});
    if (Exists(member.backup)) report.left.push_back({member.backup, member.target, false});
    (HoldsNewFile(member) ? anyNew : anyOld) = true;
  }
  report.mixed = anyNew && anyOld;
}

// Whether every member is one of the named files (links followed) and lies
// in the journal's folder. A recovery renames and removes files: only these,
// which whoever can write the folder could change anyway, whatever a journal
// found there says.
bool OwnFiles(const std::string& journalPath, const std::vector<std::string>& names,
              const std::vector<FileSetMember>& members) {
  std::set<std::string> own;
  for (const std::string& name : names) {
    const std::string target = WriteTargetOf(name);
    if (FolderOf(target) == FolderOf(journalPath)) own.insert(target);
  }
  return std::all_of(members.begin(), members.end(),
                     [&own](const FileSetMember& m) { return own.contains(m.target); });
}

// The first count members' files were synced and closed: their writers
// have let them go, and they are removed by name.
void RemoveSyncedFiles(const FileSetWrite& set, size_t count) {
  std::string ignored;
  for (size_t i = 0; i < count; ++i) RemoveStep(set.members[i].temporary, ignored);
}

FileSetRecovery Recover(int journal, const std::string& journalPath,
                        const std::vector<FileSetMember>& members, JournalState state,
                        std::string& error) {
  const bool pending = std::any_of(members.begin(), members.end(), [](const FileSetMember& m) {
    return Exists(m.temporary) || Exists(m.backup);
  });
  if (state == JournalState::kWriting) {
    for (const FileSetMember& member : members) {
      if (!RemoveStep(member.temporary, error)) return FileSetRecovery::kUnfinished;
    }
    if (!RemoveStep(journalPath, error)) return FileSetRecovery::kUnfinished;
    return pending ? FileSetRecovery::kDiscarded : FileSetRecovery::kNone;
  }
  if (state == JournalState::kCommitting) {
    const bool forward = std::all_of(members.begin(), members.end(),
                                     [&error](const auto& m) { return PutInPlace(m, error); });
    if (forward) {
      if (!FinishCommit(journalPath, members, error)) return FileSetRecovery::kUnfinished;
      return pending ? FileSetRecovery::kFinished : FileSetRecovery::kNone;
    }
  }
  if (!UndoCommit(journal, journalPath, members, error)) return FileSetRecovery::kUnfinished;
  return FileSetRecovery::kRolledBack;
}

}  // namespace

void SetFileSetStepHook(FileSetStepHook hook) {
  StepHook() = hook;
}

FileSetRecoveryReport RecoverFileSet(const std::string& journalPath,
                                     const std::vector<std::string>& names) {
  FileSetRecoveryReport report;
  bool busy = false;
  int journal = OpenLockedJournal(journalPath, busy);
  if (busy) report.outcome = FileSetRecovery::kBusy;
  if (journal < 0) return report;
  const std::vector<uint8_t> bytes = ReadJournal(journal);
  std::vector<FileSetMember> members;
  JournalState state = JournalState::kWriting;
  if (!ParseJournal(bytes, members, state)) {
    // The list is written and synced before any temporary file exists and
    // never rewritten: a journal whose list does not check out was cut
    // short before the write made any file.
    std::string ignored;
    RemoveStep(journalPath, ignored);
    CloseJournal(journal);
    return report;
  }
  if (!OwnFiles(journalPath, names, members)) {
    report.outcome = FileSetRecovery::kUnfinished;
    report.error = "its journal " + journalPath +
                   " names files that are not this set's, or lie in another folder; nothing "
                   "was changed";
    CloseJournal(journal);
    return report;
  }
  report.outcome = Recover(journal, journalPath, members, state, report.error);
  if (report.outcome == FileSetRecovery::kUnfinished) ListLeftFiles(members, report);
  CloseJournal(journal);
  return report;
}

FileSetWrite::~FileSetWrite() {
  DiscardFileSet(*this);
}

bool BeginFileSet(const std::string& journalPath, const std::vector<std::string>& targets,
                  FileSetWrite& set, std::string& error) {
  constexpr const char* kBusy = "another program is saving these files right now";
  DiscardFileSet(set);
  const FileSetRecoveryReport earlier = RecoverFileSet(journalPath, targets);
  if (earlier.outcome == FileSetRecovery::kBusy) {
    error = kBusy;
    return false;
  }
  if (earlier.outcome == FileSetRecovery::kUnfinished) {
    error = "an interrupted earlier save could not be finished: " + earlier.error;
    return false;
  }
  std::vector<FileSetMember> members;
  for (const std::string& target : targets) {
    FileSetMember member;
    member.target = WriteTargetOf(target);
    member.existed = Exists(member.target);
    members.push_back(std::move(member));
  }
  // Tokens that name no file yet, so that removing the set's files never
  // removes another's.
  std::string token, token2;
  for (bool taken = true; taken;) {
    token = RandomToken();
    token2 = RandomToken();
    taken = token == token2;
    for (FileSetMember& member : members) {
      member.temporary = MemberName(member.target, token);
      member.backup = MemberName(member.target, token2);
      taken = taken || Exists(member.temporary) || Exists(member.backup);
    }
  }
  if (!Step(FileSetStep::kJournal)) return Fail(error);
  int journal = ::open(journalPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (journal < 0) {
    if (errno != EEXIST) return Fail(error);
    error = kBusy;  // created since the recovery above
    return false;
  }
  struct stat created {
  }, named{};
  if (::flock(journal, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    CloseJournal(journal);  // a recovery took it as a journal cut short and removes it
    error = kBusy;
    return false;
  }
  if (!WriteWhole(journal, JournalList(members, token, token2)) ||
      !SyncDescriptor(journal, error) || !SyncFolders(journalPath, {}, error)) {
    if (error.empty()) error = SystemError(errno);
    ::unlink(journalPath.c_str());
    CloseJournal(journal);
    return false;
  }
  // Still the journal under its name: no other process took it for one cut short.
  if (::fstat(journal, &created) != 0 || ::stat(journalPath.c_str(), &named) != 0 ||
      created.st_ino != named.st_ino || created.st_dev != named.st_dev) {
    CloseJournal(journal);
    error = kBusy;
    return false;
  }
  set.journalPath = journalPath;
  set.journal = journal;
  set.members = std::move(members);
  set.writers.resize(set.members.size());
  return true;
}

bool OpenFileSetMember(FileSetWrite& set, size_t member, std::string& error) {
  if (!Step(FileSetStep::kTemporary)) return Fail(error);
  const FileSetMember& m = set.members[member];
  return OpenFileForWriting(m.target, m.temporary, set.writers[member], error);
}

bool WriteFileSetMember(FileSetWrite& set, size_t member, const void* data, uint32_t count) {
  FileWriter& writer = set.writers[member];
  if (!Step(FileSetStep::kWrite)) writer.writeFailed = true;
  return WriteFileBytes(writer, data, count);
}

FileSetCommit CommitFileSet(FileSetWrite& set) {
  FileSetCommit commit;
  commit.failedMember = set.members.size();
  // Every new file and its name on disk before the mark that makes the set
  // the one a recovery completes.
  for (size_t i = 0; i < set.members.size(); ++i) {
    if (!Step(FileSetStep::kSync) || !SyncFile(set.writers[i], commit.error)) {
      if (commit.error.empty()) commit.error = SystemError(errno);
      commit.failedMember = i;
      RemoveSyncedFiles(set, i);
      DiscardFileSet(set);
      return commit;
    }
  }
  if (!SyncFolders(set.journalPath, set.members, commit.error) ||
      !AppendMark(set.journal, kCommittingMark, commit.error)) {
    RemoveSyncedFiles(set, set.members.size());
    DiscardFileSet(set);
    return commit;
  }
  for (size_t i = 0; i < set.members.size(); ++i) {
    if (PutInPlace(set.members[i], commit.error)) continue;
    commit.failedMember = i;
    std::string undoError;
    commit.restored = UndoCommit(set.journal, set.journalPath, set.members, undoError);
    if (!commit.restored) {
      commit.error +=
          "; the files replaced before it could not all be put back (" + undoError + ")";
      for (const FileSetMember& member : set.members) {
        commit.holdsNew.push_back(HoldsNewFile(member));
      }
    }
    CloseJournal(set.journal);
    set.members.clear();
    set.writers.clear();
    return commit;
  }
  commit.replaced = true;
  // What is left to do (the syncs, the backups' and the journal's removal)
  // a recovery does too: should it fail, the set is whole and the next open
  // tidies up.
  std::string ignored;
  FinishCommit(set.journalPath, set.members, ignored);
  CloseJournal(set.journal);
  set.members.clear();
  set.writers.clear();
  return commit;
}

void DiscardFileSet(FileSetWrite& set) {
  if (set.journal < 0) return;
  std::string ignored;
  for (FileWriter& writer : set.writers) DiscardFile(writer);
  RemoveStep(set.journalPath, ignored);
  CloseJournal(set.journal);
  set.members.clear();
  set.writers.clear();
}

}  // namespace tesk
