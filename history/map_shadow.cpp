#include "history/map_shadow.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "core/map_data.h"
#include "document/document.h"
#include "platform/window_caption.h"

namespace tesk {
namespace {

// The caption is the editor's title, " - " and at most a whole MapPath.
constexpr uint32_t kCaptionCapacity = (kEditorTitle.size() + 3 + kMapPathCapacity + 4) & ~3u;

// The caption as the map's part: its length and text, zero after the end.
struct CaptionCopy {
  uint32_t length = 0;
  std::array<char, kCaptionCapacity> text{};
};

// The map is compared as one stretch of 32-bit words, whatever parts it
// has: a part added to MapData is recorded with nothing to change here, as
// long as it holds no padding.
struct ShadowCopy {
  MapData map;
  DocumentState document;
  CaptionCopy caption;
};

ShadowCopy Shadow;
CaptionCopy LiveCaption;

enum class PartKind {
  kRuns,   // stored as runs of changed words
  kWhole,  // stored whole when any word changed
};

// One part of the comparison: its live bytes (const while they are only
// compared), its shadow and its size in words.
template <typename Byte>
struct MapPart {
  Byte* live;
  unsigned char* shadow;
  uint32_t words;
  PartKind kind;
};

template <typename Byte, typename T>
MapPart<Byte> PartOf(Byte* live, T& shadow, PartKind kind) {
  static_assert(std::has_unique_object_representations_v<T> && sizeof(T) % 4 == 0,
                "a part is compared word by word");
  return {live, reinterpret_cast<unsigned char*>(&shadow), static_cast<uint32_t>(sizeof(T) / 4),
          kind};
}

enum PartIndex : uint32_t { kMapPart, kDocumentPart, kCaptionPart, kPartCount };

// The parts of the given map and the file identity, against the shadow.
template <typename MapValue, typename Byte = std::conditional_t<std::is_const_v<MapValue>,
                                                                const unsigned char, unsigned char>>
std::array<MapPart<Byte>, kPartCount> PartsOf(MapValue& map) {
  return {{
      PartOf(reinterpret_cast<Byte*>(&map), Shadow.map, PartKind::kRuns),
      PartOf(reinterpret_cast<Byte*>(&Document), Shadow.document, PartKind::kWhole),
      PartOf(reinterpret_cast<Byte*>(&LiveCaption), Shadow.caption, PartKind::kWhole),
  }};
}

// Header words of a run: part, first word, word count.
constexpr uint32_t kRunHeaderWords = 3;
// Runs closer than this many equal words become one run: a run header
// costs more than the equal words between.
constexpr uint32_t kMergeGap = 2;
// Equal stretches are skipped this many words at a time.
constexpr uint32_t kBlockWords = 16;

// The changes of the last comparison, room for the largest: every word of
// every part in one run.
constexpr uint32_t kChangeCapacity = kPartCount * kRunHeaderWords + 2 * sizeof(ShadowCopy) / 4;
std::array<uint32_t, kChangeCapacity> ChangeBuffer;

template <typename Byte>
bool WordDiffers(const MapPart<Byte>& part, uint32_t word) {
  return std::memcmp(part.live + 4 * size_t{word}, part.shadow + 4 * size_t{word}, 4) != 0;
}

// Appends the run [first, end) of the part, its shadow words (before) then
// its map words (after), and brings the shadow up to date.
template <typename Byte>
uint32_t* AppendRun(uint32_t index, const MapPart<Byte>& part, uint32_t first, uint32_t end,
                    uint32_t* out) {
  const size_t count = end - first;
  const size_t at = 4 * size_t{first};
  out[0] = index;
  out[1] = first;
  out[2] = static_cast<uint32_t>(count);
  out += kRunHeaderWords;
  std::memcpy(out, part.shadow + at, 4 * count);
  std::memcpy(out + count, part.live + at, 4 * count);
  std::memcpy(part.shadow + at, part.live + at, 4 * count);
  return out + 2 * count;
}

template <typename Byte>
uint32_t* AppendChangedRuns(uint32_t index, const MapPart<Byte>& part, uint32_t* out) {
  const uint32_t words = part.words;
  // Most steps end with the map as it was: one compare of the whole part
  // says so at memcmp's speed, and only a part that differs is scanned.
  if (std::memcmp(part.live, part.shadow, 4 * size_t{words}) == 0) return out;
  uint32_t i = 0;
  while (i < words) {
    if (i + kBlockWords <= words &&
        std::memcmp(part.live + 4 * size_t{i}, part.shadow + 4 * size_t{i}, 4 * kBlockWords) == 0) {
      i += kBlockWords;
      continue;
    }
    if (!WordDiffers(part, i)) {
      ++i;
      continue;
    }
    uint32_t end = i + 1;
    for (uint32_t j = end; j < words && j - end < kMergeGap; ++j) {
      if (WordDiffers(part, j)) end = j + 1;
    }
    out = AppendRun(index, part, i, end, out);
    i = end;
  }
  return out;
}

// Whether the changes in [begin, end) hold a run of the part.
bool Contains(const uint32_t* begin, const uint32_t* end, uint32_t index) {
  for (const uint32_t* run = begin; run < end; run += kRunHeaderWords + 2 * size_t{run[2]}) {
    if (run[0] == index) return true;
  }
  return false;
}

void ReadLiveCaption() {
  const std::string_view caption = MainWindowCaption();
  const size_t length = std::min<size_t>(caption.size(), kCaptionCapacity);
  LiveCaption.length = static_cast<uint32_t>(length);
  std::copy_n(caption.begin(), length, LiveCaption.text.begin());
  std::fill(LiveCaption.text.begin() + static_cast<ptrdiff_t>(length), LiveCaption.text.end(), 0);
}

void ShowCaption(const CaptionCopy& caption) {
  // An empty caption is the title the window was created with.
  const std::string_view text(caption.text.data(), caption.length);
  SetMainWindowCaption(text.empty() ? kEditorTitle : text);
}

template <typename Byte>
void CopyWhole(const MapPart<Byte>& part) {
  std::memcpy(part.shadow, part.live, 4 * size_t{part.words});
}

}  // namespace

void TakeMapShadow(const MapData& map) {
  ReadLiveCaption();
  for (const auto& part : PartsOf(map)) CopyWhole(part);
}

void TakeFileIdentityIntoShadow() {
  ReadLiveCaption();
  Shadow.document = Document;
  Shadow.caption = LiveCaption;
}

std::span<const uint32_t> TakeMapChanges(const MapData& map, bool withFileIdentity) {
  ReadLiveCaption();
  const auto parts = PartsOf(map);
  uint32_t* const buffer = ChangeBuffer.data();
  uint32_t* out = buffer;
  for (uint32_t index = 0; index < kPartCount; ++index) {
    const auto& part = parts[index];
    if (part.kind == PartKind::kRuns) {
      out = AppendChangedRuns(index, part, out);
    } else if (std::memcmp(part.live, part.shadow, 4 * size_t{part.words}) != 0) {
      out = AppendRun(index, part, 0, part.words, out);
    }
  }
  if (withFileIdentity && out != buffer) {
    for (const uint32_t index : {kDocumentPart, kCaptionPart}) {
      if (!Contains(buffer, out, index)) {
        out = AppendRun(index, parts[index], 0, parts[index].words, out);
      }
    }
  }
  return {buffer, out};
}

void ApplyMapChanges(MapData& map, std::span<const uint32_t> changes, ChangeSide side) {
  const auto parts = PartsOf(map);
  bool captionChanged = false;
  for (size_t at = 0; at < changes.size();) {
    const auto& part = parts[changes[at]];
    const size_t first = changes[at + 1];
    const size_t count = changes[at + 2];
    const uint32_t* before = changes.data() + at + kRunHeaderWords;
    const uint32_t* words = side == ChangeSide::kBefore ? before : before + count;
    std::memcpy(part.live + 4 * first, words, 4 * count);
    std::memcpy(part.shadow + 4 * first, words, 4 * count);
    captionChanged = captionChanged || changes[at] == kCaptionPart;
    at += kRunHeaderWords + 2 * count;
  }
  if (captionChanged) ShowCaption(LiveCaption);
}

}  // namespace tesk
