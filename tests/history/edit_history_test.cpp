#include "history/edit_history.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/map_data.h"
#include "document/document.h"
#include "history/history_fixture.h"
#include "history/step_store.h"
#include "objects/doads.h"
#include "platform/window_caption.h"
#include "terrain/geometry.h"
#include "terrain/terrain_editing.h"

namespace tesk {
namespace {

// A random session: each kept step with the state before and after it, and
// the bytes a save wrote at the start and after each step. Between steps
// only a save changes anything, and only the file identity.
struct KeptStep {
  EditedState before;
  EditedState after;
  bool changesFiles;  // New Map or Open
};
struct Session {
  std::vector<KeptStep> steps;
  std::vector<SavedBytes> bytes;  // bytes[i]: after i steps
};

class EditHistoryTest : public HistoryTest {
 protected:
  Session Run(int steps, bool withFiles, bool saving) {
    Session session;
    if (saving) session.bytes.push_back(SaveBytes());
    for (int i = 0; i < steps; ++i) {
      const uint64_t generation = EditGeneration();
      EditedState before = TakeState();
      RandomStep(withFiles);
      if (EditGeneration() == generation) continue;
      const EditStepKind kind = *StepToUndoKind();
      session.steps.push_back({std::move(before), TakeState(),
                               kind == EditStepKind::kNewMap || kind == EditStepKind::kOpenMap});
      if (saving) session.bytes.push_back(SaveBytes());
    }
    return session;
  }
  // The map of target; its file identity only when the step changes files,
  // otherwise the identity stays as it is.
  EditedState Expected(const EditedState& target, bool changesFiles) const {
    EditedState expected = TakeState();
    expected.map = target.map;
    if (changesFiles) expected.identity = target.identity;
    return expected;
  }
  std::string AfterUndo(const KeptStep& step) {
    const EditedState expected = Expected(step.before, step.changesFiles);
    if (!UndoEditStep(map)) return "no undo";
    return Difference(TakeState(), expected);
  }
  std::string AfterRedo(const KeptStep& step) {
    const EditedState expected = Expected(step.after, step.changesFiles);
    if (!RedoEditStep(map)) return "no redo";
    return Difference(TakeState(), expected);
  }
};

// Undone step by step to the start, each undo gives the state before its
// step and a save writes the bytes a save wrote then; redone, each step
// comes back; undo of k then redo of k gives the end again.
TEST_F(EditHistoryTest, RandomSessionsUndoneAndRedoneGiveBackEveryStateAndItsBytes) {
  for (const uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    StartFresh();
    random.seed(seed);
    const Session session = Run(40, true, true);
    const size_t kept = session.steps.size();
    ASSERT_GT(kept, 15u);

    std::mt19937 pick(seed);
    const size_t k = 1 + pick() % kept;
    for (size_t i = kept; i > kept - k; --i) ASSERT_EQ(AfterUndo(session.steps[i - 1]), "");
    for (size_t i = kept - k; i < kept; ++i) ASSERT_EQ(AfterRedo(session.steps[i]), "");
    EXPECT_EQ(SaveBytes(), session.bytes[kept]);
    EXPECT_FALSE(RedoEditStep(map));

    for (size_t step = kept; step > 0; --step) {
      ASSERT_EQ(AfterUndo(session.steps[step - 1]), "") << "undo of step " << step;
      ASSERT_EQ(SaveBytes(), session.bytes[step - 1]) << "undo of step " << step;
    }
    EXPECT_FALSE(UndoEditStep(map));
    for (size_t step = 1; step <= kept; ++step) {
      ASSERT_EQ(AfterRedo(session.steps[step - 1]), "") << "redo of step " << step;
    }
    ASSERT_EQ(SaveBytes(), session.bytes[kept]);
  }
}

TEST_F(EditHistoryTest, ANewStepAfterUndoDropsTheStepsThatCouldHaveBeenRedone) {
  random.seed(11);
  const Session session = Run(20, false, false);
  const size_t kept = session.steps.size();
  ASSERT_GT(kept, 4u);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(UndoEditStep(map));
  const uint64_t undoneTo = EditGeneration();
  BeginEditStep(map, EditStepKind::kPaintSquare);
  PaintSquareAt(map, ViewToSquareTile(10, 10, origin), TileWord{0x12345678u});
  EndEditStep(map);
  EXPECT_FALSE(StepToRedoKind().has_value());
  EXPECT_FALSE(RedoEditStep(map));
  // The new step has a number of its own; undoing it gives back the number
  // of the state it was made on, and then the older steps follow.
  EXPECT_NE(EditGeneration(), undoneTo);
  ASSERT_TRUE(UndoEditStep(map));
  EXPECT_EQ(EditGeneration(), undoneTo);
  EXPECT_EQ(Difference(TakeState(), session.steps[kept - 3].before), "");
  EXPECT_EQ(AfterUndo(session.steps[kept - 4]), "");
}

TEST_F(EditHistoryTest, AStrokeOverManyCellsIsOneStepAndStoresOnlyWhatItChanged) {
  const EditedState start = TakeState();
  // A raise at one cell of the 256 x 256 map: a few kilobytes, not the grids.
  Stroke(EditStepKind::kRaiseHill, {{704, 352}});
  EXPECT_EQ(StoredStepCount(), 1u);
  EXPECT_LT(StoredStepWords() * 4, 4096u);
  EXPECT_GT(StoredStepWords(), 0u);
  ASSERT_TRUE(UndoEditStep(map));
  ResetEditHistory();

  // Key held while the mouse goes along a row of cells, a hill at each.
  std::vector<std::pair<uint32_t, uint32_t>> path;
  for (uint32_t x = 192; x < 800; x += 128) path.push_back({x, 352});
  Stroke(EditStepKind::kRaiseHill, path);
  EXPECT_EQ(StoredStepCount(), 1u);
  EXPECT_EQ(StepToUndoKind(), EditStepKind::kRaiseHill);
  int raisedCentres = 0;
  for (int32_t column = 1; column <= 5; ++column) {
    raisedCentres += ReadCell(map, column, 10).Corners() == 15;
  }
  EXPECT_EQ(raisedCentres, 5);
  ASSERT_TRUE(UndoEditStep(map));
  EXPECT_EQ(Difference(TakeState(), start), "");
  EXPECT_FALSE(UndoEditStep(map));
}

TEST_F(EditHistoryTest, AnActionDuringAHeldStrokeAndUndoDuringItEndTheStrokeSoFar) {
  const EditedState start = TakeState();
  BeginHeldStroke(map, EditStepKind::kRaiseHill);
  RaiseAt(704, 352);
  const EditedState raised = TakeState();
  BeginEditStep(map, EditStepKind::kPlaceDoad);
  PlaceDoad(map, 1, 0, 0);
  EndEditStep(map);
  // The stroke goes on after the placement: a step of its own.
  RaiseAt(320, 352);
  const EditedState raisedAgain = TakeState();
  ASSERT_TRUE(UndoEditStep(map));
  EXPECT_EQ(StoredStepCount(), 3u);
  EXPECT_EQ(StepToRedoKind(), EditStepKind::kRaiseHill);
  EXPECT_EQ(StepToUndoKind(), EditStepKind::kPlaceDoad);
  ASSERT_TRUE(UndoEditStep(map));
  EXPECT_EQ(Difference(TakeState(), raised), "");
  ASSERT_TRUE(UndoEditStep(map));
  EXPECT_EQ(Difference(TakeState(), start), "");
  EndHeldStroke(map);
  EXPECT_EQ(StoredStepCount(), 3u);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(RedoEditStep(map));
  EXPECT_EQ(Difference(TakeState(), raisedAgain), "");
}

TEST_F(EditHistoryTest, ActionsThatChangeNothingAreNoSteps) {
  BeginEditStep(map, EditStepKind::kRemoveDoad);
  RemoveLastDoad(map);  // the list is empty
  EndEditStep(map);
  // Lowering flat ground at its own altitude is refused.
  Stroke(EditStepKind::kLowerHill, {{704, 352}});
  EXPECT_EQ(StoredStepCount(), 0u);
  EXPECT_FALSE(StepToUndoKind().has_value());
  EXPECT_FALSE(UndoEditStep(map));
  EXPECT_EQ(EditGeneration(), 0u);
}

// With a bound of a few steps' size the ring of steps wraps many times: the
// oldest steps go, and every kept one undoes to its exact state.
TEST_F(EditHistoryTest, TheBoundDropsTheOldestStepsAndKeepsTheRestExact) {
  constexpr size_t kBound = 6 * 1024;
  SetEditHistoryBytes(kBound);
  random.seed(21);
  const Session session = Run(300, false, false);
  const size_t made = session.steps.size();
  const size_t kept = StoredStepCount();
  ASSERT_LT(kept, made / 2);
  ASSERT_GT(kept, 3u);
  EXPECT_LE(StoredStepWords() * 4, kBound);
  for (size_t i = 1; i <= kept; ++i) {
    ASSERT_EQ(AfterUndo(session.steps[made - i]), "") << "undo " << i;
  }
  EXPECT_FALSE(UndoEditStep(map));

  // A step larger than the bound is not kept, nor anything before it; the
  // steps after it are.
  BeginEditStep(map, EditStepKind::kNewMap);
  NewMap(254, 254, 40);
  EndEditStep(map);
  EXPECT_EQ(StoredStepCount(), 0u);
  const EditedState newMap = TakeState();
  Stroke(EditStepKind::kRaiseHill, {{704, 352}});
  EXPECT_EQ(StoredStepCount(), 1u);
  ASSERT_TRUE(UndoEditStep(map));
  EXPECT_EQ(Difference(TakeState(), newMap), "");
}

// Undoing Open or New Map gives back the file identity, so that Save writes
// where the restored map came from; a save between steps is not taken back
// by undoing another step.
TEST_F(EditHistoryTest, UndoOfOpenAndNewMapRestoresThePathTheFlagAndTheCaption) {
  const std::filesystem::path first = folder / "first";
  SaveAs(first.string() + ".isotiles");
  Stroke(EditStepKind::kRaiseHill, {{704, 352}});
  Save();
  const SavedBytes firstBytes = SaveBytes();
  const EditedState beforeOpen = TakeState();
  ASSERT_EQ(beforeOpen.identity.document.UntitledFlag, 0u);

  BeginEditStep(map, EditStepKind::kOpenMap);
  OpenSet(otherSet.string() + ".isotiles");
  EndEditStep(map);
  ASSERT_EQ(map.settings.MapWidth, 98u);
  const EditedState opened = TakeState();
  ASSERT_EQ(MainWindowCaption(),
            std::string(kEditorTitle) + " - " + otherSet.string() + ".isotiles");

  BeginEditStep(map, EditStepKind::kNewMap);
  NewMap(62, 62, 64);
  EndEditStep(map);
  EXPECT_EQ(Document.UntitledFlag, 1u);
  ASSERT_TRUE(UndoEditStep(map));
  EXPECT_EQ(Difference(TakeState(), opened), "");

  ASSERT_TRUE(UndoEditStep(map));
  // The caption before the Open, as Save named the first set.
  EXPECT_EQ(MainWindowCaption(), std::string(kEditorTitle) + " - " + first.string() + ".isotiles");
  EXPECT_EQ(Difference(TakeState(), beforeOpen), "");
  // Save asks for no name and writes the first set again, as it was.
  std::filesystem::remove(first.string() + ".terrain");
  Save();
  EXPECT_EQ(FileContents(first.string() + ".terrain"), firstBytes[0]);
  EXPECT_EQ(SaveBytes(), firstBytes);

  // Saved under another name, then a placement and a stroke undone: the new
  // name stays.
  const std::filesystem::path second = folder / "second";
  SaveAs(second.string() + ".isotiles");
  const EditedState savedAsSecond = TakeState();
  BeginEditStep(map, EditStepKind::kPlaceDoad);
  PlaceDoad(map, 1, 640, 640);
  EndEditStep(map);
  Stroke(EditStepKind::kRaiseHill, {{320, 352}});
  ASSERT_TRUE(UndoEditStep(map));
  ASSERT_TRUE(UndoEditStep(map));
  EXPECT_EQ(Difference(TakeState(), savedAsSecond), "");
  EXPECT_EQ(SaveBytes(), firstBytes);
}

// A painted square keeps its word and its mark through a hill stroke
// elsewhere; one over it gives it its composed word; undo and redo bring
// back each state, mark and word.
TEST_F(EditHistoryTest, UndoAndRedoKeepWhichSquaresArePainted) {
  origin = {0, 0};
  const SquareTile square = ViewToSquareTile(200, 200, origin);
  const auto column = static_cast<int32_t>(square.column);
  const auto row = static_cast<int32_t>(square.row);
  const TileWord composed = ReadTile(map, column, row);
  const TileWord paint = TileWord::Make(5, 0, false);
  const auto isPainted = [&] {
    return map.painted.Has(column, row) && ReadTile(map, column, row) == paint;
  };
  BeginEditStep(map, EditStepKind::kPaintSquare);
  PaintSquareAt(map, square, paint);
  EndEditStep(map);
  Stroke(EditStepKind::kRaiseHill, {{700, 500}});
  EXPECT_TRUE(isPainted());
  Stroke(EditStepKind::kRaiseHill, {{200, 200}});
  EXPECT_FALSE(map.painted.Has(column, row));
  EXPECT_NE(ReadTile(map, column, row), paint);

  ASSERT_TRUE(UndoEditStep(map));
  EXPECT_TRUE(isPainted());
  ASSERT_TRUE(UndoEditStep(map));
  EXPECT_TRUE(isPainted());
  ASSERT_TRUE(UndoEditStep(map));
  EXPECT_FALSE(map.painted.Any());
  EXPECT_EQ(ReadTile(map, column, row), composed);
  ASSERT_TRUE(RedoEditStep(map));
  ASSERT_TRUE(RedoEditStep(map));
  EXPECT_TRUE(isPainted());
  ASSERT_TRUE(RedoEditStep(map));
  EXPECT_FALSE(map.painted.Has(column, row));
}

}  // namespace
}  // namespace tesk
