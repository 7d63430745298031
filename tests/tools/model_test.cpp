/*
 * Builds meshes from short YAML descriptions and checks them by volume, by vertex colour and by
 * the errors they raise.
 */
#include <gtest/gtest.h>

#include "bake/core/yaml_reader.h"
#include "bake/model/model_builder.h"

namespace lumora {
namespace {

// The one model that can be found is the description itself, which lets a case refer to itself;
// other paths give null.
MeshData Build(const std::string& yaml) {
  const Node description = ReadYaml(yaml, "m.yaml");
  return model::Build(description, [&](const std::string& path) {
    return path == "Itself" ? &description : nullptr;
  });
}

// Right only for a closed surface whose faces all look outwards.
float Volume(const MeshData& mesh) {
  // Adds up the signed tetrahedra between each triangle and the origin. The shift by 3 changes
  // nothing for a closed surface, but gives a wrong sum where a face is missing.
  float volume = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](size_t n) { return mesh.vertices[mesh.indices[i + n]].position + 3.f; };
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST(ModelTest, SolidsAreClosedAndFaceOutwards) {
  // Outlines are given in both directions, and mirrored or negatively scaled shapes are included,
  // since each must still face outwards. The notched outline is a square of 4 less a triangle of
  // 1, so 3.
  const std::pair<const char*, float> kCases[] = {
      {"{box: [1, 2, 3]}", 6},
      {"{box: [3, 1, 3], taper: 0}", 3},
      {"{box: 2, bevel: 0.05}", 8},
      {"{prism: [1, 2], sides: 4}", 4},
      {"{cone: [1, 3], sides: 4}", 2},
      {"{sphere: 1, sides: 40, rings: 30}", 4.19f},
      {"{torus: [2, 0.5], sides: 48, rings: 32}", 9.87f},
      {"{lathe: [[1, 0], [1, 1]], sides: 4}", 2},
      {"{lathe: [[1, 1], [1, 0]], sides: 4}", 2},
      {"{extrude: [[0, 0], [2, 0], [2, 2], [1, 1], [0, 2]], depth: 1}", 3},
      {"{extrude: [[0, 2], [1, 1], [2, 2], [2, 0], [0, 0]], depth: 1}", 3},
      {"{tube: [[0, 0, 0], [0, 0, 1], [0, 0, 3]], radius: 1, sides: 4}", 6},
      {"{box: 1, at: [2, 0, 0], mirror: x}", 2},
      {"{parts: [{box: 1, at: [2, 0, 0], ring: 3}], scale: [-1, 2, 1]}", 6},
  };
  for (const auto& [yaml, volume] : kCases) {
    EXPECT_NEAR(Volume(Build(yaml)), volume, volume * 0.02f) << yaml;
  }
}

TEST(ModelTest, GroupsHandDownPaintAndAnchor) {
  const MeshData mesh = Build(R"({color: "#ff0000", top: "#00ff00", anchor: bottom,
                                  parts: [{box: 2}, {box: 1, at: [5, 0, 0], color: "#0000ff"}]})");
  EXPECT_EQ(mesh.ComputeBounds().min.y, 0);
  for (const MeshVertex& vertex : mesh.vertices) {
    // Picks the channel that must be full: blue for the second box, green for upward faces of the
    // first, red for its others.
    EXPECT_EQ(vertex.color[vertex.position.x > 2 ? 2 : vertex.normal[1] > 0 ? 1 : 0], 255);
  }
}

TEST(ModelTest, MistakesNameTheirLine) {
  for (const char* part :
       {"{box: 1, sids: 3}", "{bocks: 1}", "{prism: 1, sides: 2}", "{model: Missing}",
        "{model: Itself}", "{box: 1, mirror: w}", "{tube: [[0, 0, 0]], radius: 1}"}) {
    try {
      // Doubled braces come out of the format as single ones.
      Build(fmt::format("- {{parts: []}}\n- {}", part));
      ADD_FAILURE() << part;
    } catch (const ContentError& mistake) {
      EXPECT_TRUE(std::string(mistake.what()).starts_with("m.yaml:")) << mistake.what();
    }
  }
}

}  // namespace
}  // namespace lumora
