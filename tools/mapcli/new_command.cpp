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

// The New Map dialog's initial list texts; the size is taken as it is.
constexpr const char* kDefaultSize = "128x128";
constexpr const char* kDefaultAltitude = "64";
// The sides a map can have: even, from 2 to 254 squares (what the dialog's
// arithmetic can make).
constexpr uint32_t kLargestSide = 254;

bool IsMapSide(uint32_t side) {
  return side >= 2 && side <= kLargestSide && side % 2 == 0;
}

// An unsigned decimal number of at most 32 bits, as the dialog reads its
// list texts.
bool ReadEntry(const QString& text, uint32_t& value) {
  // The pattern turns away signs, blanks and empty text before toUInt, which would let "+5" or "
  // 5" through.
  if (!QRegularExpression("^[0-9]+$").match(text).hasMatch()) return false;
  bool ok = false;
  // Digits alone can still be too large: 4294967295 is read, 4294967296 clears ok.
  value = text.toUInt(&ok);
  return ok;
}

// Whether a name given for the set names a folder, which holds sets but is
// none: one that exists, or one spelled as a folder ("maps/", ".", "..").
bool NamesFolder(const std::string& name) {
  // Without a slash find_last_of gives npos, and adding 1 wraps to 0, so the whole name is taken.
  // "maps/" leaves an empty part and "maps/.." leaves "..", both folders even when nothing of that
  // name exists.
  const std::string last = name.substr(name.find_last_of('/') + 1);
  return last.empty() || last == "." || last == ".." || KindOfPath(name) == PathKind::kFolder;
}

}  // namespace

int RunNewCommand(const QStringList& arguments) {
  QCommandLineParser parser;
  const QCommandLineOption size(
      "size", "The width and height of the map in squares (default 128x128): even, from 2 to 254.",
      "WxH", kDefaultSize);
  const QCommandLineOption altitude(
      "altitude",
      "The base altitude entry (default 64); it becomes a with bit 0 cleared, low 8 bits.", "A",
      kDefaultAltitude);
  parser.addOption(size);
  parser.addOption(altitude);
  const CommandSyntax syntax{
      "new",
      "Writes a new map set of exactly the size given, as the editor's New Map makes it\n"
      "and its Save As writes it: flat terrain at the base altitude, no doads, no resource\n"
      "fields, no start positions.\n"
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
  if (!IsMapSide(width) || !IsMapSide(height)) {
    PrintError("--size takes even sides from 2 to 254 squares, for example 128x128; " +
               sides[0].toStdString() + "x" + sides[1].toStdString() + " is none");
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
  StartNewMap(map, width, height, baseAltitude);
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
