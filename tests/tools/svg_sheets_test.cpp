/*
 * Writes two small SVG sheets to a temporary folder, reads them through a Bake and checks the
 * names and pixels of the one sprite they give.
 */
#include "bake/sprites/svg_sheets.h"

#include <gmock/gmock.h>

#include "bake/bake.h"
#include "engine/base/files.h"
#include "support/temp_folder.h"

namespace lumora {
namespace {

TEST(SvgSheetsTest, ASpriteUsesSharedPaintsUnlessItsOwnSheetHasThem) {
  const TempFolder folder;
  const auto write = [&](const char* file, const char* attributes, const char* body) {
    WriteFile(
        folder.path() / "content" / file,
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", attributes, body));
  };
  // The delimiter svg is needed because the text itself contains a bracket followed by a quote,
  // which would end a plain raw string.
  write("shared.svg", R"(data-shared="true")", R"svg(<defs>
    <linearGradient id="paint"><stop stop-color="#f00"/></linearGradient>
    <rect id="left" width="1" height="1" fill="url(#paint)"/></defs>)svg");
  write("own.svg", R"(data-atlas="A" viewBox="0 0 2 1")", R"svg(
    <linearGradient id="paint"><stop stop-color="#00f"/></linearGradient>
    <symbol id="pair" data-as="B/twin">
      <use href="#left"/><rect x="1" width="1" height="1" fill="url(#paint)"/>
    </symbol>)svg");

  Bake bake(folder.path() / "content", folder.path() / "out");
  const std::vector<SpriteSource> sprites = ReadSvgSheets(bake);
  ASSERT_EQ(sprites.size(), 1);
  EXPECT_THAT(sprites[0].names, testing::ElementsAre("A/pair", "B/twin"));
  // The borrowed left half stays red although both sheets define "paint"; the sprite's own
  // rectangle takes the blue one.
  EXPECT_THAT(Rasterise(sprites[0]).pixels, testing::ElementsAre(255, 0, 0, 255, 0, 0, 255, 255));
}

}  // namespace
}  // namespace lumora
