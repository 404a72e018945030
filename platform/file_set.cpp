#include "platform/file_set.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>
#include <set>
#include <string_view>
#include <utility>

#include "platform/sha256.h"

namespace tesk {
namespace {

// The journal: its list, once, then the commit record, then marks.
//   list: "TESKSET2", u32 member count, two tokens of 12 random bytes, per
//         member u32 length and the target's bytes (links followed, its
//         folder by its real path); then the SHA-256 of everything before.
//   commit record, appended once every new file is complete and on disk:
//         "CMIT", then per member u8 whether the target existed, and the
//         u64 size and SHA-256 of the old file and of the new one; then the
//         SHA-256 of the record before it. A record cut short or not
//         checking out was never synced, so nothing that depends on it
//         happened: it counts as absent.
//   mark: u32 mark, u32 its complement; only "rolling back" exists, and
//         only after the record. A mark cut short is ignored likewise.
// A recovery compares every file it would touch with what the record says
// it holds, and acts only when all of them are as an interrupted commit
// leaves them.
constexpr char kJournalMagic[8] = {'T', 'E', 'S', 'K', 'S', 'E', 'T', '2'};
constexpr size_t kTokenBytes = 12;
// Temporary and old files are TARGET.tesk-<24 hex digits>: a name no file of
// the user's has by chance, so a recovery never takes one for its own.
constexpr std::string_view kTokenPrefix = ".tesk-";
constexpr uint32_t kCommittingMark = 0x54494D43;   // "CMIT"
constexpr uint32_t kRollingBackMark = 0x4B434142;  // "BACK"
constexpr uint64_t kLargestJournal = 1u << 20;
constexpr size_t kDigestBytes = sizeof(Sha256Digest);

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

void Put32(std::vector<uint8_t>& out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void Put64(std::vector<uint8_t>& out, uint64_t value) {
  Put32(out, static_cast<uint32_t>(value));
  Put32(out, static_cast<uint32_t>(value >> 32));
}

void PutDigest(std::vector<uint8_t>& out, const Sha256Digest& digest) {
  out.insert(out.end(), digest.begin(), digest.end());
}

uint64_t Get(const std::vector<uint8_t>& bytes, size_t at, int count) {
  uint64_t value = 0;
  for (int i = 0; i < count; ++i) value |= uint64_t{bytes[at + i]} << (8 * i);
  return value;
}

Sha256Digest GetDigest(const std::vector<uint8_t>& bytes, size_t at) {
  Sha256Digest digest;
  std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), kDigestBytes, digest.begin());
  return digest;
}

Sha256Digest DigestOfRange(const std::vector<uint8_t>& bytes, size_t from, size_t to) {
  return Sha256Of(std::span(bytes.data() + from, to - from));
}

std::string MemberName(const std::string& target, const std::string& token) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string name = target + std::string(kTokenPrefix);
  for (const char c : token) {
    const auto byte = static_cast<uint8_t>(c);
    name += kHex[byte >> 4];
    name += kHex[byte & 15];
  }
  return name;
}

// A target with its links followed and its folder by its real path, so that
// a set named through a linked folder is the same set as by its real name.
std::string RealTargetOf(const std::string& name) {
  const std::string target = WriteTargetOf(name);
  char* real = ::realpath(FolderOf(target).c_str(), nullptr);
  if (real == nullptr) return target;
  std::string folder(real);
  std::free(real);
  return (folder == "/" ? "" : folder) + "/" + target.substr(target.find_last_of('/') + 1);
}

std::string RealFolderOf(const std::string& path) {
  return FolderOf(RealTargetOf(path));
}

// What a file holds, as far as a recovery compares it.
struct FileContent {
  bool exists = false;
  bool regular = false;  // a regular file that could be read whole
  uint64_t size = 0;
  Sha256Digest hash{};
  bool operator==(const FileContent&) const = default;
};

FileContent ContentOf(const std::string& path) {
  FileContent content;
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return content;
  content.exists = true;
  if (!S_ISREG(status.st_mode)) return content;
  const int file = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) return content;
  Sha256 hash;
  std::vector<uint8_t> chunk(1u << 16);
  for (;;) {
    const ssize_t n = ::read(file, chunk.data(), chunk.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(file);
      return content;
    }
    if (n == 0) break;
    hash.Add(std::span(chunk.data(), static_cast<size_t>(n)));
    content.size += static_cast<uint64_t>(n);
  }
  ::close(file);
  content.regular = true;
  content.hash = hash.Finish();
  return content;
}

// The journal as read: its members and, once its commit record is there,
// what each target held before and holds after the commit.
struct Journal {
  std::vector<FileSetMember> members;
  std::vector<FileContent> old, made;
  JournalState state = JournalState::kWriting;
};

enum class JournalReading {
  kRead,
  kCutShort,  // the list ends early: the write stopped before it made any file
  kForeign,   // not a journal this program wrote, or not of a write it could make
};

std::vector<uint8_t> JournalList(const std::vector<FileSetMember>& members,
                                 const std::string& token, const std::string& token2) {
  std::vector<uint8_t> out(std::begin(kJournalMagic), std::end(kJournalMagic));
  Put32(out, static_cast<uint32_t>(members.size()));
  out.insert(out.end(), token.begin(), token.end());
  out.insert(out.end(), token2.begin(), token2.end());
  for (const FileSetMember& member : members) {
    Put32(out, static_cast<uint32_t>(member.target.size()));
    out.insert(out.end(), member.target.begin(), member.target.end());
  }
  PutDigest(out, DigestOfRange(out, 0, out.size()));
  return out;
}

std::vector<uint8_t> CommitRecord(const std::vector<FileContent>& old,
                                  const std::vector<FileContent>& made) {
  std::vector<uint8_t> out;
  Put32(out, kCommittingMark);
  for (size_t i = 0; i < old.size(); ++i) {
    out.push_back(old[i].exists ? 1 : 0);
    for (const FileContent* content : {&old[i], &made[i]}) {
      Put64(out, content->size);
      PutDigest(out, content->hash);
    }
  }
  PutDigest(out, DigestOfRange(out, 0, out.size()));
  return out;
}

// Reads the commit record at at, when it is whole and checks out.
bool ParseCommitRecord(const std::vector<uint8_t>& bytes, size_t& at, Journal& journal) {
  const size_t count = journal.members.size();
  const size_t length = 4 + count * (1 + 2 * (8 + kDigestBytes)) + kDigestBytes;
  if (bytes.size() - at < length || Get(bytes, at, 4) != kCommittingMark ||
      GetDigest(bytes, at + length - kDigestBytes) !=
          DigestOfRange(bytes, at, at + length - kDigestBytes)) {
    return false;
  }
  size_t field = at + 4;
  for (size_t i = 0; i < count; ++i) {
    const bool existed = bytes[field++] != 0;
    for (std::vector<FileContent>* side : {&journal.old, &journal.made}) {
      FileContent content;
      content.size = Get(bytes, field, 8);
      content.hash = GetDigest(bytes, field + 8);
      content.exists = content.regular = side == &journal.made || existed;
      if (!content.exists) content = {};
      side->push_back(content);
      field += 8 + kDigestBytes;
    }
    journal.members[i].existed = existed;
  }
  at += length;
  return true;
}

// Reads the list, the commit record and the last whole mark. Duplicate
// targets, two equal tokens or a rollback without a commit are no write this
// program makes.
JournalReading ParseJournal(const std::vector<uint8_t>& bytes, Journal& journal) {
  const size_t magic = std::min(bytes.size(), sizeof kJournalMagic);
  if (!std::equal(kJournalMagic, kJournalMagic + magic, bytes.begin())) {
    return JournalReading::kForeign;
  }
  size_t at = sizeof kJournalMagic;
  if (bytes.size() < at + 4 + 2 * kTokenBytes) return JournalReading::kCutShort;
  const uint64_t count = Get(bytes, at, 4);
  at += 4;
  const std::string token(bytes.begin() + at, bytes.begin() + at + kTokenBytes);
  const std::string token2(bytes.begin() + at + kTokenBytes, bytes.begin() + at + 2 * kTokenBytes);
  at += 2 * kTokenBytes;
  if (token == token2) return JournalReading::kForeign;
  journal = {};
  std::set<std::string> targets;
  for (uint64_t i = 0; i < count; ++i) {
    if (at + 4 > bytes.size()) return JournalReading::kCutShort;
    const uint64_t length = Get(bytes, at, 4);
    at += 4;
    if (length > bytes.size() - at) return JournalReading::kCutShort;
    FileSetMember member;
    member.target.assign(bytes.begin() + at, bytes.begin() + at + static_cast<size_t>(length));
    at += static_cast<size_t>(length);
    if (!targets.insert(member.target).second) return JournalReading::kForeign;
    member.temporary = MemberName(member.target, token);
    member.backup = MemberName(member.target, token2);
    journal.members.push_back(std::move(member));
  }
  if (at + kDigestBytes > bytes.size()) return JournalReading::kCutShort;
  if (GetDigest(bytes, at) != DigestOfRange(bytes, 0, at)) return JournalReading::kForeign;
  at += kDigestBytes;
  if (!ParseCommitRecord(bytes, at, journal)) return JournalReading::kRead;
  journal.state = JournalState::kCommitting;
  for (; at + 8 <= bytes.size(); at += 8) {
    const auto mark = static_cast<uint32_t>(Get(bytes, at, 4));
    if (static_cast<uint32_t>(Get(bytes, at + 4, 4)) != ~mark) break;
    if (mark != kRollingBackMark) return JournalReading::kForeign;
    journal.state = JournalState::kRollingBack;
  }
  return JournalReading::kRead;
}

bool AppendMark(int journal, const std::vector<uint8_t>& bytes, std::string& error) {
  if (!Step(FileSetStep::kMark) || ::lseek(journal, 0, SEEK_END) < 0 ||
      !WriteWhole(journal, bytes)) {
    return Fail(error);
  }
  return SyncDescriptor(journal, error);
}

bool AppendRollingBackMark(int journal, std::string& error) {
  std::vector<uint8_t> bytes;
  Put32(bytes, kRollingBackMark);
  Put32(bytes, ~kRollingBackMark);
  return AppendMark(journal, bytes, error);
}

std::string RandomToken() {
  // One generator per thread: sets written on two threads at once draw
  // their tokens without sharing it.
  static thread_local std::mt19937_64 random = [] {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device(), static_cast<unsigned>(::getpid())};
    return std::mt19937_64(seed);
  }();
  std::string token;
  for (size_t i = 0; i < kTokenBytes; ++i) token += static_cast<char>(random() & 0xFF);
  return token;
}

// Refuses a target that is there but no regular file.
bool RegularOrAbsent(const std::string& target, std::string& error) {
  struct stat status {};
  if (::lstat(target.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return true;
  error = target + " is " + std::string(PathKindName(KindOfMode(status.st_mode))) +
          ", not a regular file";
  return false;
}

// Puts one member's new file in place, the old one keeping its second name:
// a hard link, so the target is replaced in one rename; where the file
// system has no hard links the old file is renamed instead. Done already
// when the new file has no temporary name any more.
bool PutInPlace(const FileSetMember& member, std::string& error) {
  if (!Exists(member.temporary)) return true;
  if (!RegularOrAbsent(member.target, error)) return false;
  if (Exists(member.target) && !Exists(member.backup)) {
    if (!Step(FileSetStep::kBackup)) return Fail(error);
    if (::link(member.target.c_str(), member.backup.c_str()) != 0 &&
        !RenameStep(FileSetStep::kBackup, member.target, member.backup, error)) {
      return false;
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

// After a failed replacement: the mark (unless it is there already), then
// the old files back and the journal gone. The journal stays when something
// could not be put back.
bool UndoCommit(int journal, const std::string& journalPath,
                const std::vector<FileSetMember>& members, bool marked, std::string& error) {
  std::string markError;
  // A recovery that finds no mark rolls forward first, as far as it can.
  if (!marked) AppendRollingBackMark(journal, markError);
  return RollBack(members, error) && SyncFolders(journalPath, members, error) &&
         RemoveStep(journalPath, error);
}

void CloseJournal(int& journal) {
  if (journal >= 0) ::close(journal);  // and so unlocked
  journal = -1;
}

// Opens and locks an existing journal; -1 when there is none (busy: locked
// by a live write). writable: it was opened for writing.
int OpenLockedJournal(const std::string& journalPath, bool& busy, bool& writable) {
  busy = false;
  writable = true;
  struct stat status {};
  if (::lstat(journalPath.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return -1;
  int journal = ::open(journalPath.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (journal < 0 && (errno == EROFS || errno == EACCES)) {
    writable = false;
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

// Whether every member is one of the named files (links followed, folders
// by their real paths) and lies in the journal's folder. A recovery renames
// and removes files: only these, which whoever can write the folder could
// change anyway, whatever a journal found there says.
bool OwnFiles(const std::string& journalPath, const std::vector<std::string>& names,
              const std::vector<FileSetMember>& members) {
  const std::string folder = RealFolderOf(journalPath);
  std::set<std::string> own;
  for (const std::string& name : names) {
    const std::string target = RealTargetOf(name);
    if (FolderOf(target) == folder) own.insert(target);
  }
  return std::all_of(members.begin(), members.end(),
                     [&own](const FileSetMember& m) { return own.contains(m.target); });
}

// Whether a member's files are as a commit leaves them on its way forward:
// the new file under its temporary name beside the old target, or in place
// with the old one perhaps still under its second name.
bool AsACommitLeavesThem(const FileSetMember& member, const FileContent& old,
                         const FileContent& made) {
  const FileContent target = ContentOf(member.target);
  const FileContent temporary = ContentOf(member.temporary);
  const FileContent backup = ContentOf(member.backup);
  if (backup.exists && !(old.exists && backup == old)) return false;
  if (!temporary.exists) return target == made;
  return temporary == made && (target == old || (!target.exists && backup.exists));
}

// The same on the way back: the old file under its second name or back in
// place, a file new to the set in place or removed.
bool AsARollbackLeavesThem(const FileSetMember& member, const FileContent& old,
                           const FileContent& made) {
  const FileContent target = ContentOf(member.target);
  const FileContent temporary = ContentOf(member.temporary);
  const FileContent backup = ContentOf(member.backup);
  if (temporary.exists && temporary != made) return false;
  if (backup.exists) {
    return old.exists && backup == old && (target == made || target == old || !target.exists);
  }
  return target == old || (!old.exists && target == made);
}

// Whether the files on disk are exactly those an interrupted write under
// this journal leaves: only then does a recovery act. Before the commit
// record nothing was replaced, and only the write's own temporary files
// are removed.
bool FilesMatchJournal(const Journal& journal) {
  if (journal.state == JournalState::kWriting) return true;
  const auto leaves =
      journal.state == JournalState::kCommitting ? AsACommitLeavesThem : AsARollbackLeavesThem;
  for (size_t i = 0; i < journal.members.size(); ++i) {
    if (!leaves(journal.members[i], journal.old[i], journal.made[i])) return false;
  }
  return true;
}

bool AnyFileLeft(const std::vector<FileSetMember>& members) {
  return std::any_of(members.begin(), members.end(), [](const FileSetMember& m) {
    return Exists(m.temporary) || Exists(m.backup);
  });
}

// Whether this process may change the folder's entries.
bool FolderWritable(const std::string& folder) {
  return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

// The first count members' files were synced and closed: their writers
// have let them go, and they are removed by name.
void RemoveSyncedFiles(const FileSetWrite& set, size_t count) {
  std::string ignored;
  for (size_t i = 0; i < count; ++i) RemoveStep(set.members[i].temporary, ignored);
}

FileSetRecovery Recover(int descriptor, const std::string& journalPath, const Journal& journal,
                        std::string& error) {
  const std::vector<FileSetMember>& members = journal.members;
  const bool pending = AnyFileLeft(members);
  if (journal.state == JournalState::kWriting) {
    for (const FileSetMember& member : members) {
      if (!RemoveStep(member.temporary, error)) return FileSetRecovery::kUnfinished;
    }
    if (!RemoveStep(journalPath, error)) return FileSetRecovery::kUnfinished;
    return pending ? FileSetRecovery::kDiscarded : FileSetRecovery::kNone;
  }
  if (journal.state == JournalState::kCommitting) {
    const bool forward = std::all_of(members.begin(), members.end(),
                                     [&error](const auto& m) { return PutInPlace(m, error); });
    if (forward) {
      if (!FinishCommit(journalPath, members, error)) return FileSetRecovery::kUnfinished;
      return pending ? FileSetRecovery::kFinished : FileSetRecovery::kNone;
    }
  }
  const bool marked = journal.state == JournalState::kRollingBack;
  if (!UndoCommit(descriptor, journalPath, members, marked, error)) {
    return FileSetRecovery::kUnfinished;
  }
  return FileSetRecovery::kRolledBack;
}

// The outcome of a journal that is left as it is.
FileSetRecoveryReport Untouched(FileSetRecovery outcome, std::string error) {
  FileSetRecoveryReport report;
  report.outcome = outcome;
  report.error = std::move(error);
  return report;
}

// RecoverFileSet on the journal open (writable: for writing) and locked as
// descriptor, which stays open.
FileSetRecoveryReport RecoverLockedJournal(int descriptor, bool writable,
                                           const std::string& journalPath,
                                           const std::vector<std::string>& names,
                                           FileSetRecoveryMode mode) {
  FileSetRecoveryReport report;
  const std::vector<uint8_t> bytes = ReadJournal(descriptor);
  Journal journal;
  const JournalReading reading = ParseJournal(bytes, journal);
  const bool repair =
      mode == FileSetRecoveryMode::kPutInOrder && writable && FolderWritable(FolderOf(journalPath));
  if (reading == JournalReading::kCutShort) {
    // The list is written and synced before any temporary file exists and
    // never rewritten: a journal cut short in its list was stopped before
    // the write made any file.
    std::string ignored;
    if (repair) RemoveStep(journalPath, ignored);
    return report;
  }
  if (reading == JournalReading::kForeign || !OwnFiles(journalPath, names, journal.members) ||
      !FilesMatchJournal(journal)) {
    return Untouched(FileSetRecovery::kMismatched,
                     "its journal " + journalPath +
                         " does not match the files beside it (it names files that are not "
                         "this set's, or the files are not those that save made); it was left "
                         "as it is and nothing was changed");
  }
  if (!repair) {
    if (AnyFileLeft(journal.members)) {
      report.outcome = FileSetRecovery::kFound;
      report.error = mode == FileSetRecoveryMode::kPutInOrder
                         ? "the folder " + FolderOf(journalPath) + " cannot be written"
                         : "";
      ListLeftFiles(journal.members, report);
    }
    return report;
  }
  report.outcome = Recover(descriptor, journalPath, journal, report.error);
  if (report.outcome == FileSetRecovery::kUnfinished) ListLeftFiles(journal.members, report);
  return report;
}

constexpr const char* kBusyText = "another program is saving these files right now";

// Puts an earlier write under the journal in order before a new write of
// targets begins; false, with the reason, when the new write may not begin.
// A journal that does not match the files can recover nothing (no recovery
// acts on it) and would stop every later write of the set: it is removed,
// while it is locked so that no other write's journal is taken for it, and
// the new write's journal takes its place. The files it names stay.
bool PutEarlierWriteInOrder(const std::string& journalPath, const std::vector<std::string>& targets,
                            std::string& error) {
  bool busy = false, writable = true;
  int descriptor = OpenLockedJournal(journalPath, busy, writable);
  if (busy) {
    error = kBusyText;
    return false;
  }
  if (descriptor < 0) return true;
  const FileSetRecoveryReport earlier = RecoverLockedJournal(
      descriptor, writable, journalPath, targets, FileSetRecoveryMode::kPutInOrder);
  bool mayBegin = true;
  switch (earlier.outcome) {
    case FileSetRecovery::kUnfinished:
    case FileSetRecovery::kFound:
      error = "an interrupted earlier save could not be finished: " + earlier.error;
      mayBegin = false;
      break;
    case FileSetRecovery::kMismatched:
      if (!RemoveStep(journalPath, error)) {
        error =
            "the journal " + journalPath +
            " of an earlier save, which matches none of the files, could not be removed: " + error;
        mayBegin = false;
      }
      break;
    default:
      break;
  }
  CloseJournal(descriptor);
  return mayBegin;
}

}  // namespace

void SetFileSetStepHook(FileSetStepHook hook) {
  StepHook() = hook;
}

FileSetRecoveryReport RecoverFileSet(const std::string& journalPath,
                                     const std::vector<std::string>& names,
                                     FileSetRecoveryMode mode) {
  bool busy = false, writable = true;
  int descriptor = OpenLockedJournal(journalPath, busy, writable);
  if (descriptor < 0) {
    FileSetRecoveryReport report;
    if (busy) report.outcome = FileSetRecovery::kBusy;
    return report;
  }
  FileSetRecoveryReport report =
      RecoverLockedJournal(descriptor, writable, journalPath, names, mode);
  CloseJournal(descriptor);
  return report;
}

FileSetWrite::~FileSetWrite() {
  DiscardFileSet(*this);
}

bool BeginFileSet(const std::string& journalPath, const std::vector<std::string>& targets,
                  FileSetWrite& set, std::string& error) {
  DiscardFileSet(set);
  if (!PutEarlierWriteInOrder(journalPath, targets, error)) return false;
  std::vector<FileSetMember> members;
  std::set<std::string> named;
  for (const std::string& target : targets) {
    FileSetMember member;
    member.target = RealTargetOf(target);
    if (!named.insert(member.target).second) {
      error = member.target + " is named twice in one set";
      return false;
    }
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
    error = kBusyText;  // created since the recovery above
    return false;
  }
  struct stat created {
  }, atName{};
  if (::flock(journal, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    CloseJournal(journal);  // a recovery took it as a journal cut short and removes it
    error = kBusyText;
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
  if (::fstat(journal, &created) != 0 || ::stat(journalPath.c_str(), &atName) != 0 ||
      created.st_ino != atName.st_ino || created.st_dev != atName.st_dev) {
    CloseJournal(journal);
    error = kBusyText;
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
  // Every new file and its name on disk before the record that makes the
  // set the one a recovery completes; the record holds what each target
  // holds now and will hold, so that a recovery can tell the files it made.
  std::vector<FileContent> old, made;
  for (size_t i = 0; i < set.members.size(); ++i) {
    FileSetMember& member = set.members[i];
    const bool synced = Step(FileSetStep::kSync) && SyncFile(set.writers[i], commit.error);
    if (!synced || !RegularOrAbsent(member.target, commit.error)) {
      if (commit.error.empty()) commit.error = SystemError(errno);
      commit.failedMember = i;
      RemoveSyncedFiles(set, synced ? i + 1 : i);
      DiscardFileSet(set);
      return commit;
    }
    old.push_back(ContentOf(member.target));
    made.push_back(ContentOf(member.temporary));
    member.existed = old.back().exists;
  }
  if (!SyncFolders(set.journalPath, set.members, commit.error) ||
      !AppendMark(set.journal, CommitRecord(old, made), commit.error)) {
    RemoveSyncedFiles(set, set.members.size());
    DiscardFileSet(set);
    return commit;
  }
  for (size_t i = 0; i < set.members.size(); ++i) {
    if (PutInPlace(set.members[i], commit.error)) continue;
    commit.failedMember = i;
    std::string undoError;
    commit.restored = UndoCommit(set.journal, set.journalPath, set.members, false, undoError);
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
