// tesk-map new OUT [--size WxH] [--altitude A]
#include <QRegularExpression>
#include <cstdint>

#include "core/map_data.h"
#include "document/new_map.h"
#include "platform/files.h"
#include "tools/mapcli/cli_output.h"
#include "tools/mapcli/commands.h"
#include "tools/mapcli/editor_session.h"

namespace tesk::mapcli {
namespace {

// The New Map dialog's initial list texts.
constexpr const char* kDefaultSize = "128x128";
constexpr const char* kDefaultAltitude = "64";

// An unsigned decimal number of at most 32 bits, as the dialog reads its
// list texts.
bool ReadEntry(const QString& text, uint32_t& value) {
  if (!QRegularExpression("^[0-9]+$").match(text).hasMatch()) return false;
  bool ok = false;
  value = text.toUInt(&ok);
  return ok;
}

// Whether a name given for the set names a folder, which holds sets but is
// none: one that exists, or one spelled as a folder ("maps/", ".", "..").
bool NamesFolder(const std::string& name) {
  const std::string last = name.substr(name.find_last_of('/') + 1);
  return last.empty() || last == "." || last == ".." || KindOfPath(name) == PathKind::kFolder;
}

}  // namespace

int RunNewCommand(const QStringList& arguments) {
  QCommandLineParser parser;
  const QCommandLineOption size(
      "size",
      "The width and height entries of the New Map dialog (default 128x128). Each becomes "
      "(n - 1) with bit 0 cleared, low 8 bits: 128 gives 126, 256 gives 254, 0 gives 254.",
      "WxH", kDefaultSize);
  const QCommandLineOption altitude(
      "altitude",
      "The base altitude entry (default 64); it becomes a with bit 0 cleared, low 8 bits.", "A",
      kDefaultAltitude);
  parser.addOption(size);
  parser.addOption(altitude);
  const CommandSyntax syntax{
      "new",
      "Writes a new map set as the editor's New Map dialog makes it and its Save As writes\n"
      "it: flat terrain at the base altitude, no doads, no resource fields, no start positions.\n"
      "Existing files of the set are replaced, all five or none.",
      "OUT", "The set to write, named by any of its files (foo.isotiles, or foo)."};
  std::string out;
  int status = kExitOk;
  if (!ParseCommand(parser, syntax, arguments, out, status)) return status;
  if (out.empty()) {
    PrintError("new takes the name of the set to write (see tesk-map new --help); it is empty");
    return kExitUsage;
  }

  const QStringList sides = parser.value(size).split('x');
  uint32_t width = 0, height = 0, base = 0;
  if (sides.size() != 2 || !ReadEntry(sides[0], width) || !ReadEntry(sides[1], height)) {
    PrintError("--size takes WxH, two unsigned numbers, for example 128x128");
    return kExitUsage;
  }
  if (!ReadEntry(parser.value(altitude), base)) {
    PrintError("--altitude takes an unsigned number, for example 64");
    return kExitUsage;
  }

  const std::string path = AbsolutePath(out);
  if (NamesFolder(out)) {
    PrintError(path + " is a folder: name the set to write in it, for example " +
               (path == "/" ? "" : path) + "/map");
    return kExitFailed;
  }
  // New Map changes the map the editor has open: here its start-up map.
  MapData map;
  MakeStartupMap(map);
  const uint32_t baseAltitude = NewMapAltitudeFromEntry(base);
  StartNewMap(map, NewMapSideFromEntry(width), NewMapSideFromEntry(height), baseAltitude);
  std::string error;
  if (!SaveSetLikeEditor(map, path, error)) {
    PrintError(error);
    return kExitFailed;
  }
  PrintOutput(path + ": a new map of " + std::to_string(map.settings.MapWidth) + " x " +
              std::to_string(map.settings.MapHeight) + " squares at altitude " +
              std::to_string(baseAltitude) + "\n");
  return kExitOk;
}

}  // namespace tesk::mapcli
