/*
 * Builds small roads from YAML and checks which of them yield paths and where decor lands beside,
 * on and far from them. MakeRoad replaces both the road and its paths, and the tests then pass a
 * pool with one template to the generators. The last test stands apart: it switches an object's
 * material between worlds and checks that the shared asset stays untouched.
 */
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "support/save_test.h"
#include "track/decor/auto_obstacle.h"
#include "track/decor/road_path.h"
#include "track/roads/road_model.h"

namespace lumora {
namespace {

class DecorTest : public SaveTest {
 protected:
  // `end` is pasted into the marker's YAML map, so it can set a rotation too. `turn` is the yaw of
  // the separate End object that the road refers to.
  void MakeRoad(float width, const char* end = "position: [0, 0, 100]", int turn = 0) {
    road = Build(fmt::format(R"({{RoadModel: {{_endMarkerDesignTF: End}}, children: [
        {{name: MainPATH, children: [{{name: Tile, PathModel: {{}}, BoxCollider: {{size: [{}, 1, 9]}}}},
                                     {{name: endMarker, {}}}]}},
        {{name: End, rotation: [0, {}, 0]}}]}})",
                             width, end, turn))
               ->Get<RoadModel>();
    paths = road->FetchPathInRoad();
  }
  // The template is inactive, so the tests can tell that placed pieces were switched on.
  static RoadPath::Decor Pool(int percent = 100) {
    return {
        Build(fmt::format("{{active: false, AutoObstacle: {{_size: [2, 2, 4], percentGen: {}}}}}",
                          percent))
            ->Get<AutoObstacle>()};
  }

  Ref<RoadModel> road;
  std::vector<std::shared_ptr<RoadPath>> paths;
};

TEST_F(DecorTest, OnlyLevelForwardStretchesOfStraightPiecesCount) {
  MakeRoad(20);
  ASSERT_EQ(paths.size(), 1u);
  // The tile is 20 wide, yet the path answers 12: the width is not simply the collider's.
  EXPECT_EQ(paths[0]->_pathWidth, 12);
  // One end lies 2 higher than the start, the other behind it; neither gives a path.
  for (const char* end : {"position: [0, 2, 100]", "position: [0, 0, -5]"}) {
    MakeRoad(9, end);
    EXPECT_TRUE(paths.empty()) << end;
  }
  MakeRoad(9, "position: [0, 0, 100]", 90);
  EXPECT_TRUE(paths.empty());
  // Turning the marker itself keeps the path but leaves no ground decor on it.
  MakeRoad(9, "position: [0, 0, 100], rotation: [0, 90, 0]");
  EXPECT_TRUE(paths.at(0)->GenDecorOnGround(Pool(), *road).empty());
}

TEST_F(DecorTest, EachKindKeepsToItsPlace) {
  MakeRoad(6);
  const RoadPath::Decor side = paths[0]->GenDecorSide(Pool(), *road);
  EXPECT_GT(side.size(), 8u);
  for (const auto& decor : side) {
    const Object& object = *decor->object();
    const float sign = object.position().x > 0 ? 1 : -1;
    EXPECT_TRUE(object.activeSelf());
    // Half the road is 3, and a piece 2 wide scaled by 0.4 reaches 0.4 to either side, so its
    // inner edge touches the road at 3.4. The left side is mirrored by a negative scale.
    EXPECT_FLOAT_EQ(object.position().x, sign * 3.4f);
    EXPECT_FLOAT_EQ(object.localScale().x, sign * 0.4f);
  }

  float reached = 0;
  for (const auto& decor : paths[0]->GenDecorOnGround(Pool(), *road)) {
    // The template measures 2, 2, 4, so its half size is the scale times 1, 1, 2.
    const Vec3 at = decor->object()->position(),
               half = decor->object()->localScale() * Vec3(1, 1, 2);
    EXPECT_LE(std::abs(at.x) + half.x, 3.001f);
    // Pieces must come in order along the road, each starting no earlier than the last one ended.
    EXPECT_GE(at.z - half.z, reached - 0.001f);
    reached = at.z + half.z;
  }
  EXPECT_LE(reached, 100);

  const RoadPath::Decor far = paths[0]->GenDecorFar(Pool(), 30, *road, {50, 5, 20}, {80, 20, 30});
  EXPECT_EQ(far.size(), 30u);
  // 53 is half the road, 3, plus the smallest sideways distance asked for, 50.
  for (const auto& decor : far) EXPECT_GT(std::abs(decor->object()->position().x), 53);

  EXPECT_TRUE(paths[0]->GenDecorFar(Pool(0), 500, *road, {}, {}).empty());
  MakeRoad(3);
  EXPECT_TRUE(paths[0]->GenDecorSide(Pool(), *road).empty());
}

TEST_F(DecorTest, ASwitchEditsItsOwnMaterialAndHidesWhatAWorldLacks) {
  const Ref<Object> thing =
      Build(R"({MeshRenderer: {material: Sky/Cloud}, SwitchMaterials: {Materials: [
      {_theme: Jungle},
      {_theme: Ice, _texturePath: Textures/White, _matColor: "#ff0000", _emissionTexture: Textures/Glow,
       _emissionColor: [0.25, 0, 0], _emissionIntensity: 1}]}})");
  SwitchMaterials& switcher = *thing->Get<SwitchMaterials>();
  // Mars has no entry and Jungle's entry sets nothing; both hide the object. The second round also
  // proves that Ice can be applied again after hiding.
  for (const WorldMap lacking : {WorldMap::Mars, WorldMap::Jungle}) {
    switcher.ChangeMaterial(lacking);
    EXPECT_FALSE(thing->activeSelf());
    const Asset<Material> material = switcher.ChangeMaterial(WorldMap::Ice);
    EXPECT_TRUE(thing->activeSelf());
    EXPECT_EQ(material, thing->Get<Renderer>()->material);
    EXPECT_EQ(material->color, Color::Hex(0xff0000));
    // 0.25 at intensity 1 gives 0.5, which fits 0.25 times 2 to the power of 1.
    EXPECT_EQ(material->emission.r, 0.5f);
  }
  EXPECT_EQ(RequireAsset<Material>("Sky/Cloud")->color, kWhite);
}

}  // namespace
}  // namespace lumora
