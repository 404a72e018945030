/*
 * Holds the checks a command makes before it writes a picture: whether the path may be written,
 * and whether the map has squares to draw. The refusal is returned as text for the caller to
 * print, while MapHasSquares prints its own.
 */
#include "tools/mapcli/picture_output.h"

#include <QString>
#include <algorithm>
#include <cctype>
#include <string_view>

#include "document/map_file_set.h"
#include "platform/files.h"
#include "tools/mapcli/cli_output.h"
#include "tools/mapcli/commands.h"
#include "tools/mapcli/png_writer.h"

namespace tesk::mapcli {
namespace {

// The extension has to be given in lower case and without its dot, as only the path's letters are
// lowered: foo.DOADS matches "doads".
bool HasExtension(const std::string& path, std::string_view extension) {
  const size_t dot = path.find_last_of('.');
  // A slash after the last dot means the dot is in a folder's name, so /a.doads/pic has no
  // extension.
  return dot != std::string::npos && path.find('/', dot) == std::string::npos &&
         std::equal(path.begin() + static_cast<std::ptrdiff_t>(dot) + 1, path.end(),
                    extension.begin(), extension.end(), [](char a, char b) {
                      return std::tolower(static_cast<unsigned char>(a)) == b;
                    });
}

}  // namespace

std::string PictureOutputRefusal(const std::string& out) {
  if (out == kStandardOutputName) return {};
  // Bytes that are not UTF-8 do not survive the way through QString and back, so a difference
  // shows them.
  if (QString::fromStdString(out).toStdString() != out) {
    return out +
           ": the picture is written only under a name that is valid UTF-8; give one "
           "with -o";
  }
  const PathKind kind = KindOfPath(out);
  if (kind != PathKind::kMissing && kind != PathKind::kRegular) {
    return out + " is " + std::string(PathKindName(kind)) +
           ", not a regular file: the picture was not written";
  }
  const std::string target = WriteTargetOf(out);
  for (const std::string_view extension : kMapSetReadOrder) {
    // Both names count: a link pic.png that leads to foo.terrain is refused too.
    if (HasExtension(out, extension) || HasExtension(target, extension)) {
      return out + " is a file of a map set (." + std::string(extension) +
             "): the picture was not written over it";
    }
  }
  return {};
}

std::string PictureOutputPath(const std::string& argument) {
  return argument == kStandardOutputName ? argument : AbsolutePath(argument);
}

bool MapHasSquares(const MapData& map, const std::string& path) {
  const MapState& settings = map.settings;
  if (settings.MapWidth > 0 && settings.MapHeight > 0) return true;
  PrintError(path + ": the map is " + std::to_string(settings.MapWidth) + " x " +
             std::to_string(settings.MapHeight) + " squares: there is nothing to draw");
  return false;
}

}  // namespace tesk::mapcli
