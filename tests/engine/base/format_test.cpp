/*
 * Checks number patterns and the filling of placeholders, including what becomes of faulty ones.
 */
#include "engine/base/format.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(Format, NumbersFollowTheirPatternAndRoundHalvesAwayFromZero) {
  const struct {
    FormatArg number;
    const char* pattern;
    const char* text;
  } cases[] = {
      {0, "n0", "0"},
      {999.5, "n0", "1,000"},
      {-1234567, "n0", "-1,234,567"},
      {2.5, "n0", "3"},
      {-2.5, "n0", "-3"},
      {-0.4, "n0", "0"},
      {1.5f, "n2", "1.50"},
      {2.675, "n2", "2.68"},
      {0.25f, "0.0", "0.3"},
      {99.96f, "0.0", "100.0"},
      {0.5f, "#.000", ".500"},
      {0.f, "#.000", ".000"},
      {-1.f, "#.000", "-1.000"},
      {1.5, "0.##", "1.5"},
      {7, "D2", "07"},
      {123, "D2", "123"},
      {0.1f, "", "0.1"},
      {3e6, "", "3000000"},
  };
  // Rounding goes by the decimal digits: the double 2.675 lies slightly below its text but still
  // gives 2.68. A number that rounds to zero loses its sign, as -0.4 does.
  for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.number, c.pattern), c.text) << c.pattern;
}

TEST(Format, FillsPlaceholdersAndLeavesFaultyOnesShowing) {
  EXPECT_EQ(Format("{1}花费{0:n0}，{1}", 1200, "你"), "你花费1,200，你");
  EXPECT_EQ(Format("{{{0:D2}}} {1}", 5, true), "{05} True");
  // There is no argument 1, {x} and {} have no number, and the last brace is never closed, so the
  // text stays as it is.
  EXPECT_EQ(Format("{1} {x} {} {0", "{0}"), "{1} {x} {} {0");
}

}  // namespace
}  // namespace lumora
