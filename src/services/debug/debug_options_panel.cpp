// The options as the console lists them.
#include "core/data_center.h"
#include "runner/camera_control.h"
#include "runner/main_character.h"
#include "runner/test_input_click.h"
#include "services/debug/debug_options.h"

namespace lumora {
namespace {

// Upper end of both level rows in the panel; the lower end is 1, because levels count from 1 here.
// It is handed over as Whole::most and is a fixed number, not a count taken from the level data.
constexpr int kHighestLevelOffered = 300;

}  // namespace

// Builds the whole list afresh at each call. The rows carry callables instead of values, so a
// number is read when its row is used, not when the list is made. Those callables hold plain
// pointers to this object and the labels are views of string literals: a row may be copied freely,
// but must not outlive the DebugOptions it came from.
std::vector<DebugCategory> DebugOptions::Categories() {
  using Self = DebugOptions;
  using Whole = DebugOption::Whole;
  // Ties a member function without arguments to this object, so that a button press calls it.
  // Methods with an empty body get a working row too; pressing it does nothing.
  const auto action = [this](void (Self::*method)()) {
    return DebugOption::Action(std::bind_front(method, this));
  };
  // The getters are const members and the setters are not, so the two pointers differ in type and
  // the lambda takes both as auto.
  const auto level = [this](auto get, auto set) {
    return Whole{std::bind_front(get, this), std::bind_front(set, this), 1, kHighestLevelOffered};
  };
  // Live views: the owner is looked up anew at each use.
  const auto fieldsOf = [](auto owner) {
    // Works in two steps: the owner is fixed first, then each row names a field of it. Both are
    // captured by value because the Number outlives these calls. The explicit float& matters,
    // since a deduced return type would drop the reference and the panel could no longer write to
    // the field. For example, runner(&MainCharacter::AirTurnSpeed) yields a Number that finds the
    // runner and returns a reference to its AirTurnSpeed.
    return [owner](auto field) {
      return DebugOption::Number([owner, field]() -> float& { return owner().*field; });
    };
  };
  // Passes the function itself without calling it, so the DataCenter is asked for when a row is
  // used.
  const auto windows = fieldsOf(&DataCenter::Instance);
  // Need throws when the runner is absent, but it runs inside the row's callable. The list can
  // thus be built in a scene without a runner, and the Fault comes when such a row is read or set.
  // The auto& return keeps the reference; plain auto would copy the runner.
  const auto runner = fieldsOf([]() -> auto& { return Need(MainCharacter::_this, "the runner"); });
  const auto camera = fieldsOf([]() -> auto& { return Need(CameraControl::_this, "the camera"); });
  // Instance is a Ref here, not a function as in DataCenter, so it goes through Need like the
  // other scene parts.
  const auto steering =
      fieldsOf([]() -> auto& { return Need(TestInputClick::Instance, "the steering"); });

  // Fact and World are spelled out because a bare lambda would also convert to Action, which
  // accepts a callable with any result, and the variant could not choose. The RelicID row sets no
  // bounds and so takes the full range of int.
  return {
      {"Default",
       {
           {"Unlock special event", action(&Self::UnLockSpecialEvent)},
           {"Show rewarded video ads", action(&Self::ShowRewardedVideoAds)},
           {"Unlock all character", action(&Self::UnlockAllCharacter)},
           {"Unlock all pet", action(&Self::UnlockAllPet)},
           {"Reset special event", action(&Self::ResetSpecialEvent)},
           {"Finish event", action(&Self::FinishEvent)},
           {"AddChestRun", action(&Self::AddChestRun)},
       }},
      {"Relic",
       {
           {"Unlock all Relic", action(&Self::UnlockAllRelic)},
           {"Lock all Relic", action(&Self::LockAllRelic)},
           {"UnlockRelic", action(&Self::UnlockRelic)},
           {"RelicID", Whole{[this] { return RelicID; }, [this](int id) { RelicID = id; }}},
       }},
      {"Character",
       {
           {"Unlock Ice Man", action(&Self::UnlockIceMan)},
       }},
      {"Firebase",
       {
           {"Skip Tutorial", action(&Self::Skiptutorial)},
           {"Open Endless", action(&Self::OpenEndless)},
           {"Open All Level", action(&Self::OpenAllLevel)},
           {"Get UserData", action(&Self::GetUserData)},
       }},
      {"Cheat Value",
       {
           {"Add Coin", action(&Self::AddCoin)},
           {"Add Star", action(&Self::AddStar)},
           {"Add Items", action(&Self::AddItems)},
           {"Add All Rate Coin", action(&Self::AddRateCoin)},
       }},
      {"DeviceInfo",
       {
           {"UUID is ", DebugOption::Fact([this] { return UUID(); })},
       }},
      {"CHEAT",
       {
           {"MaxLevel:(达到的最高关卡)", level(&Self::MaxLevelSelect, &Self::SetMaxLevelSelect)},
           {"Level:（调节当前所选关卡）", level(&Self::LevelSelect, &Self::SetLevelSelect)},
           {"Unlock all Difficulty", action(&Self::UnlockAllDiff)},
           {"Set Target FPS EDITOR", action(&Self::SetTargetFPSEditor)},
       }},
      {"THEME",
       {
           {"Choose Theme", DebugOption::World([this]() -> WorldMap& { return Theme; })},
           {"Load Theme", action(&Self::LoadTheme)},
       }},
      {"InOutAnim",
       {
           {"进入动画时间/秒", windows(&DataCenter::inSeconds)},
           {"退出动画时间/秒", windows(&DataCenter::outSeconds)},
           {"进入时初始尺寸/0到1", windows(&DataCenter::BeginScaleNum)},
           {"退出时最终尺寸/0到1", windows(&DataCenter::EndScaleNum)},
           {"初始时物体透明度/0到1", windows(&DataCenter::BeginAlpha)},
           {"退出最后物体透明度/0到1", windows(&DataCenter::EndAlpha)},
           {"二级界面滑动进入时间/秒", windows(&DataCenter::SlidInSec)},
           {"二级界面滑动位移", windows(&DataCenter::SlidOffset)},
           {"二级界面滑动起始透明度/0到1", windows(&DataCenter::BeginSlidAlpha)},
       }},
      {"CONTROL",
       {
           {"陆地最大旋转角度", runner(&MainCharacter::GroundYAngleMax)},
           {"陆地转向速度，从0到目标", runner(&MainCharacter::GroundTurnSpeed)},
           {"陆地转向倍率，对应多大速度到多大角度", runner(&MainCharacter::GroundTurnMulti)},
           {"陆地移动速度X", runner(&MainCharacter::MoveSpeedXGround)},
           {"陆地转向速度反向，从当前角度到0", runner(&MainCharacter::GroudnTurnBackSpeed)},
           {"空中最大旋转角度", runner(&MainCharacter::AirYAngleMax)},
           {"空中转向速度，从0到目标", runner(&MainCharacter::AirTurnSpeed)},
           {"空中转向倍率，对应多大速度到多大角度", runner(&MainCharacter::AirTurnMulti)},
           {"空中移动速度X", runner(&MainCharacter::MoveSpeedXAir)},
           {"空中转向速度反向，从当前角度到0", runner(&MainCharacter::AirTurnBackSpeed)},
           {"空中移动距离倍率X", runner(&MainCharacter::DragSpeedAir_Long)},
           {"陆地移动距离倍率X", runner(&MainCharacter::DragSpeedGround)},
       }},
      {"摄像机CP参数",
       {
           {"摄像机角度旋转速度", camera(&CameraControl::SpeedRotate)},
           {"空中模式下摄像机的角度", camera(&CameraControl::FlyModeAngle)},
           {"空中模式下摄像机的距离", camera(&CameraControl::FlyModeDistance)},
           {"陆地模式下摄像机的距离", camera(&CameraControl::OnGroundDistance)},
           {"摄像机拉远的速度", camera(&CameraControl::SpeedMoveDistance)},
           {"摄像机拉近的时间（越大越慢）", camera(&CameraControl::TimeMoveCamera)},
       }},
      {"点按操作的参数",
       {
           {"最大的移动速度delta", steering(&TestInputClick::MaxDelta)},
           {"最小的移动速度delta", steering(&TestInputClick::MinDelta)},
           {"加速时间，从0到最大。", steering(&TestInputClick::Time2MaxDelta)},
       }},
  };
}

}  // namespace lumora
