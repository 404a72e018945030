/*
 * Supplies the map a command works on, either by opening a whole set or by decoding a single file
 * of one. Both entry points reset the editor before loading, print their own errors and warnings,
 * and hand back an exit status that the caller can return as it stands. Failures in parts of a set
 * that still opened, and notes from a decoder, become warnings and leave the status at kExitOk.
 */
#include "tools/mapcli/map_sets.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <span>

#include "app/startup_map.h"
#include "app/startup_state.h"
#include "document/map_file_readers.h"
#include "document/map_file_set.h"
#include "tools/mapcli/cli_output.h"
#include "tools/mapcli/commands.h"
#include "tools/mapcli/editor_session.h"

namespace tesk::mapcli {
namespace {

void WarnOfFailures(const std::vector<MapFileFailure>& failures) {
  for (const MapFileFailure& failure : failures) {
    PrintWarning(failure.path + ": " + failure.reason);
  }
}

struct OneFileDecoder {
  std::string_view extension;
  MapFileResult (*decode)(std::span<const uint8_t> bytes);
};
constexpr std::array<OneFileDecoder, 5> kDecoders = {{
    {kTerrainExtension, &DecodeTerrainFile},
    {kIsoTilesExtension, &DecodeIsoTilesFile},
    {kDoadsExtension, &DecodeDoadsFile},
    {kResourcesExtension, &DecodeResourcesFile},
    {kPlayersExtension, &DecodePlayersFile},
}};

// The span borrows the array's memory, so the QByteArray must outlive it and stay unchanged.
std::span<const uint8_t> BytesOf(const QByteArray& bytes) {
  return {reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size())};
}

}  // namespace

int OpenSetFromStartup(const QString& map, bool withArtwork, std::string& path) {
  ResetEditorToStartupState();
  std::vector<MapFileFailure> failures;
  if (!withArtwork) {
    if (!OpenMapArgument(map, path, failures)) return kExitUnreadable;
    WarnOfFailures(failures);
    return kExitOk;
  }
  path = AbsolutePath(map);
  std::string error;
  // The core has to be up before the set is opened; its failure has a status of its own, apart
  // from that of an unreadable map.
  if (!StartEditorCore(true, error)) {
    PrintError(error);
    return kExitArtwork;
  }
  if (!OpenSetLikeEditor(path, failures, error)) {
    PrintError(error);
    return kExitUnreadable;
  }
  WarnOfFailures(failures);
  return kExitOk;
}

int ReadOneSetFile(const QString& file, std::string& path, std::string_view& extension) {
  ResetEditorToStartupState();
  BuildStartupMap();
  path = AbsolutePath(file);
  // Only the text after the last dot counts and its case is kept: "a.b.doads" gives "doads", while
  // "a.DOADS" matches no decoder.
  const std::string suffix = QFileInfo(file).suffix().toStdString();
  const OneFileDecoder* decoder = nullptr;
  for (const OneFileDecoder& candidate : kDecoders) {
    if (candidate.extension == suffix) decoder = &candidate;
  }
  if (decoder == nullptr) {
    PrintError(path +
               ": not a file of a map set (.terrain, .isotiles, .doads, .resources or "
               ".players)");
    return kExitUsage;
  }
  QFile input(QString::fromStdString(path));
  const QFileInfo info(input);
  if (!info.isFile() || !input.open(QIODevice::ReadOnly)) {
    PrintError(path + (info.exists() ? ": not a readable file" : ": no such file"));
    return kExitUnreadable;
  }
  // As much of the file as the editor's reader of it reads.
  const QByteArray header = input.peek(kMapFileHeaderFieldBytes);
  // peek leaves the read position at the start, so the read below takes in the header again.
  const uint64_t wanted = MapFileBytesWanted(decoder->extension, BytesOf(header));
  // The smaller of the two sizes wins: with 5000 bytes wanted from a file of 300, 300 are read and
  // the decoder gets the short data.
  const QByteArray bytes = input.read(
      static_cast<qint64>(std::min<uint64_t>(wanted, static_cast<uint64_t>(info.size()))));
  const MapFileResult result = decoder->decode(BytesOf(bytes));
  for (const std::string& note : result.notes) PrintWarning(path + ": " + note);
  // This views the decoder table's text, not the local suffix, so it stays valid after the return.
  extension = decoder->extension;
  return kExitOk;
}

}  // namespace tesk::mapcli
