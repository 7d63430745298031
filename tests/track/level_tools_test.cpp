/*
 * Checks the tools for designing levels: importing roads from tab-separated text, finding how an
 * obstacle's shape is turned, looking up generator settings and running a preview character. The
 * import tests feed text through one helper that turns the reader's blocks into a short string to
 * compare. The runner tests step a simulated scene and read the heading or trail afterwards. They
 * share the global gravity, which their fixture puts back after each test.
 */
#include "engine/animation/line_renderer.h"
#include "engine/physics/physics.h"
#include "support/save_test.h"
#include "track/roads/path_model_curve.h"
#include "track/tools/auto_gen_level_design.h"
#include "track/tools/main_character_simulator.h"
#include "track/tools/map_reader.h"
#include "track/tools/obstacle_define.h"

namespace lumora {
namespace {

class RoadImportTest : public SceneTest {
 protected:
  void SetUp() override {
    // The three definitions cover a single cell, a pair side by side and a two by two square, so
    // merging can be tested in both directions.
    reader._defineObst = std::make_shared<ObstacleDefineSO>();
    for (const char* define :
         {"_id: 21, _w: 1, _h: 1, _numCell: 1", "_id: 7, _w: 2, _h: 1, _numCell: 2",
          "_id: 8, _w: 2, _h: 2, _numCell: 4"}) {
      reader._defineObst->listDefine.push_back(
          Build(fmt::format("{{name: O, ObstacleDefine: {{{}}}}}", define))->Get<ObstacleDefine>());
    }
  }

  // A space stands for a tab. Answers each block as "[id@lane,row ...]".
  std::string Import(std::string text) {
    // Rows in the tests begin with a space, so their first field is empty and six lanes follow.
    std::ranges::replace(text, ' ', '\t');
    reader._RoadDesignTxt = text;
    reader.ReadRoadDataFromDesign();
    std::string found;
    for (const Map& block : reader.listMap) {
      found += '[';
      for (const DataObstacle& o : block._listRawObstacles) {
        found += fmt::format("{}@{},{} ", o._obstacleUID, o._pos.x, o._pos.y);
      }
      found += ']';
    }
    return found;
  }

  MapReader reader;
};

TEST_F(RoadImportTest, MergesTheCellsOfEachObstacle) {
  ExpectErrors(1);
  // Rows count up from the last line of a block: the 21 below the square is in row 0, and the
  // square's lowest row is 1. Four cells of 7 make two obstacles because each takes two. Neither 1
  // nor 9 is defined above, yet 1 is kept and 9 is dropped. Text after the last "end" adds no
  // block.
  const std::pair<const char*, const char*> kCases[] = {
      {"road1\r\n 0 0 7 7 0 0\r\n\r\n   \r\nend\r\n", "[7@2,0 ]"},
      {" 8 8 0 0 0 0\n 8 8 0 0 0 0\n 0 0 0 0 0 21\nend", "[21@5,0 8@0,1 ]"},
      {" 7 7 7 7 21 21\nend", "[7@0,0 7@2,0 21@4,0 21@5,0 ]"},
      {" 1 0 0 0 0 9\nend", "[1@0,0 ]"},
      {"end\n 7 7 0 0 0 0\nsome notes", "[]"},
  };
  for (const auto& [text, found] : kCases) EXPECT_EQ(Import(text), found) << text;
}

TEST_F(RoadImportTest, AMalformedRowNamesItsLine) {
  for (const char* row : {" 0 0 0 0 0", " 0 0 0 0 0 0 0", "x"}) {
    try {
      Import(fmt::format(" 0 0 0 0 0 0\nend\n{}\nend", row));
      ADD_FAILURE() << row;
    } catch (const Fault& fault) {
      EXPECT_TRUE(std::string_view(fault.what()).starts_with("line 3: ")) << fault.what();
      EXPECT_TRUE(reader.listMap.empty());
    }
  }
}

TEST_F(RoadImportTest, FindsHowAShapeIsTurned) {
  // obstacle_12 stands first, so a lookup of "1" that matched by prefix would find the wrong
  // shape. Cells other than 0 are read as "1".
  const ObstacleDefineSO shapes{"obstacle_12\n1\t1\t1\nend\nobstacle_1\n5\t0\n5\t5\nend"};
  const TextGrid shape = shapes.GetObstacleMatrix("1", 2, 2);
  EXPECT_EQ(shape, (TextGrid{{"1", "0"}, {"1", "1"}}));
  // Shape 12 is three cells wide, so asking for it as two by one throws.
  EXPECT_THROW(shapes.GetObstacleMatrix("12", 2, 1), Fault);
  Map::Path path{{4, -1}, {4, 0}, {5, -1}};
  // The path's corner at 4, -1 becomes the matrix origin, giving 1 1 over 1 0, which is the shape
  // turned a quarter clockwise.
  EXPECT_EQ(Map::FindMatrixRotation(shape, Map::ConvertToObstacleMatrix(2, 2, path)), 90);
  // A full square matches no turn of the shape, which answers -1.
  EXPECT_EQ(Map::FindMatrixRotation(shape, {{"1", "1"}, {"1", "1"}}), -1);
}

TEST_F(RoadImportTest, GeneratorSettingsFindTheFirstSegmentsOfASpeed) {
  const Ref<Object> tools = Build(R"(
    name: Tools
    MapCreator: {_tileName: TileFour_X2}
    AutoGenLevelDesign: {_listPool: [{_folderLevel: Roads}], _listRoadNameIgnore: [Feint]}
    AutoGenLevelDesign_LeveBase:
      _designLevelSegment:
        _diffSegBySpeed: [{_SegmentSpeed: 20, _listSegments: [{name: First}]}, {_SegmentSpeed: 20}])");
  const AutoGenLevelParams& params =
      *tools->Get<AutoGenLevelDesign_LeveBase>()->_designLevelSegment;
  // Speed 20 is listed twice and the second entry has no segments, so this also shows that the
  // first match wins.
  EXPECT_EQ(params.GetSegmentsBySpeed(20)->at(0).name, "First");
  EXPECT_EQ(params.GetSegmentsBySpeed(25), nullptr);
  AutoGenLevelDesign& endless = *tools->Get<AutoGenLevelDesign>();
  // The reset empties the pool but keeps the names to ignore.
  endless.ResetAll();
  EXPECT_TRUE(endless._listPool.empty());
  EXPECT_EQ(endless._listRoadNameIgnore.size(), 1u);
}

class PreviewRunnerTest : public SaveTest {
 protected:
  void TearDown() override {
    physics::gravity = gravity_;
    SaveTest::TearDown();
  }

  // The box is 2 high and centred at 1, so the runner's feet start at height 0, the top of the
  // floor.
  static Ref<MainCharacterSimulator> BuildRunner() {
    return Build(R"({name: Runner, position: [0, 1, 0], BoxCollider: {size: [0.8, 2, 0.8]},
                     TrailRenderer: {seconds: 5}, MainCharacterSimulator: {_trailEffect: .}})")
        ->Get<MainCharacterSimulator>();
  }

 private:
  // Read when the fixture is constructed, before the test body can change it.
  Vec3 gravity_ = physics::gravity;
};

TEST_F(PreviewRunnerTest, ATurnFinishesByItselfOnlyWhenHeldLongEnough) {
  Build("{name: Floor, tag: Ground, position: [0, -0.5, 0], BoxCollider: {size: [400, 1, 400]}}");
  // A quarter circle of radius 20 takes 1.05 s.
  Build(R"(
    name: Bend
    position: [0, 0, 4]
    PathModelCurve: {_beginCurve: Begin, _circleCenter: Centre, _typeTurn: TurnLeft}
    children:
      - {name: Begin, tag: beginCurve, BoxCollider: {size: [6, 4, 0.2], trigger: true}}
      - {name: Centre, position: [-20, 0, 0]})")
      ->Get<PathModelCurve>()
      ->InitValue();
  const struct {
    std::vector<double> holds;
    bool finishes;
  } cases[] = {{{0.6}, false}, {{1.1}, true}, {{0.4, 0.7}, true}};
  // Holds add up: 0.4 and 0.7 make 1.1, past the 1.05 needed, although the touch is released in
  // between.
  for (const auto& [holds, finishes] : cases) {
    const Ref<MainCharacterSimulator> runner = BuildRunner();
    RunFor(0.2);
    for (const double seconds : holds) {
      runner->TouchLeftBegin();
      RunFor(seconds);
      runner->TouchLeftEnd();
      RunFor(0.1);
    }
    RunFor(1);
    const float heading = DeltaAngle(0, runner->object()->eulerAngles().y);
    EXPECT_EQ(std::abs(heading + 90) < 0.1f, finishes) << heading;
    // An unfinished turn must still have got well under way.
    EXPECT_LT(heading, -20);
    // Flushing removes the runner at once, so the next case does not start with two.
    Destroy(runner->object());
    FlushDestroyed();
  }
}

TEST_F(PreviewRunnerTest, AShortTrailMakesNoLine) {
  const Ref<MainCharacterSimulator> runner = BuildRunner();
  RunFrames(5);
  // Five frames of trail are too few for a line; after twelve in all there are 11 points.
  EXPECT_FALSE(runner->CreateJumpLine());
  RunFrames(7);
  const Ref<Object> line = runner->CreateJumpLine();
  EXPECT_EQ(line->name, "JumpLine20");
  EXPECT_EQ(line->Get<LineRenderer>()->points.size(), 11u);
}

}  // namespace
}  // namespace lumora
