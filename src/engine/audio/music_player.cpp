#include "engine/audio/music_player.h"

#include <cmath>

#include "engine/audio/audio_output.h"
#include "engine/base/math.h"

namespace lumora {
namespace {

constexpr float kFadeSeconds = 0.25f;
// The count is pulled back to what is heard once the two are further apart than this.
constexpr double kLargestDrift = 0.025;
// A point that falls just after this frame is nearer to it than to the next.
constexpr double kLookAheadSeconds = 0.015;

}  // namespace

void MusicPlayer::Update(float realSeconds, AudioOutput* output) {
  const bool changing = chosen_ != playing_;
  volume_ = MoveTowards(volume_, muted || changing ? 0.f : 1.f, realSeconds / kFadeSeconds);
  const bool starting = changing && chosen_ && volume_ == 0;
  if (starting) {
    playing_ = chosen_;
    volume_ = muted ? 0 : 1;
    seconds_ = 0;
    lastBeat_ = lastGridPoint_ = -1;
  }
  if (!playing_) return;
  if (output) output->SetMusicVolume(volume_);
  if (output && starting) output->PlayMusic(*playing_);
  KeepTime(starting ? 0 : realSeconds, output);
}

void MusicPlayer::KeepTime(float realSeconds, const AudioOutput* output) {
  seconds_ += realSeconds;
  const double heard = output ? output->MusicSeconds().value_or(seconds_) : seconds_;
  if (std::abs(heard - seconds_) > kLargestDrift) {
    // Going back must not leave a long wait for a point that has already been counted.
    if (seconds_ - heard > playing_->timing.beatSeconds) lastBeat_ = lastGridPoint_ = -1;
    seconds_ = heard;
  }
  Announce(audio::kBeat, playing_->timing.beatSeconds, lastBeat_);
  Announce(audio::kGrid, playing_->timing.gridSeconds, lastGridPoint_);
}

// However many points a long frame has passed, it announces one.
void MusicPlayer::Announce(audio::SyncType type, float interval, int64_t& last) {
  const auto point = int64_t((seconds_ + kLookAheadSeconds) / interval);
  if (point <= last) return;
  last = point;
  if (onSync && (syncTypes & type)) Guarded([&] { onSync(type, playing_->timing); });
}

}  // namespace lumora
