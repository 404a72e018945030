// A whole set opened with the File menu's command: the input is split into
// the five files, some of which may be missing. Frames of the opened map are
// drawn with the generated artwork. The set is then saved under another name
// and opened again; what a complete set reads back is what the first open
// gave.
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
#include "support/map_fuzzing.h"

namespace {
using namespace tesk;
using namespace tesk::fuzz;
namespace fs = std::filesystem;

constexpr std::array<std::string_view, 5> kReadOrder = {
    kTerrainExtension, kIsoTilesExtension, kDoadsExtension, kResourcesExtension, kPlayersExtension};
constexpr std::string_view kSeparator = "TESKNEXT";

std::array<std::string_view, 5> SplitInFive(std::string_view rest) {
  std::array<std::string_view, 5> pieces{};
  for (size_t i = 0; i < pieces.size(); ++i) {
    const size_t end = i + 1 < pieces.size() ? rest.find(kSeparator) : std::string_view::npos;
    pieces[i] = rest.substr(0, end);
    rest =
        end == std::string_view::npos ? std::string_view{} : rest.substr(end + kSeparator.size());
  }
  return pieces;
}

// Opens base through the open command; returns how many files it reported.
size_t OpenSet(const fs::path& base) {
  AnswerDialogsWith(base.string() + ".isotiles");
  const int boxesBefore = MessageBoxesShown();
  OpenMap();
  const size_t failures = MapFileReport.failures.size();
  Require(MessageBoxesShown() - boxesBefore == (failures > 0 ? 1 : 0),
          "an open with failed files must tell the user once, and only then");
  RequireConsistentMap();
  return failures;
}

void SaveSet(const fs::path& base) {
  AnswerDialogsWith(base.string() + ".isotiles");
  const int boxesBefore = MessageBoxesShown();
  SaveMapAs();
  Require(MapFileReport.failures.empty() && MessageBoxesShown() == boxesBefore,
          "saving the map that was opened failed");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static MapDocument first, second, third;
  if (size == 0) return 0;
  const uint8_t present = data[0];
  const auto pieces =
      SplitInFive(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));

  StartDisplayOnce();
  StartFromBaseline();
  const fs::path input = WorkFolder() / "set";
  for (size_t i = 0; i < kReadOrder.size(); ++i) {
    const fs::path file = input.string() + "." + std::string(kReadOrder[i]);
    if ((present >> i) & 1u) {
      WriteInputFile(file, reinterpret_cast<const uint8_t*>(pieces[i].data()), pieces[i].size());
    } else {
      fs::remove(file);
    }
  }
  const size_t firstFailures = OpenSet(input);
  TakeMapDocument(first);
  RequireFramesRender(present >> 5);
  // The frames changed only the view and the editor's choices.
  TakeMapDocument(second);
  RequireSameMapDocument(first, second, "frames with no input");
  // Without an .isotiles file (or with one shorter than its header) the
  // open shows the .terrain file's tiles uncomposed; a saved set always has
  // cells, so its reopening composes them.
  const bool cellsRead = ((present >> 1) & 1u) && pieces[1].size() >= 12;

  SaveSet(WorkFolder() / "saved");
  StartFromBaseline();
  const size_t secondFailures = OpenSet(WorkFolder() / "saved");
  Require(firstFailures > 0 || secondFailures == 0, "a clean set, saved, did not open cleanly");
  TakeMapDocument(second);
  if (cellsRead) RequireSameMapDocument(first, second, "opened, saved and opened again");

  SaveSet(WorkFolder() / "again");
  StartFromBaseline();
  Require(OpenSet(WorkFolder() / "again") == secondFailures, "a saved set reads differently");
  TakeMapDocument(third);
  RequireSameMapDocument(second, third, "a saved set, saved and opened again");
  return 0;
}
