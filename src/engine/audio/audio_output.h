// What makes sounds audible. The game runs the same with none.
#pragma once

#include <memory>
#include <optional>

namespace lumora {

struct Sound;

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  // The machine's sound device, or null when it has none.
  static std::unique_ptr<AudioOutput> OpenDevice();

  virtual void Play(const Sound& sound) = 0;
  // Loops `sound` in place of the music so far.
  virtual void PlayMusic(const Sound& sound) = 0;
  virtual void SetMusicVolume(float volume) = 0;
  // How long the music has been playing, if the output can tell.
  virtual std::optional<double> MusicSeconds() const = 0;
  // Silences everything at once, without losing its place.
  virtual void SetSilent(bool silent) = 0;
};

}  // namespace lumora
