// Posts the game's sound events by name.
#pragma once

#include <cstdint>
#include <string_view>

namespace lumora {

class AudioManager {
 public:
  // Returns the playing id. It heeds neither switch: cues go through CharacterSoundPlay.
  static uint32_t PlaySound(std::string_view soundName);

  // These two act on the music alone.
  static void SoundOn() { PlaySound("Sound_On"); }
  static void SoundOff() { PlaySound("Sound_Off"); }

  static void PlayJumpSound() { PlaySound("Jump"); }
  static void PlayButtonSound() { PlaySound("Button"); }
};

}  // namespace lumora
