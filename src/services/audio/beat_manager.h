// Holds coin sounds back until the music's next grid point, so that they play in time with it.
#pragma once

#include <string>

#include "core/singleton.h"
#include "engine/audio/music_sync.h"

namespace lumora {

class BeatManager : public Singleton<BeatManager> {
 public:
  static inline bool NeedPlayCoin = false;
  static inline bool NeedPlayCircle = false;

  void BeatCallback(audio::SyncType in_type, const audio::SyncInfo& in_info);
  void PlayGridSound();
  void PlayBeatSound() {}
  // Makes `eventName` the sequence that single coins step through, from its first note.
  void IntoNewGroup(const std::string& eventName);

  std::string currentSingleCoinSeqName = "Coin_Single_01";
};

}  // namespace lumora
