/*
 * Carries a pickup from placement to collection. Init readies it, and OnTakeTrophy accepts one
 * touch, then either returns a world material straight to its pool or plays a sound or returns a
 * weapon and starts the Take routine. That routine shows the visuals, reports to the trophy
 * manager and hides the object. Update meanwhile hides a pickup whose kind has no place in the
 * current mode.
 */
#include "track/pickups/trophy.h"

#include "core/data_center.h"
#include "core/game_libs.h"
#include "core/game_mode.h"
#include "core/tavik/static_function.h"
#include "data/config/config_const.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "runner/main_character.h"
#include "services/audio/character_sound_play.h"
#include "track/boss/weapon_pool.h"
#include "track/pickups/map_items_pool.h"
#include "track/pickups/trophy_manager.h"

namespace lumora {
namespace {

using enum ItemConfig::TypeItem;

constexpr float kFlySeconds = 0.25f;
constexpr float kBurstSeconds = 1;
constexpr float kLift = 1;
constexpr float kChestLift = 3.75f;

}  // namespace

LUMORA_COMPONENT(Trophy);

void Trophy::Describe(Fields& f) {
  f("_starGL", _starGL)("_starGLEnd", _starGLEnd)("_model", _model)("_items", _items);
}

void Trophy::Init(Ref<ItemConfig> item, int characterIndex, Vec3 position, int segmentIndex,
                  bool Shine) {
  // A take still running from an earlier use would hide the newly placed pickup when it ended.
  take_.Stop();
  // A null item keeps the record that the pickup already has.
  if (item) _items = item;
  SegmentIndex = segmentIndex;
  CharacterIndex = characterIndex;
  State = Stage::Placed;
  object()->SetPosition(position);
  if (const auto reach = object()->GetInChildren<SphereCollider>(); reach && _items) {
    reach->SetRadius(_items->_radius);
  }
  if (const auto animator = object()->GetInChildren<Animator>()) animator->speed = 1;
  GameLibs::SetSafeActive(_starGL, Shine);
}

void Trophy::OnTakeTrophy() {
  if (!_items) {
    log::Info("Trophy with null items???");
    return object()->SetActive(false);
  }
  // Later touches find it being taken or taken, and are ignored until Init places it again.
  if (State != Stage::Placed) return;
  State = Stage::BeingTaken;

  CharacterSoundPlay& sound = CharacterSoundPlay::Instance();
  switch (_items->_typeItem) {
    case _Star_:
    case _Shard:
      sound.PlaySoundCollectStar();
      break;
    case _RateStar:
      sound.PlaySoundRateCoin();
      break;
    case _CoinMagnet:
      sound.PlaySoundPropPickUp();
      break;
    case _Chest:
      sound.PlaySoundPickChest();
      break;
    case _BossWeapon:
      // The weapon goes back to its pool but, unlike a material, still runs the take below.
      WeaponPool::_this->DespwawnWeapon(this);
      break;
    default:
      // Materials start no take here, so the state stays BeingTaken until the next Init.
      return MapItemsPool::_this->DespwawnMapItems(this);
  }
  take_ = RunRoutine(this, Take(_items->_typeItem, _items->_rateStarID));
}

// The record lies on the road, which may be gone before the take is over.
Routine Trophy::Take(ItemConfig::TypeItem type, int rateStarID) {
  if (type == _Star_ || type == _RateStar) {
    co_await NextFrame();
    GameLibs::SetSafeActive(_starGL, false);
    GameLibs::SetSafeActive(_model, false);
    ShowBurst();
  } else {
    co_await FlyToRunner(type == _Chest ? kChestLift : kLift);
  }
  TrophyManager::_this->OnTakeTrophy(type, rateStarID);
  if (type == _Chest) DataCenter::Instance().SetEndlessHasGetBox(true);
  object()->SetActive(false);
  State = Stage::Taken;
  // A Discard during the take left the object alive so that the steps above could finish, and its
  // destruction falls to this line.
  if (discarded_) Destroy(object());
}

Routine Trophy::FlyToRunner(float lift) {
  const Ref<MainCharacter> runner = MainCharacter::_this;
  const auto goal = [&] { return runner->object()->position() + kUp * lift; };
  // goal reads through the runner, so it must not be called without one.
  const Vec3 offset = runner ? object()->position() - goal() : Vec3{0};
  for (float left = kFlySeconds; left > 0;) {
    if (runner) {
      object()->SetPosition(goal() + offset * StaticFunction::EaseInQuad(0, 1, left / kFlySeconds));
    } else {
      log::Error("MainCharacter._this null");
    }
    // Time runs down even without a runner, so the take still completes and is reported.
    left -= Time::delta();
    co_await NextFrame();
  }
}

// The pickup is hidden in this very frame, so the burst moves on with the runner.
void Trophy::ShowBurst() {
  if (!_starGLEnd || !MainCharacter::_this) return;
  _starGLEnd->SetParent(MainCharacter::_this->object());
  _starGLEnd->SetActive(true);
  // Emptying the member hands the burst to the timer, and a later call finds none and returns
  // early.
  DestroyAfter(std::exchange(_starGLEnd, nullptr), kBurstSeconds);
}

void Trophy::Discard() {
  object()->SetActive(false);
  discarded_ = true;
  // With a take in progress the object is only hidden for now, and Take destroys it at its end.
  if (!take_.running()) Destroy(object());
}

void Trophy::Update() {
  if (!BelongsInRun()) object()->SetActive(false);
}

// The order of the tests matters. Lucky coins belong in every mode and shards on any boss level,
// so both are settled before the mode is asked for. Outside endless mode just weapons and magnets
// remain. In endless mode a weapon needs a boss level, a chest goes once _isChestReward is set,
// and a pickup with no record goes if it is tagged "Trophy".
bool Trophy::BelongsInRun() const {
  if (Is(_RateStar)) return true;
  if (Is(_Shard)) return ConfigConst::CheckIfBossLevel();
  if (!InEndlessMode()) {
    return Is(_BossWeapon) || Is(_CoinMagnet);
  }
  if (Is(_BossWeapon)) return ConfigConst::CheckIfBossLevel();
  if (Is(_Chest)) return !MainCharacter::_this->_isChestReward;
  return _items || object()->tag != "Trophy";
}

}  // namespace lumora
