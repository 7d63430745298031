/*
 * Checks how a description becomes jointed meshes for one skin, how its mistakes are located, and
 * which faces a painted portrait shows.
 */
#include "bake/figure/figure.h"

#include <gtest/gtest.h>

#include <map>

#include "bake/core/yaml_reader.h"
#include "bake/model/model_builder.h"
#include "bake/portrait/portrait_painter.h"

namespace lumora {
namespace {

// Skins count from 1, so 2 picks the green coat and leaves out the box of skin 1, which is why the
// root has no mesh. The later Arm_ joint replaces the earlier one.
TEST(Figure, PairsAreMirroredAndEachSkinHasItsOwnColoursAndPieces) {
  const Node description = ReadYaml(R"(
colors: {coat: "#640000"}
skins: [{}, {coat: "#006400"}]
pieces:
  - {joint: Arm_, at: [1, 0, 0]}
  - {joint: Arm_, at: [2, 0, 0], turn: [10, 0, 30]}
  - {on: Arm_, box: 1, at: [3, 0, 0], color: coat-}
  - {skin: 1, box: 1}
)",
                                    "test");
  std::map<std::string, MeshData> meshes;
  const Node root = Figure(description, 2).ToObject([&](const std::string& joint, Node parts) {
    meshes[joint] = model::Build(parts, {});
    return joint;
  });

  ASSERT_EQ(root["children"].size(), 2u);
  EXPECT_FALSE(root.Has("MeshRenderer"));
  // The left one is the mirror image: x and the turn about z change sign, the turn about x stays.
  const Node& left = root["children"][1];
  EXPECT_EQ(left["position"].ToVec3(), Vec3(-2, 0, 0));
  EXPECT_EQ(left["rotation"].ToVec3(), Vec3(10, 0, -30));
  EXPECT_EQ(meshes["ArmL"].ComputeBounds().center().x, -3);
  // The trailing minus darkens the coat's green from 100 to 76.
  EXPECT_EQ(meshes["ArmR"].vertices[0].color, (std::array<uint8_t, 4>{0, 76, 0, 255}));
}

TEST(Figure, AnUnknownJointOrColourNamesItsLine) {
  for (const std::string piece : {"{on: Tail, box: 1}", "{box: 1, color: [mauve, mauve]}"}) {
    try {
      Figure(ReadYaml("pieces:\n  - " + piece, "test"), 1);
      ADD_FAILURE() << piece;
    } catch (const ContentError& mistake) {
      EXPECT_TRUE(std::string(mistake.what()).starts_with("test:2:")) << mistake.what();
    }
  }
}

TEST(Portrait, ShowsTheNearestFrontFaceOnAClearGround) {
  std::vector<PortraitCorner> corners;
  const auto add = [&](float z, Vec3 color, float facing) {
    for (const Vec2& at : {Vec2{-0.5f, -0.5f}, Vec2{0, 0.5f}, Vec2{0.5f, -0.5f}}) {
      corners.push_back({{at.x * facing, at.y, z}, -kForward, color, 1});
    }
  };
  // Red lies behind green. Blue is nearest, but its reversed winding turns its back to the viewer.
  add(0, {0, 1, 0}, 1);
  add(1, {1, 0, 0}, 1);
  add(-1, {0, 0, 1}, -1);
  PortraitLook look;
  look.size = 16;
  const Bitmap picture = PaintPortrait(corners, look);
  // Row 9, column 8 of a picture 16 wide, with four bytes to a pixel.
  const auto middle = picture.pixels.begin() + (9 * 16 + 8) * 4;
  EXPECT_EQ(std::vector(middle, middle + 4), (std::vector<uint8_t>{0, 255, 0, 255}));
  EXPECT_EQ(picture.pixels[3], 0);
}

}  // namespace
}  // namespace lumora
