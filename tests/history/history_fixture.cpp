/*
 * Runs the real terrain, object and file routines between the history's begin and end calls, so
 * that a test can compare states and saved bytes around steps. The map, view origin and tools
 * belong to the fixture, but Document, the edit history, the modified flag and the handlers
 * outlive it, so set-up and tear-down reset both kinds. Stroke and RandomStep open and close their
 * own steps, while NewMap, OpenSet, SaveAs, RaiseAt and LowerAt only do the edit and leave the
 * bracketing to their caller.
 */
#include "history/history_fixture.h"

#include <cstring>
#include <tuple>

#include "document/map_file_set.h"
#include "document/modified_flag.h"
#include "document/new_map.h"
#include "document/open_save.h"
#include "history/step_store.h"
#include "objects/doads.h"
#include "objects/player_starts.h"
#include "objects/resources.h"
#include "platform/debug_output.h"
#include "platform/message_box.h"
#include "platform/window_caption.h"
#include "terrain/composition.h"
#include "terrain/geometry.h"
#include "terrain/painted_squares.h"
#include "terrain/terrain_editing.h"

namespace tesk {
namespace {

// The position here is also the index in SavedBytes: bytes[0] is the terrain file and bytes[4] the
// players file.
constexpr std::array<const char*, 5> kExtensions = {"terrain", "isotiles", "doads", "resources",
                                                    "players"};

void UseSetPath(const std::filesystem::path& base) {
  ASSERT_TRUE(SetMapPath(base.string() + ".isotiles"));
  // The offset counts the dot, so it lands on the extension's first letter: a base of 6 characters
  // has its dot at index 6 and its extension from 7.
  Document.ExtensionOffset = static_cast<uint32_t>(base.string().size() + 1);
}

}  // namespace

void HistoryTest::SetUp() {
  ResetToStartup();
  folder = FreshTestFolder("tesk_history_");
  SetDebugSink([](std::string_view) {});
  // A message box fails the test with its text. It is set before StartFresh, so writing the other
  // set is covered too.
  SetMessageBoxHandler(
      [](std::string_view text, std::string_view) { ADD_FAILURE() << "message box: " << text; });
  SetWindowCaptionHandler([](std::string_view) {});
  StartFresh();
}

// Leaves the terrain cleared, not filled; StartFresh does that afterwards. The random generator
// and the count of saves are kept, so a second StartFresh goes on with both.
void HistoryTest::ResetToStartup() {
  ClearGridsAndSettings(map);
  ResetDoadList(map);
  ResetResourceList(map);
  ResetPlayerStarts(map);
  ResetDocumentState();
  ResetModifiedFlag();
  ResetEditHistory();
  origin = {};
  altitude = 64;
  tileset = 0;
}

void HistoryTest::StartFresh() {
  ResetToStartup();
  WriteOtherSet();
  // The other set was built in the same map at altitude 40, so its hills, objects and altitude
  // must go before the start-up terrain is filled at 64.
  ResetToStartup();
  FillNewTerrain(map, altitude);
  RecomputeAltitudeRange(map, altitude);
  ComposeTerrain(map);
}

void HistoryTest::TearDown() {
  // A test may have changed the history's limit, which would otherwise carry over into the next
  // test.
  SetEditHistoryBytes(kDefaultHistoryBytes);
  SetMessageBoxHandler({});
  SetWindowCaptionHandler({});
  SetDebugSink({});
  ResetToStartup();
  std::filesystem::remove_all(folder);
}

EditedState HistoryTest::TakeState() const {
  EditedState state{map, {Document, std::string(MainWindowCaption())}};
  // A caption never set compares equal to one set to the editor's title.
  if (state.identity.caption.empty()) state.identity.caption = kEditorTitle;
  return state;
}

std::string HistoryTest::Difference(const EditedState& a, const EditedState& b) {
  if (const std::optional<std::string> map = FirstDifference(a.map, b.map)) return *map;
  const FileIdentity& x = a.identity;
  const FileIdentity& y = b.identity;
  // Compares the raw bytes of the whole structure, so the message may show two equal paths when
  // only another field differs.
  if (std::memcmp(&x.document, &y.document, sizeof x.document) != 0) {
    return "the document: " + std::string(x.document.MapPath.data()) + " / " +
           std::string(y.document.MapPath.data());
  }
  if (x.caption != y.caption) return "the caption: " + x.caption + " / " + y.caption;
  return {};
}

SavedBytes HistoryTest::SaveBytes() {
  // UseSetPath overwrites Document, so a copy is kept and put back once the files are written.
  // Each call gets a new folder from the counter, check1 first.
  const DocumentState document = Document;
  const std::filesystem::path base = folder / ("check" + std::to_string(++saves)) / "set";
  std::filesystem::create_directories(base.parent_path());
  UseSetPath(base);
  WriteMapFiles(map);
  Document = document;
  SavedBytes bytes;
  for (size_t i = 0; i < kExtensions.size(); ++i) {
    bytes[i] = FileContents(base.string() + "." + kExtensions[i]);
    EXPECT_FALSE(bytes[i].empty()) << kExtensions[i];
  }
  std::filesystem::remove_all(base.parent_path());
  return bytes;
}

void HistoryTest::RaiseAt(uint32_t x, uint32_t y) {
  // Must be taken before the raise, as ComposeAfterCellEdit is given the state from before the
  // edit. A refused raise composes nothing.
  const ComposedUnderPaint before = ComposedUnderPaintOf(map);
  if (RaiseHillAt(map, PickIsoCell(x, y, origin), altitude, tileset)) {
    ComposeAfterCellEdit(map, before);
  }
}

void HistoryTest::LowerAt(uint32_t x, uint32_t y) {
  const ComposedUnderPaint before = ComposedUnderPaintOf(map);
  if (LowerHillAt(map, PickIsoCell(x, y, origin), altitude, tileset)) {
    ComposeAfterCellEdit(map, before);
  }
}

void HistoryTest::Stroke(EditStepKind kind, const MousePath& mouse) {
  // One begin and end enclose all the points, however many cells they reach. Any kind other than
  // kRaiseHill lowers.
  BeginHeldStroke(map, kind);
  for (const auto& [x, y] : mouse) {
    if (kind == EditStepKind::kRaiseHill) {
      RaiseAt(x, y);
    } else {
      LowerAt(x, y);
    }
  }
  EndHeldStroke(map);
}

void HistoryTest::ShowCaption() const {
  SetMainWindowCaption(std::string(kEditorTitle) + " - " +
                       (Document.UntitledFlag == 1 ? std::string("Untitled")
                                                   : MapPathWithExtension(kIsoTilesExtension)));
}

void HistoryTest::NewMap(uint32_t width, uint32_t height, uint32_t baseAltitude) {
  // Later RaiseAt and LowerAt calls then edit from the new map's own base.
  altitude = baseAltitude;
  StartNewMap(map, width, height, baseAltitude);
  ShowCaption();
}

void HistoryTest::OpenSet(std::string_view path) {
  ASSERT_TRUE(WholeSetDone(OpenMapSet(map, path, altitude))) << path;
  ShowCaption();
}

void HistoryTest::SaveAs(std::string_view path) {
  ASSERT_TRUE(WholeSetDone(SaveMapSet(map, path))) << path;
  ShowCaption();
}

void HistoryTest::Save() {
  ASSERT_EQ(Document.UntitledFlag, 0u) << "Save would ask for a name";
  ASSERT_TRUE(WholeSetDone(SaveMapSetUnderItsName(map)));
  ShowCaption();
}

void HistoryTest::WriteOtherSet() {
  NewMap(98, 78, 40);
  // Six hills along a diagonal of the view, from (150, 120) to (650, 420), picked with the origin
  // that ResetToStartup put at zero.
  for (uint32_t i = 0; i < 6; ++i) RaiseAt(150 + 100 * i, 120 + 60 * i);
  PlaceDoad(map, 3, 320, 320);
  PlaceResource(map, 500, 500, 2500, 2500);
  PlaceStartPositionFor(map, 2, 20, 20);
  otherSet = folder / "other";
  UseSetPath(otherSet);
  WriteMapFiles(map);
  ResetDocumentState();
}

void HistoryTest::RandomStep(bool withFiles) {
  const auto pick = [this](uint32_t n) { return static_cast<uint32_t>(random() % n); };
  origin = {pick(40), pick(40)};
  const auto mouse = [&] { return std::pair<uint32_t, uint32_t>{pick(800), pick(600)}; };
  // Columns and rows run from 0 to 59, so they fit even the smallest side New Map picks below, 62.
  const auto square = [&] { return std::pair<int32_t, int32_t>(pick(60), pick(60)); };
  // With 9 only cases 0 to 8 can come up, none of which touches the document's path; 12 adds New
  // Map, Open and the save.
  const uint32_t kinds = withFiles ? 12 : 9;
  switch (pick(kinds)) {
    case 0:
    case 1: {
      // Raising and lowering near the map's own altitudes, so that some are
      // made and some refused.
      altitude = 60 + pick(9);
      tileset = pick(2);
      MousePath path;
      for (uint32_t i = 0, n = 1 + pick(6); i < n; ++i) path.push_back(mouse());
      Stroke(pick(2) == 0 ? EditStepKind::kRaiseHill : EditStepKind::kLowerHill, path);
      return;
    }
    case 2: {
      const auto [x, y] = mouse();
      // Half the words are raw 32-bit values, the other half small ones from 2 to 8.
      const TileWord word{pick(2) == 0 ? static_cast<uint32_t>(random()) : 2 + pick(7)};
      BeginEditStep(map, EditStepKind::kPaintSquare);
      PaintSquareAt(map, ViewToSquareTile(x, y, origin), word);
      EndEditStep(map);
      return;
    }
    case 3: {
      const auto [tx, ty] = square();
      BeginEditStep(map, EditStepKind::kPlaceDoad);
      PlaceDoad(map, kDoadKindsInListOrder[pick(4)], 32 * tx, 32 * ty);
      EndEditStep(map);
      return;
    }
    case 4:
      BeginEditStep(map, EditStepKind::kRemoveDoad);
      RemoveLastDoad(map);
      EndEditStep(map);
      return;
    case 5: {
      const auto [tx, ty] = square();
      BeginEditStep(map, EditStepKind::kPlaceResource);
      PlaceResource(map, 32 * tx + 16, 32 * ty + 16, 2500, 2500);
      EndEditStep(map);
      return;
    }
    case 6:
      BeginEditStep(map, EditStepKind::kRemoveResource);
      RemoveLastResource(map);
      EndEditStep(map);
      return;
    case 7:
    case 8: {
      const auto [tx, ty] = square();
      const uint32_t player = 1 + pick(8);
      BeginEditStep(map, EditStepKind::kPlaceStart);
      PlaceStartPositionFor(map, player, tx, ty);
      EndEditStep(map);
      return;
    }
    case 9: {
      constexpr std::array<uint32_t, 3> kSides = {62, 126, 254};
      BeginEditStep(map, EditStepKind::kNewMap);
      // The base altitude is even, from 2 * 20 = 40 to 2 * 39 = 78.
      NewMap(kSides[pick(3)], kSides[pick(3)], 2 * (20 + pick(20)));
      EndEditStep(map);
      return;
    }
    case 10:
      BeginEditStep(map, EditStepKind::kOpenMap);
      OpenSet(otherSet.string() + ".isotiles");
      EndEditStep(map);
      return;
    default:
      // A save is no step, but changes the path that the next steps keep.
      SaveAs((folder / ("saved" + std::to_string(pick(3)))).string() + ".isotiles");
      return;
  }
}

}  // namespace tesk
