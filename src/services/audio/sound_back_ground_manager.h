// Chooses the music, and applies the player's music switch.
#pragma once

#include <string_view>

#include "core/singleton.h"

namespace lumora {

class SoundBackGroundManager : public Singleton<SoundBackGroundManager> {
 public:
  void SetMusicStatus(bool isOpenMusic);

  void SetBackgroundMusicMainMenu();
  void SetBackgroundMusicGamePlay();

  // Silences the music for a video, and afterwards puts it back as the player's switch has it.
  void PauseBackGroundMusic();
  void UnPauseBackGroundMusic();

  bool isOpenMusic = true;

 private:
  void SetMusic(std::string_view state) const;
};

}  // namespace lumora
