#pragma once
// The edit history over the real edit routines: a test starts from the
// start-up map with a folder of its own, runs steps as the shell runs them
// (each between the history's begin and end), and compares what the map
// holds and the bytes a save of it writes.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "document/document.h"
#include "history/edit_history.h"
#include "support/fixture_files.h"
#include "support/map_document.h"

namespace tesk {

// The path, the untitled flag and the caption (the window's own title when
// none was set): New Map and Open change them, and so does a save between
// steps.
struct FileIdentity {
  DocumentState document;
  std::string caption;
};

// What undo and redo must give back. The current altitude and tile set are
// the user's choices, not part of it.
struct EditedState {
  MapDocument map;
  FileIdentity identity;
};

// The five files of a save, in the order of their extensions.
using SavedBytes = std::array<std::string, 5>;

class HistoryTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The start-up map again (256 x 256, flat at 64), no steps, the other set
  // written anew.
  void StartFresh();

  static EditedState TakeState();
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

  // A held stroke with the mouse at each point in turn.
  static void Stroke(EditStepKind kind, const std::vector<std::pair<uint32_t, uint32_t>>& mouse);
  std::filesystem::path folder;
  std::filesystem::path otherSet;  // base path, no extension
  std::string dialogAnswer;
  std::mt19937 random{1};
  int saves = 0;
};

}  // namespace tesk
