/*
 * Decides which sound a picked-up coin asks for. Cues go out at once through Play, while coins and
 * circles only raise flags that BeatManager answers later.
 */
#include "services/audio/character_sound_play.h"

#include "data/save/player_record.h"
#include "engine/base/random.h"
#include "services/audio/audio_manager.h"
#include "services/audio/beat_manager.h"
#include "track/pickups/group_coin_obstacle.h"

namespace lumora {
namespace {

constexpr int kCoinSequences = 6;

// From a stream of its own, so that the sound switch does not change what the game draws.
int DrawSequence() {
  static RandomStream stream;
  return stream.Range(1, kCoinSequences + 1);
}

}  // namespace

CharacterSoundPlay::CharacterSoundPlay() : isMute(!Player().isSoundOn), indexSeq(DrawSequence()) {}

void CharacterSoundPlay::PlaySoundCoinPickup(GroupCoinObstacle* nowGroup) {
  using Kind = GroupCoinObstacle::groupType;
  if (isMute || !nowGroup) return;
  const Kind kind = nowGroup->coinGroupType;
  // Set before the check for a repeated group, so that each coin of a line gets a note while the
  // group itself is set up once.
  if (kind == Kind::Coin_Single_0) BeatManager::NeedPlayCoin = true;
  if (lastGroupCoin == nowGroup) return;

  lastGroupCoin = nowGroup;
  // Assigned rather than only raised, so a new group of another kind cancels a circle that has not
  // sounded yet.
  BeatManager::NeedPlayCircle = kind == Kind::Circle;
  if (kind == Kind::Win) Play("jinbi03");
  if (kind == Kind::Coin_Single_0) {
    // Uses the number drawn earlier, then draws for the next line: 3 gives "Coin_Single_03".
    BeatManager::Instance().IntoNewGroup(fmt::format("Coin_Single_0{}", indexSeq));
    indexSeq = DrawSequence();
  }
}

void CharacterSoundPlay::Play(std::string_view cue) const {
  if (!isMute) AudioManager::PlaySound(cue);
}

}  // namespace lumora
