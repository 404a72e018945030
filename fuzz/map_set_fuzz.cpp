// A whole set opened by path, as the File menu's Open opens it: the input is
// split into the five files, some of which may be missing. Frames of the
// opened map are drawn with the generated artwork. The set is then saved
// under another name and opened again; what a complete set reads back is
// what the first open gave.
//
// Input: one byte whose bits 0 to 4 say which of .terrain, .isotiles,
// .doads, .resources and .players exist and whose bits 5 to 7 choose the
// mode of the frames, then the files' bytes in that order, separated by
// "TESKNEXT".
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "document/map_file_report.h"
#include "document/map_file_set.h"
#include "document/open_save.h"
#include "support/editor_frames.h"
#include "support/map_fuzzing.h"
#include "terrain/terrain_image.h"

namespace {
using namespace tesk;
using namespace tesk::fuzz;
namespace fs = std::filesystem;

constexpr std::string_view kSeparator = "TESKNEXT";

std::array<std::string_view, kMapFileKindCount> SplitInFive(std::string_view rest) {
  std::array<std::string_view, kMapFileKindCount> pieces{};
  for (size_t i = 0; i < pieces.size(); ++i) {
    const size_t end = i + 1 < pieces.size() ? rest.find(kSeparator) : std::string_view::npos;
    pieces[i] = rest.substr(0, end);
    rest =
        end == std::string_view::npos ? std::string_view{} : rest.substr(end + kSeparator.size());
  }
  return pieces;
}

// Opens the set base by path into map, and draws its view and radar as the
// editor's Open does; the report must name as not opened exactly the files
// of present's bits 0 to 4 that are missing, and have a message exactly when
// a file failed. Returns how many notes it holds.
size_t OpenSet(MapData& map, const fs::path& base, uint8_t present) {
  const MapSetReport report = OpenMapSet(map, base.string() + ".isotiles", kStartupAltitude);
  Require(report.pathTaken && report.files.size() == kMapSetReadOrder.size(),
          "the set was not read");
  if (report.setRead) {
    DrawTerrainView(map);
    BuildRadarImage(map);
  }
  for (size_t i = 0; i < kMapSetReadOrder.size(); ++i) {
    const bool missing = ((present >> i) & 1u) == 0;
    Require((report.files[i].status == MapFileStatus::kNotOpened) == missing,
            "the report does not say which files are missing");
  }
  const size_t failures = MapFileFailures(report).size();
  Require(MapSetReportMessage(report).empty() == (failures == 0),
          "an open with failed files must have a message, and only then");
  RequireConsistentMap(map);
  return failures;
}

void SaveSet(const MapData& map, const fs::path& base) {
  const MapSetReport report = SaveMapSet(map, base.string() + ".isotiles");
  for (const MapFileResult& file : report.files) {
    Require(file.status == MapFileStatus::kReplaced, "saving the map that was opened failed");
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static MapData& first = *new MapData;
  static MapData& second = *new MapData;
  static MapData& third = *new MapData;
  if (size == 0) return 0;
  const uint8_t present = data[0];
  const auto pieces =
      SplitInFive(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));

  StartDisplayOnce();
  StartFromBaseline(first);
  const fs::path input = WorkFolder() / "set";
  for (size_t i = 0; i < kMapSetReadOrder.size(); ++i) {
    const fs::path file = input.string() + "." + std::string(kMapSetReadOrder[i]);
    if ((present >> i) & 1u) {
      WriteInputFile(file, reinterpret_cast<const uint8_t*>(pieces[i].data()), pieces[i].size());
    } else {
      fs::remove(file);
    }
  }
  const size_t firstFailures = OpenSet(first, input, present);
  // The frames changed only the view and the editor's choices.
  RequireSameMap(first, RequireFramesRender(first, present >> 5), "frames with no input");
  // Without an .isotiles file (or with one shorter than its header) the
  // open shows the .terrain file's tiles uncomposed; a saved set always has
  // cells, so its reopening composes them.
  const bool cellsRead = ((present >> 1) & 1u) && pieces[1].size() >= 12;

  SaveSet(first, WorkFolder() / "saved");
  StartFromBaseline(second);
  const size_t secondFailures = OpenSet(second, WorkFolder() / "saved", 0x1F);
  Require(firstFailures > 0 || secondFailures == 0, "a clean set, saved, did not open cleanly");
  if (cellsRead) RequireSameMap(first, second, "opened, saved and opened again");

  SaveSet(second, WorkFolder() / "again");
  StartFromBaseline(third);
  Require(OpenSet(third, WorkFolder() / "again", 0x1F) == secondFailures,
          "a saved set reads differently");
  RequireSameMap(second, third, "a saved set, saved and opened again");
  return 0;
}
