// Runs the scene "RoadPreview": lays the course on trial without the game round it, and keeps the
// guide line on the jump that comes next.
#include "core/ui/cool_down_button.h"
#include "data/save/player_record.h"
#include "engine/animation/trail_renderer.h"
#include "engine/input/input.h"
#include "track/hints/high_jump_hint.h"
#include "track/roads/road_model.h"
#include "track/roads/tile_interface.h"
#include "track/segments/diff_seg_params.h"
#include "track/theme/texture_manager.h"
#include "track/tools/main_character_simulator.h"
#include "track/tools/map_resources_manager.h"

namespace lumora {
namespace {

constexpr char kKeepTrailKey = 'j';
// The guide stays on a hint for as long as a jump from it lasts.
constexpr float kJumpSeconds = 1.1f;

}  // namespace

// OnStart lays the roads end to end and collects their jump hints; from then on Update compares
// the runner's position with those hints and moves the guide line. The hints are kept in the order
// in which they were laid, and the search for the next one relies on their z growing in that
// order.
class RoadPreview : public Behaviour {
 public:
  void Describe(Fields& f) override { f("resources", resources_)("left", left_)("right", right_); }

 private:
  void OnStart() override {
    runner_ = resources_->_mainCharacter;
    const DiffSegParams& course = *resources_->_testWorld;
    DataCenter::Instance().SetCurrentGameMode(resources_->_currentGameMode);
    // The theme is chosen and its textures are loaded before any road is laid, because Lay has
    // each road reload its theme.
    Player().SetCurrentTheme(course._Theme);
    resources_->_textureManger->LoadTexture(course._Theme);
    TileInterface::_this->Init();
    runner_->LoadPlayerConfig(course);

    Lay(resources_->_roadBegin);
    // The course needs at least one segment, or at() throws; only the first is laid.
    for (const Ref<RoadModel>& road : course._listSeg.at(0)._listRoadTake) Lay(road);
    // Laying has moved the spawn location on, so by now it is the end of the last road.
    runner_->_portalBack->SetPosition(resources_->nextSpawnLocation.position);

    using Runner = MainCharacterSimulator;
    left_->OnPointerDownEvt.Add(runner_.get(), &Runner::TouchLeftBegin);
    left_->OnPointerUpEvt.Add(runner_.get(), &Runner::TouchLeftEnd);
    right_->OnPointerDownEvt.Add(runner_.get(), &Runner::TouchRightBegin);
    right_->OnPointerUpEvt.Add(runner_.get(), &Runner::TouchRightEnd);
  }

  void Lay(Ref<RoadModel> original) {
    // A reference, so that each road laid moves the manager's own spawn location on for the next.
    Location& next = resources_->nextSpawnLocation;
    // Counted before the road is added, so under an object with no children the first road gets 0.
    const int index = object()->childCount();
    const Ref<RoadModel> road = Instantiate(original, next.position, next.rotation, object());
    road->FirstInit(/*isCheckCollider=*/true);
    road->Init(0, index, index, 0, EulerAngles(next.rotation));
    road->ReloadTheme();
    next = {road->GetEndPosition(), road->_endMarkerDesignTF->rotation()};
    for (const Ref<HighJumpHint>& hint : road->_listHighJumpHint) {
      hints_.push_back({hint->object()->position(), hint->object()->rotation()});
    }
  }

  void Update() override {
    if (input::KeyPressed(kKeepTrailKey)) KeepTrail();
    // At a speed of 20 this lies 22 behind the runner, so a hint at z 100 is left when the runner
    // reaches 122.
    const float passed = runner_->object()->position().z - runner_->speedMove * kJumpSeconds;
    const auto next =
        std::ranges::find_if(hints_, [&](auto& hint) { return hint.position.z > passed; });
    // The line is touched only when the hint changes, so a new speed shows from the next hint on.
    if (next - hints_.begin() == guided_) return;
    guided_ = next - hints_.begin();
    next == hints_.end() ? resources_->DisableLineJump()
                         : resources_->EnableLineJump(runner_->speedMove, *next);
  }

  // Leaves the line where it was run, to be seen on the next lap.
  void KeepTrail() {
    const std::vector<Vec3> trail = runner_->_trailEffect->At<TrailRenderer>("")->points();
    if (trail.empty()) return;
    // Only the distance along the road is taken from the trail's first point, not its lane or
    // height.
    runner_->_startJumpPoint = kForward * trail.front().z;
    runner_->CreateJumpLine();
  }

  Ref<MapResourcesManager> resources_;
  Ref<CoolDownButton> left_, right_;
  Ref<MainCharacterSimulator> runner_;
  std::vector<Location> hints_;
  // No index is -1, so the first frame always sets the line, or hides it if there are no hints.
  std::ptrdiff_t guided_ = -1;
};

LUMORA_COMPONENT(RoadPreview);

}  // namespace lumora
