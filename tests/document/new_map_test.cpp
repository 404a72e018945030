/*
 * Pins the entry arithmetic: the sides tried lose two and wrap at 256 (300 gives 42), and an
 * altitude of 33 becomes 32.
 */
#include "document/new_map.h"

#include <gtest/gtest.h>

#include <utility>

namespace tesk {
namespace {

TEST(NewMapArithmetic, SidesAndAltitudeFromEntries) {
  for (auto [entered, side] :
       {std::pair{64u, 62u}, {128u, 126u}, {192u, 190u}, {256u, 254u}, {0u, 254u}, {300u, 42u}}) {
    EXPECT_EQ(NewMapSideFromEntry(entered), side) << entered;
  }
  EXPECT_EQ(NewMapAltitudeFromEntry(33), 32u);
  EXPECT_EQ(NewMapAltitudeFromEntry(300), 44u);
}

}  // namespace
}  // namespace tesk
