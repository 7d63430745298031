#include "engine/audio/audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cmath>
#include <map>
#include <span>

#include "engine/audio/sound.h"
#include "engine/audio/sound_format.h"

namespace lumora {
namespace {

constexpr int kBufferFrames = 512;
constexpr int kVoices = 24;
// A sound that is asked for in a burst would otherwise pile up into a roar.
constexpr int kVoicesForOneSound = 3;
constexpr int kStealMilliseconds = 30;
constexpr int kMusicFadeInMilliseconds = 30;
// Everything is mixed this many times too quietly, then brought back up under a soft ceiling, so
// that sounds which fall together do not clip.
constexpr int kHeadroom = 3;
constexpr int kMixVolume = MIX_MAX_VOLUME / kHeadroom;
constexpr float kKnee = 0.7f;
constexpr float kCeiling = 0.95f;

float SoftCeiling(float sample) {
  const float excess = std::abs(sample) - kKnee;
  if (excess <= 0) return sample;
  constexpr float kRoom = kCeiling - kKnee;
  return std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
}

class MixerOutput : public AudioOutput {
 public:
  MixerOutput() {
    Mix_AllocateChannels(kVoices);
    Mix_Volume(-1, kMixVolume);
    Mix_SetPostMix(Finish, this);
  }

  ~MixerOutput() override {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltMusic();
    music_.reset();
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Play(const Sound& sound) override {
    // Read at first use: they are small, and the launch does not wait for them.
    const auto [entry, isNew] = chunks_.try_emplace(sound.path, nullptr, Mix_FreeChunk);
    if (isNew) {
      entry->second.reset(Mix_LoadWAV(sound.file.c_str()));
      if (!entry->second) log::Error("Cannot play {}: {}", sound.path, Mix_GetError());
    }
    Mix_Chunk* chunk = entry->second.get();
    if (!chunk) return;
    MakeRoomFor(chunk);
    const int voice = Mix_PlayChannel(-1, chunk, 0);
    if (voice < 0) return;
    Mix_Volume(voice, kMixVolume);
    startedAt_[voice] = framesMixed_;
  }

  // Streamed from its file, so that a minute of music costs no memory.
  void PlayMusic(const Sound& sound) override {
    Mix_HaltMusic();
    music_.reset(Mix_LoadMUS(sound.file.c_str()));
    if (!music_ || Mix_FadeInMusic(music_.get(), -1, kMusicFadeInMilliseconds) != 0) {
      log::Error("Cannot play {}: {}", sound.path, Mix_GetError());
      music_.reset();
    }
    musicStartedAt_ = framesMixed_;
  }

  void SetMusicVolume(float volume) override { Mix_VolumeMusic(int(volume * kMixVolume)); }

  std::optional<double> MusicSeconds() const override {
    // A device that stalls must not hold up those who keep time by it.
    if (!music_ || SDL_GetTicks64() > lastMixedAt_ + kStalledMilliseconds) return std::nullopt;
    return double(framesMixed_ - musicStartedAt_) / audio::kSampleRate;
  }

  void SetSilent(bool silent) override { silent_ = silent; }

 private:
  static constexpr uint64_t kStalledMilliseconds = 100;

  void MakeRoomFor(const Mix_Chunk* chunk) {
    int playing = 0;
    int oldest = -1;
    for (int voice = 0; voice < kVoices; ++voice) {
      if (!Mix_Playing(voice) || Mix_GetChunk(voice) != chunk) continue;
      if (Mix_FadingChannel(voice) == MIX_FADING_OUT) continue;
      ++playing;
      if (oldest < 0 || startedAt_[voice] < startedAt_[oldest]) oldest = voice;
    }
    if (playing >= kVoicesForOneSound) Mix_FadeOutChannel(oldest, kStealMilliseconds);
  }

  // Runs on the sound thread, after each buffer has been mixed.
  static void Finish(void* self, Uint8* bytes, int size) {
    MixerOutput& output = *static_cast<MixerOutput*>(self);
    const std::span samples(reinterpret_cast<int16_t*>(bytes), size / sizeof(int16_t));
    const float gain = output.silent_ ? 0 : float(kHeadroom) / INT16_MAX;
    for (int16_t& sample : samples) sample = int16_t(SoftCeiling(sample * gain) * INT16_MAX);
    output.framesMixed_ += samples.size() / audio::kChannels;
    output.lastMixedAt_ = SDL_GetTicks64();
  }

  std::map<std::string, std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>> chunks_;
  std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music_{nullptr, Mix_FreeMusic};
  uint64_t startedAt_[kVoices] = {};
  uint64_t musicStartedAt_ = 0;
  std::atomic<uint64_t> framesMixed_ = 0;
  std::atomic<uint64_t> lastMixedAt_ = 0;
  std::atomic<bool> silent_ = false;
};

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    if (Mix_OpenAudioDevice(audio::kSampleRate, AUDIO_S16SYS, audio::kChannels, kBufferFrames,
                            nullptr, 0) == 0) {
      return std::make_unique<MixerOutput>();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  log::Info("No sound device ({}): playing silently", SDL_GetError());
  return nullptr;
}

}  // namespace lumora
