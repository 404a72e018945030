#pragma once
// The resource field list: a stack of fields, each centred on a square tile.

#include <array>
#include <cstddef>
#include <cstdint>

namespace tesk {

inline constexpr int32_t kResourceCapacity = 2049;
inline constexpr uint32_t kResourceClickAmount = 2500;

struct ResourceRecord {
  int32_t x = 0;  // map pixel of the field's centre
  int32_t y = 0;
  uint32_t amount = 0;
  uint32_t maxAmount = 0;
  uint32_t drawWidth = 0;
  uint32_t drawHeight = 0;
  uint32_t inUse = 0;
};

struct ResourceListState {
  std::array<ResourceRecord, kResourceCapacity> records{};
  int32_t LastIndex = -1;
};

extern ResourceListState ResourceList;

void ResetResourceList();
// Appends a field; at full capacity nothing is placed.
void PlaceResource(int32_t x, int32_t y, uint32_t amount, uint32_t maxAmount);
void RemoveLastResource();

}  // namespace tesk
