#pragma once
// The records of a map's three object lists: doads (trees and ramps),
// resource fields and the eight players' start positions. objects/ places
// and removes them; core/map_data.h holds them in the map.

#include <array>
#include <cstdint>

namespace tesk {

inline constexpr int32_t kDoadCapacity = 101;
inline constexpr int32_t kResourceCapacity = 2049;
inline constexpr int kPlayerCount = 8;
inline constexpr uint32_t kDefaultStartAmount = 25000;

struct DoadRecord {
  uint32_t kind = 0;
  int32_t x = 0;  // map pixel of the anchor tile's top-left corner
  int32_t y = 0;
  uint32_t inUse = 0;
  friend bool operator==(const DoadRecord&, const DoadRecord&) = default;
};

struct DoadListState {
  std::array<DoadRecord, kDoadCapacity> records{};
  int32_t LastIndex = -1;
  friend bool operator==(const DoadListState&, const DoadListState&) = default;
};

struct ResourceRecord {
  int32_t x = 0;  // map pixel of the field's centre
  int32_t y = 0;
  uint32_t amount = 0;
  uint32_t maxAmount = 0;
  uint32_t drawWidth = 0;
  uint32_t drawHeight = 0;
  uint32_t inUse = 0;
  friend bool operator==(const ResourceRecord&, const ResourceRecord&) = default;
};

struct ResourceListState {
  std::array<ResourceRecord, kResourceCapacity> records{};
  int32_t LastIndex = -1;
  friend bool operator==(const ResourceListState&, const ResourceListState&) = default;
};

struct PlayerStart {
  int32_t x = -1;  // map pixel of the start tile's centre; -1 when unset
  int32_t y = -1;
  uint32_t startAmount = kDefaultStartAmount;

  constexpr bool IsSet() const { return x != -1 && y != -1; }
  friend bool operator==(const PlayerStart&, const PlayerStart&) = default;
};

struct PlayerStartState {
  std::array<PlayerStart, kPlayerCount> PlayerStartTable{};
  friend bool operator==(const PlayerStartState&, const PlayerStartState&) = default;
};

}  // namespace tesk
