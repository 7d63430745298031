/*
 * Checks that drawing random stone indices gives distinct, valid ones, capped at the number of
 * stones.
 */
#include <gtest/gtest.h>

#include <set>

#include "track/weather/hail_stone_generator.h"

namespace lumora {
namespace {

TEST(HailStoneGenerator, DrawsDifferentStonesAndNoMoreThanThereAre) {
  const struct {
    int asked, stones;
    size_t drawn;
  } cases[] = {{3, 5, 3}, {5, 5, 5}, {9, 5, 5}, {2, 0, 0}, {0, 4, 0}, {-1, 4, 0}};
  // Asking 9 of 5 gives 5, while a request or a supply of zero or less gives none.
  for (const auto& [asked, stones, drawn] : cases) {
    const std::vector<int> indices = HailStoneGenerator::GetRandomArrayIndex(asked, stones);
    EXPECT_EQ(indices.size(), drawn);
    // A set drops repeats, so equal sizes mean no index was drawn twice.
    EXPECT_EQ(std::set(indices.begin(), indices.end()).size(), drawn);
    for (const int index : indices) EXPECT_TRUE(index >= 0 && index < stones);
  }
}

}  // namespace
}  // namespace lumora
