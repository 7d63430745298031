// Loops one piece of music at a time, fading between pieces, and counts its beats.
#pragma once

#include "engine/audio/sound.h"

namespace lumora {

class AudioOutput;

// The count runs on the game's clock, so it goes on when the music is muted or there is no output.
class MusicPlayer {
 public:
  // The piece to play once the present one has faded. Choosing the same one changes nothing.
  void Choose(Asset<Sound> music) { chosen_ = std::move(music); }

  void Update(float realSeconds, AudioOutput* output);

  bool muted = false;
  uint32_t syncTypes = 0;
  audio::SyncCallback onSync;

 private:
  void KeepTime(float realSeconds, const AudioOutput* output);
  void Announce(audio::SyncType type, float interval, int64_t& last);

  Asset<Sound> chosen_;
  Asset<Sound> playing_;
  float volume_ = 0;
  double seconds_ = 0;
  int64_t lastBeat_ = -1;
  int64_t lastGridPoint_ = -1;
};

}  // namespace lumora
