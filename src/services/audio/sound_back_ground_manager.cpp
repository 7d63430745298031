/*
 * Selects music by setting the engine's "Music" state, and switches it on and off by posting
 * events. The state and the switch are separate, so a pause does not change which music is chosen.
 */
#include "services/audio/sound_back_ground_manager.h"

#include "core/game_mode.h"
#include "data/config/config_const.h"
#include "data/save/player_record.h"
#include "engine/audio/audio.h"
#include "services/audio/audio_manager.h"

namespace lumora {

void SoundBackGroundManager::SetMusicStatus(bool isOpen) {
  isOpenMusic = isOpen;
  isOpen ? AudioManager::SoundOn() : AudioManager::SoundOff();
}

void SoundBackGroundManager::SetBackgroundMusicMainMenu() { SetMusic("Lobby"); }

void SoundBackGroundManager::SetBackgroundMusicGamePlay() {
  const bool boss = InLevelMode() && ConfigConst::CheckIfBossLevel();
  SetMusic(boss ? "Boss" : "Level");
}

// Leaves isOpenMusic as it is, so music chosen during the pause still reaches the engine.
void SoundBackGroundManager::PauseBackGroundMusic() { AudioManager::SoundOff(); }

// Takes the switch from the save, and sets isOpenMusic to match.
void SoundBackGroundManager::UnPauseBackGroundMusic() { SetMusicStatus(Player().isMusicOn); }

void SoundBackGroundManager::SetMusic(std::string_view state) const {
  if (isOpenMusic) audio::SetState("Music", state);
}

}  // namespace lumora
