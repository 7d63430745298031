// The game's sound cues, all silent while the player's sound switch is off.
#pragma once

#include <string_view>

#include "core/singleton.h"
#include "engine/base/ref.h"

namespace lumora {

class GroupCoinObstacle;

// Reads the saved sound switch as it is made, so it must not be used before the save has loaded.
class CharacterSoundPlay : public Singleton<CharacterSoundPlay> {
 public:
  CharacterSoundPlay();

  void SetSoundStatus(bool IsSoundOn) { isMute = !IsSoundOn; }

  // Single coins and circles sound on the music's next grid point, a win group at once.
  void PlaySoundCoinPickup(GroupCoinObstacle* nowGroup);

  void PlaySoundButton() { Play("Button"); }
  void PlaySoundJump() { Play("Jump"); }
  void PlaySoundFall() { Play("Fall"); }
  void PlaySoundHitObstacle() { Play("Player_Hit"); }
  void PlaySoundNewHighScore() { Play("UI_NewHighScore"); }
  void PlaySoundScore() { Play("UI_NewHighScore"); }
  void PlaySoundRateCoin() { Play("RateCoin"); }
  void PlaySoundPropPickUp() { Play("Prop"); }
  void PlaySoundPickChest() { Play("Chest"); }
  void PlaySoundPickItems() { Play("Item"); }
  void PlaySoundTeleportSwapCharacter() { Play("Change_Role"); }
  void PlaySoundLightBuilding() { Play("Building_Light"); }
  void PlaySoundBuildTemple() { Play("Build_Temple"); }

  // The boss fight.
  void GetBall() { Play("nengliangqiu"); }
  void BallHitBoss() { Play("nengliangqiu_shouji"); }
  void FallObstacle() { Play("shizijia"); }
  void Flash() { Play("zhimingyiji"); }

  // Moments that have no sound.
  void PlaySoundCollectStar() {}
  void PlaySoundQuestComplete() {}
  void PlaySoundLongJumpLand() {}
  void PlaySoundShortJumpLand() {}

  bool isMute;

 private:
  void Play(std::string_view cue) const;

  Ref<GroupCoinObstacle> lastGroupCoin;
  int indexSeq;  // the sequence that the next line of single coins will climb
};

}  // namespace lumora
