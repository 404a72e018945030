#pragma once
// Replacing a set of files together: once the commit succeeds every target
// holds its new bytes; after a failure or an interruption every target holds
// its old bytes again (or is absent again), also when the process is killed
// or the machine loses power part-way.
//
// A journal, a small file the caller names beside the files (it is none of
// them), is written and synced before any temporary file exists. It lists
// each target (links followed, its folder by its real path) and two random
// tokens: the new bytes go to TARGET.tesk-TOKEN, and while the commit
// replaces a target its old file keeps a second name, TARGET.tesk-TOKEN2.
// Once every new file is complete and on disk, a commit record gives the
// size and SHA-256 of each old and each new file; a mark appended later
// records a rollback, and the journal is removed only when the set is whole
// again. So an interrupted write always leaves its journal, and the next
// RecoverFileSet (the next open or save of the set) finishes or undoes it:
//  - no commit record: nothing was replaced; the temporary files are removed;
//  - the record: the remaining new files are put in place;
//  - "rolling back", written when a replacement failed: the old files are
//    put back and files new to the set removed.
// A recovery first compares every file it would touch with the record, and
// acts only when they are exactly those the interrupted write leaves; a
// journal that does not match (planted, stale, of files changed since) is
// left as it is, with every file beside it, until a new write of the set
// replaces it with its own. Every step is on disk (file
// data, then folder entries) before a step that depends on it. While a
// write or a recovery lasts its journal is locked, so no other process
// recovers it or starts a write of the same set.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/files.h"

namespace tesk {

struct FileSetMember {
  std::string target;     // links followed
  std::string temporary;  // the new bytes until they are put in place
  std::string backup;     // a second name of the old file while the commit lasts
  bool existed = false;   // whether the target existed (when the commit began)
};

enum class FileSetRecovery {
  kNone,        // no interrupted write, or one that had left nothing to do
  kDiscarded,   // it had replaced nothing: its temporary files were removed
  kFinished,    // it was committing: the new files were all put in place
  kRolledBack,  // it was rolling back: the old files were all put back
  kBusy,        // another process is writing the set right now: nothing was done
  kUnfinished,  // it could not be finished or undone: error says why, left what remains
  kFound,       // one is pending, and it was left as it is (kReportOnly, or a folder that
                // cannot be written: error says so); left what it left
  kMismatched,  // the journal does not match the files (error): nothing was done
};

enum class FileSetRecoveryMode {
  kPutInOrder,  // finish or undo an interrupted write
  kReportOnly,  // only tell of one: nothing on disk changes
};

// A file an interrupted write left beside its target.
struct LeftFile {
  std::string path;
  std::string target;
  bool isNew = false;  // the new bytes (else the old file)
};

struct FileSetRecoveryReport {
  FileSetRecovery outcome = FileSetRecovery::kNone;
  // kUnfinished, kFound: why, what the write left, and whether the targets
  // now hold new and old files mixed. kMismatched: why.
  std::string error;
  std::vector<LeftFile> left;
  bool mixed = false;
};

// Finishes or undoes the write whose journal is journalPath, if there is one.
// It touches only the files names give (links followed) that lie in the
// journal's folder, and only when they hold what the journal says: any
// other journal is left as it is (kMismatched), so a journal planted beside
// a set changes nothing. A process that cannot write the folder changes
// nothing either (kFound), and so never writes the journal.
FileSetRecoveryReport RecoverFileSet(const std::string& journalPath,
                                     const std::vector<std::string>& names,
                                     FileSetRecoveryMode mode);

// A set being written. Going without a commit discards it.
struct FileSetWrite {
  std::string journalPath;
  int journal = -1;  // open and locked from BeginFileSet until the set is whole
  std::vector<FileSetMember> members;
  std::vector<FileWriter> writers;  // one per member
  FileSetWrite() = default;
  ~FileSetWrite();
  FileSetWrite(const FileSetWrite&) = delete;
  FileSetWrite& operator=(const FileSetWrite&) = delete;
};

// Recovers an earlier write under the same journal (of targets' files),
// then writes the journal for targets. A journal there that does not match
// the files can recover nothing: it is removed (the files it names stay),
// and this write's journal takes its place. False, with the reason in error
// and nothing on disk changed (but for such a journal's removal), when
// another process is writing the set, an earlier write could not be
// recovered, or the journal cannot be written.
bool BeginFileSet(const std::string& journalPath, const std::vector<std::string>& targets,
                  FileSetWrite& set, std::string& error);
// Creates the member's temporary file: refused as OpenFileForWriting refuses.
bool OpenFileSetMember(FileSetWrite& set, size_t member, std::string& error);
bool WriteFileSetMember(FileSetWrite& set, size_t member, const void* data, uint32_t count);

struct FileSetCommit {
  bool replaced = false;  // every target holds its new bytes
  // When not replaced: the member whose step failed (members.size() for a
  // step of the whole set), why, and whether every target holds its old
  // bytes again (if not, the journal stays for the next recovery).
  size_t failedMember = 0;
  std::string error;
  bool restored = true;
  std::vector<bool> holdsNew;  // when not restored: which targets hold their new file
};

// Puts every member in place; each must have been opened and written.
FileSetCommit CommitFileSet(FileSetWrite& set);
// Removes the temporary files and the journal; the targets are unchanged.
void DiscardFileSet(FileSetWrite& set);

// The steps that change the disk, for tests that stop or fail a write at
// each of them.
enum class FileSetStep {
  kJournal,    // the journal is created and its list written
  kSync,       // a file's or a folder's contents are flushed to disk
  kTemporary,  // a temporary file is created
  kWrite,      // a member's bytes are written
  kMark,       // the commit record or a mark is appended to the journal
  kBackup,     // an old file gets its second name
  kRename,     // a new file is renamed over its target
  kRestore,    // an old file is renamed back over its target
  kRemove,     // a temporary file, a backup, a file new to the set or the journal is removed
};
// Test hook, called before every step; false makes the step fail as an
// input/output error would. nullptr: none. One per process: a test sets it
// while no set is being written on another thread.
using FileSetStepHook = bool (*)(FileSetStep step);
void SetFileSetStepHook(FileSetStepHook hook);

}  // namespace tesk
