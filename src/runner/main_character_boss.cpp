// The runner's side of the weather stretches and of a boss fight.
#include "core/data_center.h"
#include "core/event_center.h"
#include "core/net_time.h"
#include "data/save/player_record.h"
#include "engine/scene/template.h"
#include "runner/camera_control.h"
#include "runner/character_model.h"
#include "runner/main_character.h"
#include "runner/test_input_click.h"
#include "services/audio/character_sound_play.h"
#include "track/boss/boss_controller.h"
#include "track/boss/weapon_rotate_around_and_attack.h"
#include "track/roads/road_model.h"
#include "track/weather/bad_weather_manager.h"

namespace lumora {
namespace {

constexpr const char* kWeaponTemplate = "Prefabs/HailStone/fx_effect_sphere";
constexpr const char* kWeaponTakenTemplate = "Prefabs/HailStone/fx_effect_sphere_depth";
constexpr float kBaseBossDamage = 10;

// The four weapons that circle the runner, and leave for the boss one after another.
struct OrbitingWeapon {
  // Local to the runner's model: four points at height 1, a quarter turn apart and 0.8 from its
  // axis.
  Vec3 position;
  float attackTime;
};
const OrbitingWeapon kOrbitingWeapons[] = {
    {{0.8f, 1, 0}, 1.5f}, {{0, 1, 0.8f}, 2}, {{-0.8f, 1, 0}, 2.5f}, {{0, 1, -0.8f}, 3}};

// Used both for a weapon picked up from the road and for the circling ones. InitData supplies the
// time, the runner's model and the target before the animation starts. CurrentRoad must be set,
// since the boss position is read from it.
void Launch(Object& weapon, float attackTime, const MainCharacter& runner) {
  const auto flight = weapon.At<WeaponRotateAroundAndAttack>("");
  flight->InitData(attackTime, runner._currentCharacterModel->object(),
                   runner.CurrentRoad->BossPosition);
  flight->StartAnimation();
}

}  // namespace

// Answers whether the tag was one of the weather tags, so that a caller can go on to other
// handlers. The start of the hail is absent here because it also brings in the boss;
// EnterBossVolume handles it.
bool MainCharacter::EnterWeatherVolume(const std::string& tag) {
  if (tag == "LightingBegin") {
    BadWeatherManager::LightningEnable();
  } else if (tag == "LightingEnd") {
    BadWeatherManager::LightningDisable();
  } else if (tag == "StormBegin") {
    BadWeatherManager::StormEnable();
  } else if (tag == "StormEnd") {
    BadWeatherManager::StormDisable();
  } else if (tag == "HailStoneEnd") {
    BadWeatherManager::HailStoneDisable();
  } else {
    return false;
  }
  return true;
}

bool MainCharacter::EnterBossVolume(Object& volume) {
  const std::string& tag = volume.tag;
  if (tag == "HailStoneBegin") {
    StartBossAttack();
  } else if (tag == "BossWeapon") {
    // The touched object is itself the weapon, and flies off with an attack time of 0.
    Launch(volume, 0, *this);
    ShowWeaponTaken(volume.position());
  } else if (tag == "AttackBossWeaponAroundCharacter") {
    // This pickup is not thrown. It is hidden, and four new weapons around the runner take its
    // place.
    ShowWeaponTaken(volume.position());
    AddAttackBossWeapon();
    volume.SetActive(false);
  } else if (tag == "BossStoneStartHit") {
    BossStoneMoveCamera();
  } else if (tag == "OverHit") {
    HitBossOver();
  } else if (tag == "BossSuperHit") {
    EventCenter::BroadCast(EventTypes::BossSuperHit);
  } else {
    return false;
  }
  return true;
}

void MainCharacter::ShowWeaponTaken(Vec3 position) {
  // Parented to the road and not to the runner, so the effect stays behind where the weapon was
  // taken.
  Instantiate(RequireTemplate(kWeaponTakenTemplate), position, Quat(), CurrentRoad->object());
  CharacterSoundPlay::Instance().GetBall();
}

void MainCharacter::StartBossAttack() {
  CurrentRoad->BossController->object()->SetActive(true);
  CurrentRoad->BossController->StartBossIn();
}

void MainCharacter::AddAttackBossWeapon() {
  for (const auto& [position, attackTime] : kOrbitingWeapons) {
    const Ref<Object> weapon =
        Instantiate(RequireTemplate(kWeaponTemplate), _currentCharacterModel->object());
    // Set after the weapon has become a child of the model, as the offset is meant relative to the
    // runner and moves along with him.
    weapon->SetLocalPosition(position);
    Launch(*weapon, attackTime, *this);
  }
}

void MainCharacter::BossStoneMoveCamera() {
  CameraControl::_this->StartHitBossCamera();
  CurrentRoad->BossController->StartStun();
  // There may be no click input at this moment, hence the check; the rest of the sequence runs
  // either way.
  if (TestInputClick::Instance) TestInputClick::Instance->Reset();
  EventCenter::BroadCast(EventTypes::StartHitBoss);
}

void MainCharacter::HitBossOver() { EventCenter::BroadCast(EventTypes::SuperHitStartByTrigger); }

// Takes one hit off the boss. The buff is a fraction on top of the base and counts while its end
// lies after the network time: a value of 0.5 makes 10 into 15, and an expired one leaves 10.
void MainCharacter::UpdateBossHp() {
  const bool buffed = Player()._bossDamageEndTime > NetTime::Now();
  const float damage = kBaseBossDamage * (1 + (buffed ? Player()._bossDamageValue : 0));
  DataCenter& run = DataCenter::Instance();
  // Health stops at zero: a hit of 10 on 8 leaves 0, not -2.
  run.SetBossHp(std::max(run.BossHp() - damage, 0.f));
}

}  // namespace lumora
