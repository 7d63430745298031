/*
 * Expands small YAML pages against a fixed set of constants and macros, and compares either the
 * flattened result or the error text.
 */
#include "bake/core/expander.h"

#include <gtest/gtest.h>

#include "bake/core/yaml_reader.h"

namespace lumora {
namespace {

constexpr const char* kDefinitions = R"(
Const sizes: {small: 2, all: [1, 2]}
Macro Box:
  params: {w: $sizes.small, h: $(w * 2)}
  body: {size: [$w, $h], look: {a: 1, b: 2}, children: [lid]}
Macro Loop: {body: {use: Loop}}
)";

// Maps become (key=value ...) and lists (a b); the erased character is the first separator.
std::string Show(const Node& node) {
  if (node.IsScalar()) return node.Text();
  std::string text;
  for (const Node& item : node) text += " " + item.key() + (node.IsMap() ? "=" : "") + Show(item);
  return "(" + text.erase(0, 1) + ")";
}

std::string Expanded(const std::string& yaml) {
  Expander expander;
  for (const Node& member : ReadYaml(kDefinitions, "kit")) expander.Define(member);
  try {
    return Show(expander.Expand(ReadYaml(yaml, "page")));
  } catch (const ContentError& mistake) {
    return mistake.what();
  }
}

TEST(Expander, ExpandsOrNamesTheLineAtFault) {
  // In the first case w = 3 gives h = 6, look is merged and children are appended. In the third, v
  // = 1 and 2 give 0 and -1.
  const std::pair<const char*, const char*> cases[] = {
      {"{use: Box, with: {w: 3}, look: {b: 5}, children: [key]}",
       "(size=(3 6) look=(a=1 b=5) children=(lid key))"},
      {"[a, {for: i, count: 4, if: $(i % 2), do: n$i}, z]", "(a n1 n3 z)"},
      {"{<<: {for: v, in: $sizes.all, index: i, k$i: $(-v + max(1; 0.5))}}", "(k0=0 k1=-1)"},
      {"$(sizes.none ? sizes.none * 2 :mix('#000000', '#ffffff', 1))", "#ffffff"},
      {"\n{use: Box, with: {d: 1}}", "page:2: the macro 'Box' has no parameter 'd'"},
      {"$size", "page:1: unknown variable 'size' in $(size)"},
      {"{use: Loop}", "kit:6: a macro or constant uses itself without end"},
  };
  for (const auto& [yaml, expected] : cases) EXPECT_EQ(Expanded(yaml), expected) << yaml;
}

}  // namespace
}  // namespace lumora
