// Writing files through QSaveFile: the bytes go to a temporary file beside
// the target, which is flushed and renamed over the target on commit only.
#include <QSaveFile>
#include <QString>

#include "platform/files.h"

namespace tesk {

struct SaveFileState {
  explicit SaveFileState(const QString& path) : file(path) {}
  QSaveFile file;
  bool writeFailed = false;
};

// Defaulted here, where SaveFileState is complete, so that the state a writer owns can be
// destroyed.
FileWriter::FileWriter() = default;
FileWriter::~FileWriter() = default;
FileWriter::FileWriter(FileWriter&&) noexcept = default;
FileWriter& FileWriter::operator=(FileWriter&&) noexcept = default;

namespace {
// Bytes that may still be written before writes fail, counted across all writers; a negative value
// means no limit.
int64_t& BytesBeforeFailure() {
  static int64_t bytes = -1;
  return bytes;
}
}  // namespace

void FailFileWritesAfter(int64_t bytes) {
  BytesBeforeFailure() = bytes;
}

bool OpenFileForWriting(std::string_view path, FileWriter& writer, std::string& error) {
  const QString resolved = QString::fromStdString(ResolvePath(path));
  writer.state = std::make_unique<SaveFileState>(resolved);
  if (!writer.state->file.open(QIODevice::WriteOnly)) {
    error = writer.state->file.errorString().toStdString();
    writer.state.reset();
    return false;
  }
  return true;
}

// With a budget of 10, a write of 16 passes on 10 bytes, leaves the budget at 0 and returns false.
bool WriteFileBytes(FileWriter& writer, const void* data, uint32_t count) {
  if (!writer.state) return false;
  int64_t& budget = BytesBeforeFailure();
  uint32_t allowed = count;
  if (budget >= 0 && budget < count) allowed = static_cast<uint32_t>(budget);
  const qint64 written =
      allowed == 0 ? 0 : writer.state->file.write(static_cast<const char*>(data), allowed);
  // A failed write returns -1, which must not raise the budget.
  if (budget >= 0) budget -= std::max<qint64>(written, 0);
  if (written != static_cast<qint64>(count)) {
    // Remembered so that CommitFile refuses the file even if the caller ignored this result or
    // later writes succeed.
    writer.state->writeFailed = true;
    return false;
  }
  return true;
}

// Leaves the writer empty whatever the outcome, so a second commit reports that the file was not
// opened. After a failed write the target keeps its earlier content.
bool CommitFile(FileWriter& writer, std::string& error) {
  if (!writer.state) {
    error = "the file was not opened";
    return false;
  }
  if (writer.state->writeFailed) {
    error = "a write failed";
    writer.state->file.cancelWriting();
    writer.state.reset();
    return false;
  }
  const bool ok = writer.state->file.commit();
  if (!ok) error = writer.state->file.errorString().toStdString();
  writer.state.reset();
  return ok;
}

// Does nothing on a writer that is empty or already committed.
void DiscardFile(FileWriter& writer) {
  if (writer.state) writer.state->file.cancelWriting();
  writer.state.reset();
}

}  // namespace tesk
