/*
 * Runs the edit routines on the editor's global state, with a folder of the test's own for the
 * files, and takes snapshots that can be compared. Setting up puts handlers in place of the
 * dialogs, then writes a second map set to disk and only afterwards builds the start-up map, since
 * both use the same globals. A random step first sets the mouse, the tool values or the dialog's
 * answer, then edits between the history's begin and end; a Save As alone runs outside them.
 * Snapshots are read from the globals, saved bytes from files written under a passing path.
 */
#include "history/history_fixture.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <tuple>
#include <vector>

#include "app/file_commands.h"
#include "app/startup_state.h"
#include "core/editor_state.h"
#include "core/grids.h"
#include "document/map_file_set.h"
#include "document/new_map.h"
#include "history/step_store.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "platform/debug_output.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/window_caption.h"
#include "support/fixture_files.h"
#include "terrain/terrain_editing.h"
#include "terrain/terrain_image.h"

namespace tesk {
namespace {

// The order fixes the places in SavedBytes: index 0 is the terrain file, which the tests also read
// by that index.
constexpr std::array<const char*, 5> kExtensions = {"terrain", "isotiles", "doads", "resources",
                                                    "players"};

// The offset is that of the first letter after the dot: a base of 8 characters gives 9. A failed
// assertion leaves only this function, so the caller still goes on.
void UseSetPath(const std::filesystem::path& base) {
  ASSERT_TRUE(SetMapPath(base.string() + ".isotiles"));
  Document.ExtensionOffset = static_cast<uint32_t>(base.string().size() + 1);
}

}  // namespace

void HistoryTest::SetUp() {
  ResetEditorToStartupState();
  folder = FreshTestFolder("tesk_history_");
  SetDebugSink([](std::string_view) {});
  // No step of these tests may raise a message box, so one that appears fails the test with its
  // text.
  SetMessageBoxHandler(
      [](std::string_view text, std::string_view) { ADD_FAILURE() << "message box: " << text; });
  SetWindowCaptionHandler([](std::string_view) {});
  // The answer is read when the dialog opens, so a test sets it just before the action. An empty
  // answer acts as Cancel. The handler holds this fixture's address and must be taken out before
  // the fixture goes.
  SetFileDialogHandler([this](const FileDialogRequest&, std::string& path) {
    if (dialogAnswer.empty()) return false;
    path = dialogAnswer;
    return true;
  });
  StartFresh();
}

// The first reset gives the other set a known start, the second clears what building it left
// behind. The random generator and the save counter run on.
void HistoryTest::StartFresh() {
  ResetEditorToStartupState();
  WriteOtherSet();
  ResetEditorToStartupState();
  FillNewTerrain();
  RecomputeAltitudeRange();
  ComposeTerrain();
}

// The bound and the handlers outlive a test, so they are put back here for the next one.
void HistoryTest::TearDown() {
  SetEditHistoryBytes(kDefaultHistoryBytes);
  SetFileDialogHandler({});
  SetMessageBoxHandler({});
  SetWindowCaptionHandler({});
  SetDebugSink({});
  ResetEditorToStartupState();
  std::filesystem::remove_all(folder);
}

EditedState HistoryTest::TakeState() {
  EditedState state;
  TakeMapDocument(state.map);
  // Zeroed in every snapshot, so that two states taken under different choices still compare
  // equal.
  state.map.map.CurrentAltitude = 0;
  state.map.map.CurrentTileset = 0;
  state.identity.document = Document;
  state.identity.caption = MainWindowCaption();
  if (state.identity.caption.empty()) state.identity.caption = kEditorTitle;
  return state;
}

std::string HistoryTest::Difference(const EditedState& a, const EditedState& b) {
  const std::string_view map = FirstDifference(a.map, b.map);
  if (!map.empty()) return std::string(map);
  const FileIdentity& x = a.identity;
  const FileIdentity& y = b.identity;
  // Compares all bytes of the document, also those behind the end of the path. The text shows just
  // the paths, so they can read alike when another field is what differs.
  if (std::memcmp(&x.document, &y.document, sizeof x.document) != 0) {
    return "the document: " + std::string(x.document.MapPath.data()) + " / " +
           std::string(y.document.MapPath.data());
  }
  if (x.caption != y.caption) return "the caption: " + x.caption + " / " + y.caption;
  return {};
}

// The live path is exchanged for one in a new numbered folder during the write and put back before
// anything is read, so that a later Save still goes to the map's own files.
SavedBytes HistoryTest::SaveBytes() {
  const DocumentState document = Document;
  const std::filesystem::path base = folder / ("check" + std::to_string(++saves)) / "set";
  std::filesystem::create_directories(base.parent_path());
  UseSetPath(base);
  WriteMapFiles();
  Document = document;
  SavedBytes bytes;
  for (size_t i = 0; i < kExtensions.size(); ++i) {
    bytes[i] = FileContents(base.string() + "." + kExtensions[i]);
    // Two saves that both wrote nothing would compare as equal, so an empty file is a failure
    // here.
    EXPECT_FALSE(bytes[i].empty()) << kExtensions[i];
  }
  std::filesystem::remove_all(base.parent_path());
  return bytes;
}

// Any kind other than raising lowers. All points lie between one begin and one end.
void HistoryTest::Stroke(EditStepKind kind,
                         const std::vector<std::pair<uint32_t, uint32_t>>& mouse) {
  BeginHeldStroke(kind);
  for (const auto& [x, y] : mouse) {
    InputLatch.MouseX = x;
    InputLatch.MouseY = y;
    if (kind == EditStepKind::kRaiseHill) {
      RaiseHill();
    } else {
      LowerHill();
    }
  }
  EndHeldStroke();
}

// Leaves its map in the globals with only the document state reset; StartFresh clears the rest.
// The hills go diagonally from mouse (150, 120) to (650, 420).
void HistoryTest::WriteOtherSet() {
  StartNewMap(98, 78, 40);
  Map.CurrentAltitude = 40;
  for (uint32_t i = 0; i < 6; ++i) {
    InputLatch.MouseX = 150 + 100 * i;
    InputLatch.MouseY = 120 + 60 * i;
    RaiseHill();
  }
  PlaceDoad(3, 320, 320);
  PlaceResource(500, 500, 2500, 2500);
  Editor.CurrentPlayer = 2;
  PlaceStartPosition(20, 20);
  otherSet = folder / "other";
  UseSetPath(otherSet);
  WriteMapFiles();
  ResetDocumentState();
}

// The edit may be refused or find nothing to remove; the caller tells by the edit generation
// whether a step was kept.
void HistoryTest::RandomStep(bool withFiles) {
  const auto pick = [this](uint32_t n) { return static_cast<uint32_t>(random() % n); };
  Editor.ViewOrigin = {pick(40), pick(40)};
  const auto mouse = [&] { return std::pair<uint32_t, uint32_t>{pick(800), pick(600)}; };
  const auto square = [&] { return std::pair<int32_t, int32_t>(pick(60), pick(60)); };
  // Without files the numbers 0 to 8 are drawn, so New Map, Open and Save As cannot come up.
  // Strokes and starts own two numbers each and come twice as often as the others.
  const uint32_t kinds = withFiles ? 12 : 9;
  switch (pick(kinds)) {
    case 0:
    case 1: {
      // Raising and lowering near the map's own altitudes, so that some are
      // made and some refused.
      Map.CurrentAltitude = 60 + pick(9);
      Map.CurrentTileset = pick(2);
      std::vector<std::pair<uint32_t, uint32_t>> path;
      for (uint32_t i = 0, n = 1 + pick(6); i < n; ++i) path.push_back(mouse());
      Stroke(pick(2) == 0 ? EditStepKind::kRaiseHill : EditStepKind::kLowerHill, path);
      return;
    }
    case 2: {
      std::tie(InputLatch.MouseX, InputLatch.MouseY) = mouse();
      // Half of the values are arbitrary 32-bit numbers, the other half lie from 2 to 8.
      Editor.PaintValue = pick(2) == 0 ? static_cast<uint32_t>(random()) : 2 + pick(7);
      BeginEditStep(EditStepKind::kPaintSquare);
      PaintSquare();
      EndEditStep();
      return;
    }
    case 3: {
      const auto [tx, ty] = square();
      BeginEditStep(EditStepKind::kPlaceDoad);
      PlaceDoad(kDoadKindsInListOrder[pick(4)], 32 * tx, 32 * ty);
      EndEditStep();
      return;
    }
    case 4:
      BeginEditStep(EditStepKind::kRemoveDoad);
      RemoveLastDoad();
      EndEditStep();
      return;
    case 5: {
      const auto [tx, ty] = square();
      BeginEditStep(EditStepKind::kPlaceResource);
      PlaceResource(32 * tx + 16, 32 * ty + 16, 2500, 2500);
      EndEditStep();
      return;
    }
    case 6:
      BeginEditStep(EditStepKind::kRemoveResource);
      RemoveLastResource();
      EndEditStep();
      return;
    case 7:
    case 8: {
      const auto [tx, ty] = square();
      Editor.CurrentPlayer = 1 + pick(8);
      BeginEditStep(EditStepKind::kPlaceStart);
      PlaceStartPosition(tx, ty);
      EndEditStep();
      return;
    }
    case 9: {
      constexpr std::array<uint32_t, 3> kSides = {62, 126, 254};
      BeginEditStep(EditStepKind::kNewMap);
      // The altitude is even, from 40 to 78.
      StartNewMap(kSides[pick(3)], kSides[pick(3)], 2 * (20 + pick(20)));
      EndEditStep();
      return;
    }
    case 10:
      dialogAnswer = otherSet.string() + ".isotiles";
      BeginEditStep(EditStepKind::kOpenMap);
      OpenMap();
      EndEditStep();
      return;
    default:
      // A save is no step, but changes the path that the next steps keep.
      dialogAnswer = (folder / ("saved" + std::to_string(pick(3)))).string() + ".isotiles";
      SaveMapAs();
      return;
  }
}

}  // namespace tesk
