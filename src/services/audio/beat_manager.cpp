/*
 * Turns requests that other code leaves in static flags into sounds, as the music's grid callbacks
 * arrive.
 */
#include "services/audio/beat_manager.h"

#include <utility>

#include "services/audio/audio_manager.h"

namespace lumora {

void BeatManager::BeatCallback(audio::SyncType in_type, const audio::SyncInfo&) {
  if (in_type == audio::kGrid) PlayGridSound();
}

void BeatManager::PlayGridSound() {
  // Reading a flag also clears it. When both are set, the coin sounds now and the circle waits for
  // the next grid point.
  if (std::exchange(NeedPlayCoin, false)) {
    AudioManager::PlaySound(currentSingleCoinSeqName);
  } else if (std::exchange(NeedPlayCircle, false)) {
    AudioManager::PlaySound("Coin_Circle");
  }
}

void BeatManager::IntoNewGroup(const std::string& eventName) {
  currentSingleCoinSeqName = eventName;
  AudioManager::PlaySound(eventName + "_Reset");
}

}  // namespace lumora
