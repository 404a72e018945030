#pragma once
// The edit history over the real edit routines, on a map of the test's own:
// a test starts from the start-up map with a folder of its own, runs steps
// as the shell runs them (each between the history's begin and end, the
// mouse in view pixels, the File menu's commands with the caption the shell
// shows), and compares what the map holds and the bytes a save of it writes.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/editor_state.h"
#include "core/map_data.h"
#include "document/document.h"
#include "history/edit_history.h"
#include "support/fixture_files.h"

namespace tesk {

// The path, the untitled flag and the caption (the window's own title when
// none was set): New Map and Open change them, and so does a save between
// steps.
struct FileIdentity {
  DocumentState document;
  std::string caption;
};

// What undo and redo must give back. The altitude and tile set the keys
// edit at are the user's choices, not part of it.
struct EditedState {
  MapData map;
  FileIdentity identity;
};

// The five files of a save, in the order of their extensions.
using SavedBytes = std::array<std::string, 5>;

using MousePath = std::vector<std::pair<uint32_t, uint32_t>>;

class HistoryTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The start-up map again (256 x 256, flat at 64), no steps, the other set
  // written anew.
  void StartFresh();

  EditedState TakeState() const;
  // Where two states differ, or an empty text.
  static std::string Difference(const EditedState& a, const EditedState& b);
  // Saves the map into a folder of its own and reads the files back; the
  // document's path stays as it was.
  SavedBytes SaveBytes();

  // One random step as a designer makes them: a held stroke over a few
  // cells, a paint click, placing or removing an object, a start, and with
  // withFiles also New Map, Open of the other set and a Save As between
  // steps.
  void RandomStep(bool withFiles);
  // A set unlike the start-up map, for Open: 98 x 78 at altitude 40.
  void WriteOtherSet();

  // A hill raised or lowered with the mouse at the view point, at the
  // altitude and tile set chosen, as the hill keys make it.
  void RaiseAt(uint32_t x, uint32_t y);
  void LowerAt(uint32_t x, uint32_t y);
  // A held stroke with the mouse at each point in turn.
  void Stroke(EditStepKind kind, const MousePath& mouse);
  // The File menu's commands on the map, each showing the caption the
  // editor shows: New Map (its base altitude becomes the one edited at),
  // Open, Save As and Save of a map that has a name.
  void NewMap(uint32_t width, uint32_t height, uint32_t baseAltitude);
  void OpenSet(std::string_view path);
  void SaveAs(std::string_view path);
  void Save();

  std::unique_ptr<MapData> mapHolder = std::make_unique<MapData>();
  MapData& map = *mapHolder;
  ViewOriginPoint origin{};  // of the view the mouse points are in
  uint32_t altitude = 64;    // the keys edit at
  uint32_t tileset = 0;
  std::filesystem::path folder;
  std::filesystem::path otherSet;  // base path, no extension
  std::mt19937 random{1};
  int saves = 0;

 private:
  void ResetToStartup();
  void ShowCaption() const;
};

}  // namespace tesk
