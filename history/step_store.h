#pragma once
// The stored steps of the history: the changes of each step in one ring of
// words allocated once at the bound (256 MB unless set otherwise), and the
// steps in order from the oldest to the newest, the undone ones last. A new
// step first drops the undone ones, then the oldest as long as it does not
// fit; a step larger than the whole ring is not kept, and nothing before it.

#include <cstddef>
#include <cstdint>
#include <span>

namespace tesk {

inline constexpr size_t kDefaultHistoryBytes = size_t{256} << 20;
// Steps kept at most, whatever their size.
inline constexpr uint32_t kStepCapacity = 65536;

struct StoredStep {
  uint32_t kind = 0;
  uint32_t offset = 0;  // first word in the ring
  uint32_t words = 0;
  uint64_t generationBefore = 0;
  uint64_t generationAfter = 0;
};

// Forgets every step; the ring stays allocated.
void ClearStoredSteps();
// The bound on the ring's bytes; forgets every step and frees the ring,
// which the next step allocates at the new size.
void SetStoredStepBytes(size_t bytes);

// Stores a step that is not undone, in place of all undone ones.
void StoreStep(const StoredStep& step, std::span<const uint32_t> changes);

// The step the next undo takes back, and the step the next redo makes
// again; nullptr when there is none.
const StoredStep* StepToUndo();
const StoredStep* StepToRedo();
std::span<const uint32_t> ChangesOf(const StoredStep& step);
// The step to undo counts as undone; the step to redo as done again.
void MarkStepUndone();
void MarkStepRedone();

// For the tests and the benchmarks: the steps kept and their words.
uint32_t StoredStepCount();
size_t StoredStepWords();

}  // namespace tesk
