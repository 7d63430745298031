// Stand-ins that remember what the game sent them. Each installs itself for as long as it lives.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/sound.h"
#include "platform/event_log.h"
#include "platform/platform.h"

namespace lumora {

class RecordedEvents {
 public:
  RecordedEvents() : before_(std::exchange(platform().events, std::make_unique<Log>(lines_))) {}
  ~RecordedEvents() { platform().events = std::move(before_); }

  // Those since the last call, each as "name json".
  std::vector<std::string> Take() { return std::exchange(lines_, {}); }

 private:
  struct Log : EventLog {
    explicit Log(std::vector<std::string>& lines) : lines(lines) {}
    void Send(std::string_view name, std::string_view json) override {
      lines.push_back(fmt::format("{} {}", name, json));
    }
    std::vector<std::string>& lines;
  };

  std::vector<std::string> lines_;
  std::unique_ptr<EventLog> before_;
};

class RecordedAudio {
 public:
  RecordedAudio() { audio::Reset(std::make_unique<Output>(*this)); }
  ~RecordedAudio() { audio::Reset(nullptr); }

  // The paths of the sounds played since the last call.
  std::vector<std::string> Take() { return std::exchange(played_, {}); }
  // Empty while none can be heard.
  std::string Music() const { return volume_ > 0 ? music_ : ""; }

 private:
  struct Output : AudioOutput {
    explicit Output(RecordedAudio& record) : record(record) {}
    void Play(const Sound& sound) override { record.played_.push_back(sound.path); }
    void PlayMusic(const Sound& sound) override { record.music_ = sound.path; }
    void SetMusicVolume(float volume) override { record.volume_ = volume; }
    std::optional<double> MusicSeconds() const override { return std::nullopt; }
    void SetSilent(bool) override {}
    RecordedAudio& record;
  };

  std::vector<std::string> played_;
  std::string music_;
  float volume_ = 0;
};

}  // namespace lumora
