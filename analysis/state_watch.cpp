/*
 * Keeps the bytes of the last look as one run, compares the new parts with it in order and
 * replaces it only on a difference.
 */
#include "analysis/state_watch.h"

#include <algorithm>
#include <cstring>

namespace tesk {

bool StateWatch::Changed(std::span<const Part> parts) {
  size_t total = 0;
  for (const Part part : parts) total += part.size();
  bool same = seen_ && total == copy_.size();
  for (size_t at = 0, i = 0; same && i < parts.size(); at += parts[i].size(), ++i) {
    // An empty span may have a null pointer, which memcmp must not be given even for zero bytes.
    same =
        parts[i].empty() || std::memcmp(copy_.data() + at, parts[i].data(), parts[i].size()) == 0;
  }
  if (same) return false;
  copy_.resize(total);
  size_t at = 0;
  for (const Part part : parts) {
    std::copy(part.begin(), part.end(), copy_.begin() + static_cast<std::ptrdiff_t>(at));
    at += part.size();
  }
  seen_ = true;
  return true;
}

void StateWatch::Forget() {
  // Only the flag is cleared, so the copy's storage is used again.
  seen_ = false;
}

}  // namespace tesk
