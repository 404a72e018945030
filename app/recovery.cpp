#include "app/recovery.h"

#include <string_view>
#include <vector>

#include "app/document_map.h"
#include "app/recovery_origin.h"
#include "document/document.h"
#include "document/map_file_report.h"
#include "document/map_file_set.h"
#include "document/open_save.h"
#include "platform/debug_output.h"
#include "platform/file_set.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/process.h"

namespace tesk {
namespace {
constexpr std::string_view kLockName = "lock";
constexpr std::string_view kOriginName = "origin";
constexpr std::string_view kSetBase = "map";

struct RecoverySession {
  std::string folder;  // empty until the first autosave makes it
  FileLock lock;
};

RecoverySession& Session() {
  static RecoverySession session;
  return session;
}

std::string RecoveryRoot() {
  return UserStateFolder() + "/tesk-mapedit/recovery";
}

std::string InFolder(std::string_view folder, std::string_view name) {
  return std::string(folder) + "/" + std::string(name);
}

std::string SetFile(std::string_view folder, std::string_view extension) {
  return InFolder(folder, std::string(kSetBase) + "." + std::string(extension));
}

MapOrigin OriginOfMap() {
  return {Document.UntitledFlag, Document.ExtensionOffset, std::string(MapPathText())};
}

// Written as the map files are, through a journal of its own (a set of one
// file), so that a kill leaves either the old text or the new.
std::string JournalOfFile(const std::string& path) {
  const size_t name = path.find_last_of('/') + 1;  // 0 without a folder
  return path.substr(0, name) + "." + path.substr(name) + ".journal";
}

bool WriteWholeFile(const std::string& path, const std::string& text, std::string& error) {
  FileSetWrite set;
  if (!BeginFileSet(JournalOfFile(path), {path}, set, error) || !OpenFileSetMember(set, 0, error))
    return false;
  if (!WriteFileSetMember(set, 0, text.data(), static_cast<uint32_t>(text.size()))) {
    error = "could not write " + path;
    return false;
  }
  const FileSetCommit commit = CommitFileSet(set);
  error = commit.error;
  return commit.replaced;
}

bool ReadSmallFile(const std::string& path, std::string& text) {
  FileReader reader;
  if (!OpenFileForReading(path, reader)) return false;
  std::vector<uint8_t> bytes;
  AppendFileBytes(reader, bytes, 2 * kMapPathCapacity);
  CloseFile(reader);
  text.assign(bytes.begin(), bytes.end());
  return true;
}

// What an autosave killed part-way left in a folder whose editor is gone:
// the origin's journal and temporary file, and the map set's, finished or
// undone as a save of them would.
void PutLeftFilesInOrder(const std::string& folder) {
  const std::string origin = InFolder(folder, kOriginName);
  RecoverFileSet(JournalOfFile(origin), {origin}, FileSetRecoveryMode::kPutInOrder);
  const std::string set = SetFile(folder, kIsoTilesExtension);
  RecoverInterruptedSave(set, ExtensionOffsetOf(set), FileSetRecoveryMode::kPutInOrder);
}

}  // namespace

std::string RecoveryFolder(std::string& error) {
  RecoverySession& session = Session();
  if (!session.folder.empty()) return session.folder;
  const std::string root = RecoveryRoot();
  std::string made;
  if (!MakeFolders(root, error) || !MakeUniqueFolder(root, ".new-", made, error)) return {};
  // Locked before it is given its name, so that no other editor takes it for
  // the folder of one that is gone.
  if (TakeFileLock(InFolder(made, kLockName), true, session.lock) != LockResult::kTaken) {
    error = made + ": the lock cannot be taken";
    RemoveEntry(made);
    return {};
  }
  const std::string folder =
      InFolder(root, std::to_string(CurrentProcessId()) + "-" + made.substr(made.size() - 6));
  if (!RenameEntry(made, folder, error)) {
    ReleaseFileLock(session.lock);
    RemoveEntry(made);
    return {};
  }
  session.folder = folder;
  return folder;
}

bool WriteRecoverySet(std::string& error) {
  const std::string folder = RecoveryFolder(error);
  if (folder.empty()) return false;
  const SilencedDebugOutput silence;
  if (!WriteWholeFile(InFolder(folder, kOriginName), OriginText(OriginOfMap()), error))
    return false;
  const MapSetReport report = SaveMapSetCopy(DocumentMap, SetFile(folder, kIsoTilesExtension));
  if (WholeSetDone(report)) return true;
  error = MapSetReportMessage(report);
  return false;
}

void RemoveRecoverySet() {
  const std::string& folder = Session().folder;
  if (folder.empty()) return;
  // The origin first: a set without it is not offered.
  RemoveEntry(InFolder(folder, kOriginName));
  for (const std::string_view extension : kMapSetReadOrder) RemoveEntry(SetFile(folder, extension));
}

void EndRecoverySession() {
  RecoverySession& session = Session();
  if (!session.folder.empty()) RemoveEntry(session.folder);
  ReleaseFileLock(session.lock);
  session.folder.clear();
}

void ForEachLeftRecoverySet(const std::function<LeftSetOutcome(const LeftRecoverySet&)>& offer) {
  const std::string root = RecoveryRoot();
  for (const std::string& name : FolderEntries(root)) {
    const std::string folder = InFolder(root, name);
    // Names with a dot are folders still being made.
    if (name.starts_with('.') || folder == Session().folder) continue;
    FileLock lock;
    // A lock that is held belongs to an editor that runs.
    if (TakeFileLock(InFolder(folder, kLockName), false, lock) != LockResult::kTaken) continue;
    PutLeftFilesInOrder(folder);
    std::string text;
    LeftRecoverySet set{folder, SetFile(folder, kIsoTilesExtension), {}};
    if (!ReadSmallFile(InFolder(folder, kOriginName), text) || !ParseOrigin(text, set.origin) ||
        !LookUpFile(set.isoTilesFile).exists) {
      RemoveEntry(folder);
      ReleaseFileLock(lock);
      continue;
    }
    const LeftSetOutcome outcome = offer(set);
    if (outcome.remove) RemoveEntry(folder);
    ReleaseFileLock(lock);
    if (outcome.stop) return;
  }
}

}  // namespace tesk
