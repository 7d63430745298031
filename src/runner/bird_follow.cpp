/*
 * Keeps the equipped pet beside the runner with two layers of movement. The pet model drifts
 * around its home spot by a chain of tweens, while this object, which carries it, lags in jumps
 * through LateUpdate and swoops back through BirdComeback. Respawn sets up both layers, StarFollow
 * starts the drift and SetCharState chooses what the carrying object does. Each change of state
 * first stops the routine and the object's tween, so that they do not compete with LateUpdate for
 * its position.
 */
#include "runner/bird_follow.h"

#include "collection/hud_character_3d_model.h"
#include "data/save/player_record.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/tween/tween.h"
#include "runner/main_character.h"

namespace lumora {
namespace {

constexpr int kTutorialPet = 3;
constexpr float kDriftSpeed = 0.2f;
constexpr float kFallBehindSpeed = 15;
// How much of the runner's rise the pet does not make.
constexpr float kLongJumpLag = 0.1f, kShortJumpLag = 0.3f;
constexpr float kSwoopFrom = -4, kSwoopTo = 1;
constexpr float kSwoopSeconds = 2, kSettleSeconds = 1;

float RandomSign() { return Random::Value() < 0.5f ? -1 : 1; }

// -1 for none.
int PetToShow() {
  // Until the tutorial level is finished, its pet is shown whatever the player has chosen.
  if (!Player().FinishTutorialLevel) return kTutorialPet;
  const int index = SaveGame::_this->GetIndexPetChoosing();
  // A chosen index is not enough: the record must also mark that pet as chossing. The test for -1
  // comes first because at() would throw on it.
  const bool equipped =
      index != -1 && Player()._listPet.at(index)._state == SaveGame::Pets::enumPetState::chossing;
  return equipped ? index : -1;
}

const Object& Runner() { return *MainCharacter::_this->object(); }

}  // namespace

LUMORA_COMPONENT(BirdFollow);

void BirdFollow::OnStart() {
  // A pet made by an earlier call of Respawn is kept.
  if (!_bird) Respawn();
}

void BirdFollow::Respawn() {
  // Emptying _bird here leaves it null when there turns out to be no pet to show.
  if (const Ref<PetModel> old = std::exchange(_bird, nullptr)) {
    old->object()->SetActive(false);
    Destroy(old->object());
  }
  birdComeBack.Stop();
  tween::Kill(object());
  _stateChar = StateChar::_None;
  object()->SetLocalPosition(Vec3(0));
  const int index = PetToShow();
  // Without a pet, or when its model cannot be had, the object goes inactive, and StarFollow and
  // SetCharState then return at once.
  object()->SetActive(index != -1 && InitModel(index));
}

bool BirdFollow::InitModel(int index) {
  const HudCharacter3dModel& stage = *HudCharacter3dModel::_this;
  _bird = stage.GetPetModel(index, object(), true);
  if (!_bird) return false;
  const PetConfigParams::PetConfig config = stage.GetPetConfig(index);
  move = false;
  _type = config._type;
  // The random signs choose one of four quarters around the runner: {1, 2, -1} may become {-1, 2,
  // 1}.
  _target = config._startPos * Vec3{RandomSign(), 1, RandomSign()};
  _bird->object()->SetLocalPosition(_target);
  _bird->object()->SetLocalRotation(Quat());
  _bird->_anim->Play("idle");
  return true;
}

void BirdFollow::StarFollow(bool playrun) {
  if (!object()->activeSelf() || !_bird) return;
  if (playrun) _bird->_anim->Play("run");
  move = true;
  SetMove();
}

void BirdFollow::SetMove() {
  if (!move || !_bird) return;
  // Each goal starts from the home spot and not from where the pet is, so the random offsets never
  // add up and the pet cannot wander off.
  Vec3 goal = _target;
  const float side = RandomSign();
  goal.x += side * Random::Range(0.15f, 0.7f);
  if (_type == PetConfigParams::PetConfig::TypePet::Fly) goal.y += Random::Range(-1.f, 0.25f);
  goal.z += Random::Range(-1.f, -0.5f);

  const Ref<Object> pet = _bird->object();
  // The duration follows from the distance to keep the average speed even: 0.5 units at 0.2 a
  // second take 2.5 seconds.
  const float seconds = glm::distance(pet->localPosition(), goal) / kDriftSpeed;
  tween::Kill(pet);
  tween::MoveLocal(pet, goal, seconds, Ease::InOutQuad).OnComplete([this] { SetMove(); });
}

void BirdFollow::SetCharState(StateChar statec) {
  if (!object()->activeSelf()) return;
  _stateChar = statec;
  birdComeBack.Stop();
  tween::Kill(object());
  switch (statec) {
    case StateChar::_BeginJumpShort:
    case StateChar::_BeginJumpLong:
      // LateUpdate measures the runner's rise from this point.
      _starJumpPosition = Runner().localPosition();
      break;
    case StateChar::_EndJumpShort:
      object()->SetLocalPosition(Vec3(0));
      break;
    case StateChar::_EndJumpLong:
      // The state stays _EndJumpLong during the wait and the swoop, so LateUpdate leaves the
      // position alone until BirdComeback sets _Run.
      birdComeBack = StartRoutine(BirdComeback(Random::Range(0.25f, 0.5f)));
      break;
    case StateChar::_endGame:
      StopAllRoutines();
      break;
    default:
      break;
  }
}

void BirdFollow::LateUpdate() {
  const float rise = Runner().localPosition().y - _starJumpPosition.y;
  if (_stateChar == StateChar::_BeginJumpLong) {
    // In a long jump x and z fall further behind each frame, while y is worked out afresh: a rise
    // of 5 gives a local y of -0.5.
    const Vec3 at =
        object()->localPosition() - Runner().forward() * kFallBehindSpeed * Time::delta();
    object()->SetLocalPosition({at.x, -rise * kLongJumpLag, at.z});
  } else if (_stateChar == StateChar::_BeginJumpShort) {
    object()->SetLocalPosition({0, -rise * kShortJumpLag, 0});
  }
}

Routine BirdFollow::BirdComeback(float time) {
  co_await Seconds(time);
  // Read after the wait, so that the swoop uses the runner's heading at that moment. The object
  // jumps to 4 units behind, glides to 1 unit ahead and settles at 0.
  const Vec3 forward = Runner().forward();
  object()->SetLocalPosition(forward * kSwoopFrom);
  co_await tween::MoveLocal(object(), forward * kSwoopTo, kSwoopSeconds, Ease::OutSine);
  co_await tween::MoveLocal(object(), Vec3(0), kSettleSeconds, Ease::InOutSine);
  _stateChar = StateChar::_Run;
}

}  // namespace lumora
