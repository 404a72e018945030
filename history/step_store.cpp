#include "history/step_store.h"

#include <array>
#include <cstring>
#include <memory>

namespace tesk {
namespace {

struct StepStoreState {
  // Not initialised: the pages of the ring are taken from the system only
  // as steps come to use them.
  std::unique_ptr<uint32_t[]> ring;
  size_t ringWords = kDefaultHistoryBytes / 4;
  // A circle of steps from the oldest at `first`; the first `done` of the
  // `count` steps are not undone.
  std::array<StoredStep, kStepCapacity> steps{};
  uint32_t first = 0;
  uint32_t count = 0;
  uint32_t done = 0;
};

StepStoreState Store;

StoredStep& StepAt(uint32_t index) {
  return Store.steps[(Store.first + index) % kStepCapacity];
}

void DropOldest() {
  Store.first = (Store.first + 1) % kStepCapacity;
  Store.count -= 1;
  if (Store.done > 0) Store.done -= 1;
}

// Where `words` words go in the ring without overwriting a kept step: behind
// the newest step, or at the start of the ring when they do not fit behind
// it; the oldest steps go until one of the two has room.
size_t PlaceInRing(size_t words) {
  for (; Store.count > 0; DropOldest()) {
    const StoredStep& oldest = StepAt(0);
    const StoredStep& newest = StepAt(Store.count - 1);
    const size_t end = size_t{newest.offset} + newest.words;
    if (newest.offset >= oldest.offset) {
      // The kept steps lie in one stretch: room behind it or before it.
      if (end + words <= Store.ringWords) return end;
      if (words <= oldest.offset) return 0;
    } else if (end + words <= oldest.offset) {
      // The newest steps lie at the start, the oldest at the end: room
      // between them.
      return end;
    }
  }
  return 0;
}

}  // namespace

void ClearStoredSteps() {
  Store.first = 0;
  Store.count = 0;
  Store.done = 0;
}

void SetStoredStepBytes(size_t bytes) {
  ClearStoredSteps();
  Store.ring.reset();
  Store.ringWords = bytes / 4;
}

void StoreStep(const StoredStep& step, std::span<const uint32_t> changes) {
  Store.count = Store.done;
  if (changes.size() > Store.ringWords) {
    ClearStoredSteps();
    return;
  }
  if (!Store.ring) Store.ring.reset(new uint32_t[Store.ringWords]);
  if (Store.count == kStepCapacity) DropOldest();
  const size_t offset = PlaceInRing(changes.size());
  std::memcpy(Store.ring.get() + offset, changes.data(), changes.size_bytes());
  StoredStep& stored = StepAt(Store.count);
  stored = step;
  stored.offset = static_cast<uint32_t>(offset);
  stored.words = static_cast<uint32_t>(changes.size());
  Store.count += 1;
  Store.done = Store.count;
}

const StoredStep* StepToUndo() {
  return Store.done == 0 ? nullptr : &StepAt(Store.done - 1);
}

const StoredStep* StepToRedo() {
  return Store.done == Store.count ? nullptr : &StepAt(Store.done);
}

std::span<const uint32_t> ChangesOf(const StoredStep& step) {
  return {Store.ring.get() + step.offset, step.words};
}

void MarkStepUndone() {
  if (Store.done > 0) Store.done -= 1;
}

void MarkStepRedone() {
  if (Store.done < Store.count) Store.done += 1;
}

uint32_t StoredStepCount() {
  return Store.count;
}

size_t StoredStepWords() {
  size_t words = 0;
  for (uint32_t i = 0; i < Store.count; ++i) words += StepAt(i).words;
  return words;
}

}  // namespace tesk
