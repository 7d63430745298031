/*
 * Turns marked-up UTF-8 into glyphs with pen positions, broken into lines. Parse takes out the
 * tags and gives each glyph its code, size and colour. LayOutText then cuts lines off the front
 * with LineLength, places their pens and grows the extent. Pens are measured from the block's top
 * left with y falling below zero, and horizontal alignment is completed only when the widest line
 * is known.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <charconv>
#include <span>
#include <utility>

#include "engine/ui/font.h"

namespace lumora {
namespace {

// Height of the middle of an ideograph above the baseline, in ems. Lines are centred on it.
constexpr float kIdeographMiddle = 0.35f;
constexpr char32_t kFirstIdeograph = 0x2e80;
constexpr char32_t kReplacement = 0xfffd;
constexpr std::u32string_view kNeverStartsLine = U"，。、；：？！）》」』】”’…—·～％,.;:?!)]%";
constexpr std::u32string_view kNeverEndsLine = U"（《「『【“‘([";

// Softened, so that they read both on paper and on ink.
constexpr std::pair<std::string_view, uint32_t> kNamedColors[] = {
    {"red", 0xe0482f},    {"green", 0x2f9c7c}, {"blue", 0x3f7fc4},  {"yellow", 0xf2b93b},
    {"orange", 0xf0802f}, {"white", 0xffffff}, {"black", 0x1c2233}, {"grey", 0x8a90a3}};

// Takes one character off the front.
char32_t TakeUtf8(std::string_view& text) {
  // The text must not be empty.
  const auto lead = static_cast<unsigned char>(text.front());
  const size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
  // A stray continuation byte or a sequence cut short costs one byte and gives the replacement
  // character, so the caller always moves on.
  if (length == 1 || length > text.size()) {
    text.remove_prefix(1);
    return lead < 0x80 ? lead : kReplacement;
  }
  // The shift leaves the lead byte's payload: 0x0f for three bytes. E4 B8 AD becomes 4, 0x38 and
  // 0x2d, which join to 0x4e2d.
  char32_t code = lead & (0x7f >> length);
  for (size_t i = 1; i < length; ++i) code = code << 6 | (text[i] & 0x3f);
  text.remove_prefix(length);
  return code;
}

std::optional<Color> TagColor(std::string_view value) {
  for (const auto& [name, hex] : kNamedColors) {
    if (value == name) return Color::Hex(hex);
  }
  if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
  uint32_t digits = 0;
  const char* end = value.data() + value.size();
  // Every character after the # must be a hex digit, or the colour is refused.
  if (std::from_chars(value.data() + 1, end, digits, 16).ptr != end) return std::nullopt;
  // With nine characters the last two digits are alpha: #ff000080 is ff0000 at 128 / 255, about
  // 0.5.
  return value.size() == 7 ? Color::Hex(digits) : Color::Hex(digits >> 8, (digits & 255) / 255.f);
}

// The tags that are open at some point of the text.
struct OpenTags {
  std::vector<Color> colors;
  std::vector<float> sizes;

  // False if `tag` is none that we know.
  bool Apply(std::string_view tag) {
    if (tag.starts_with("color=")) {
      const std::optional<Color> color = TagColor(tag.substr(6));
      if (color) colors.push_back(*color);
      return color.has_value();
    }
    if (tag.starts_with("size=")) {
      int size = 0;
      // Reading stops at the first character that is no digit, so "size=40px" counts as 40. With
      // no number at all, size stays 0 and the tag is refused.
      std::from_chars(tag.data() + 5, tag.data() + tag.size(), size);
      if (size > 0) sizes.push_back(size);
      return size > 0;
    }
    // A closing tag with nothing open changes nothing, but is still taken out of the text.
    if (tag == "/color" && !colors.empty()) colors.pop_back();
    if (tag == "/size" && !sizes.empty()) sizes.pop_back();
    return tag == "/color" || tag == "/size" || tag == "b" || tag == "/b";  // The face is bold.
  }
};

std::vector<PlacedGlyph> Parse(std::string_view markup, const TextStyle& style) {
  std::vector<PlacedGlyph> glyphs;
  OpenTags tags;
  while (!markup.empty()) {
    // A < with no > after it, or around an unknown tag, is kept as an ordinary character, and what
    // follows is read as text.
    const size_t close = markup.front() == '<' ? markup.find('>') : std::string_view::npos;
    if (close != std::string_view::npos && tags.Apply(markup.substr(1, close - 1))) {
      markup.remove_prefix(close + 1);
      continue;
    }
    PlacedGlyph& glyph = glyphs.emplace_back();
    glyph.code = TakeUtf8(markup);
    // A size tag replaces the style's size but is still scaled: 20 at a scale of 0.95 gives 19.
    glyph.size = (tags.sizes.empty() ? style.size : tags.sizes.back()) * style.scale;
    // Left unset without a tag, so that the ink's colour applies when the text is painted.
    if (!tags.colors.empty()) glyph.color = tags.colors.back();
  }
  return glyphs;
}

bool MayBreakBetween(char32_t before, char32_t after) {
  // The two prohibitions come before the permission, so a full stop stays with the ideograph
  // before it. A space stays at the end of a line rather than starting the next.
  if (after == U' ' || kNeverStartsLine.find(after) != std::u32string_view::npos) return false;
  if (kNeverEndsLine.find(before) != std::u32string_view::npos) return false;
  return before == U' ' || before >= kFirstIdeograph || after >= kFirstIdeograph;
}

float Width(const PlacedGlyph& glyph) { return font::Advance(glyph.code) * glyph.size; }

// How many of the glyphs make the first line, a closing newline included.
size_t LineLength(std::span<const PlacedGlyph> glyphs, const TextStyle& style) {
  size_t lastBreak = 0;
  float x = 0;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const PlacedGlyph& glyph = glyphs[i];
    if (glyph.code == U'\n') return i + 1;
    // Holds the index at which the next line would begin, and 0 while there is no place to break.
    if (i > 0 && MayBreakBetween(glyphs[i - 1].code, glyph.code)) lastBreak = i;
    x += Width(glyph);
    // Letter spacing is added only after this test, so the gap behind the last glyph cannot cause
    // a break. Spaces may hang over the edge.
    const bool overflows = style.maxWidth > 0 && x > style.maxWidth && glyph.code != U' ';
    // With glyphs 10 wide and a limit of 45, "ab cd" overflows at d and breaks at 3, after the
    // space. A word with no break is cut at i. The first glyph is always accepted, so each line
    // takes at least one and the layout ends.
    if (overflows && i > 0) return lastBreak > 0 ? lastBreak : i;
    x += style.letterSpacing * glyph.size;
  }
  return glyphs.size();
}

}  // namespace

TextBlock LayOutText(std::string_view markup, const TextStyle& style) {
  TextBlock block{.glyphs = Parse(markup, style)};
  for (std::span<PlacedGlyph> rest = block.glyphs; !rest.empty(); ++block.lines) {
    const std::span<PlacedGlyph> line = rest.first(LineLength(rest, style));
    rest = rest.subspan(line.size());

    // The largest glyph sets the height of the whole line.
    const float size = std::ranges::max(line, {}, &PlacedGlyph::size).size;
    const float height = size * style.lineHeight;
    // At size 40 and a line height of 1.3 the first line is 52 high, and its baseline lies at -26
    // - 14 = -40.
    const float baseline = -block.extent.y - height / 2 - size * kIdeographMiddle;
    float x = 0;
    float width = 0;
    for (PlacedGlyph& glyph : line) {
      // A newline has a glyph too; as a space it shows nothing and does not count towards the
      // width.
      if (glyph.code == U'\n') glyph.code = U' ';
      glyph.pen = {x, baseline};
      x += Width(glyph);
      // Measured up to the last glyph that is not a space, so trailing spaces do not push centred
      // or right-aligned text aside.
      if (glyph.code != U' ') width = x;
      x += style.letterSpacing * glyph.size;
    }
    for (PlacedGlyph& glyph : line) glyph.pen.x -= width * style.align;
    block.extent = {std::max(block.extent.x, width), block.extent.y + height};
  }
  for (PlacedGlyph& glyph : block.glyphs) glyph.pen.x += block.extent.x * style.align;
  return block;
}

}  // namespace lumora
