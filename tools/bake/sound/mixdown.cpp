/*
 * Balances and sums synthesized tracks, then packs the result as WAVE bytes. Each track is
 * rendered over the same frames, divided by its own measured loudness and added in at its level.
 * The sum then passes through the filter, the fades, the fold of a loop's tail and the scaling to
 * the peak. That order matters: the tail must have faded before it is laid over the start, and the
 * peak comes last because the earlier steps change it.
 */
#include "bake/sound/mixdown.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/sound_format.h"
#include "engine/base/log.h"

namespace lumora {
namespace {

constexpr double kLoudnessWindowSeconds = 0.25;
constexpr double kAttackSeconds = 0.003;
constexpr float kRumbleHz = 35;
constexpr float kSilence = 1e-5f;

size_t FramesIn(double seconds) { return size_t(std::llround(seconds * audio::kSampleRate)); }
float Gain(float decibels) { return std::pow(10.f, decibels / 20); }

// The root mean square of the loudest stretch.
float Loudness(const Samples& samples) {
  // The sum is divided by a whole window even if the sound is shorter, so a brief tick measures
  // quieter than a held tone.
  const size_t window = FramesIn(kLoudnessWindowSeconds);
  double energy = 0;
  double most = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    energy += glm::dot(samples[i], samples[i]);
    // Drops the frame that has just left the window, so the energy is updated in one step and not
    // summed afresh.
    if (i >= window) energy -= glm::dot(samples[i - window], samples[i - window]);
    most = std::max(most, energy);
  }
  return float(std::sqrt(most / window));
}

// Takes off the rumble below and the hard edge above.
void BandPass(Samples& samples, float cutoffHz) {
  // The share of the remaining distance that a one-pole filter covers in each frame; a higher
  // frequency brings it nearer to 1.
  const auto rate = [](float hz) {
    return 1 - std::exp(-2 * std::numbers::pi_v<float> * hz / audio::kSampleRate);
  };
  const float fast = rate(cutoffHz);
  const float slow = rate(kRumbleHz);
  Vec2 smooth{0};
  Vec2 rumble{0};
  for (Vec2& frame : samples) {
    smooth += (frame - smooth) * fast;
    // Follows only the slowest part of the smoothed signal, so subtracting it leaves the band
    // between the two cutoffs.
    rumble += (smooth - rumble) * slow;
    frame = smooth - rumble;
  }
}

// Both lengths are in frames and must be above 0. The rise is linear and the fall squared: halfway
// through the fade out the factor is 0.25.
void FadeEnds(Samples& samples, size_t in, size_t out) {
  for (size_t i = 0; i < samples.size(); ++i) {
    const float left = std::min(1.f, float(samples.size() - 1 - i) / out);
    samples[i] *= std::min(1.f, float(i) / in) * left * left;
  }
}

// One factor serves both channels, which keeps the stereo balance. The samples must not all be
// zero.
void Normalize(Samples& samples, float peak) {
  float most = 0;
  for (const Vec2& frame : samples) most = std::max({most, std::abs(frame.x), std::abs(frame.y)});
  for (Vec2& frame : samples) frame *= peak / most;
}

// The lowest byte goes first. A negative sample wraps to unsigned, and its low two bytes are its
// two's complement: -2 gives FE FF.
void PutLittleEndian(std::string& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(char(value >> (8 * i)));
}

}  // namespace

Samples MixDown(const Score& score) {
  const size_t length = FramesIn(score.length);
  Samples mix(length + FramesIn(score.tail), Vec2{0});
  for (const Score::Track& track : score.tracks) {
    const Samples played = Synthesize(track, mix.size());
    const float loudness = Loudness(played);
    // Dividing by almost nothing would blow the gain up, so a track that cannot be heard is an
    // error.
    if (loudness < kSilence) throw Fault("a track is outside its instrument's range");
    // Since the peak is set at the end, only the differences between track levels count: raising
    // every track by 3 dB changes nothing.
    const float gain = Gain(track.level) / loudness;
    for (size_t i = 0; i < mix.size(); ++i) mix[i] += played[i] * gain;
  }
  BandPass(mix, score.cutoffHz);
  FadeEnds(mix, FramesIn(kAttackSeconds), FramesIn(score.tail));
  if (score.loops) {
    // The remainder lets a tail longer than the loop go round more than once: with a loop of 2
    // seconds, a tail of 4 is laid over it twice.
    for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(length);
  }
  Normalize(mix, Gain(score.peak));
  return mix;
}

std::string EncodeWave(const Samples& samples) {
  constexpr int kFrameBytes = audio::kChannels * sizeof(int16_t);
  const uint32_t dataBytes = samples.size() * kFrameBytes;
  std::string bytes = "RIFF";
  // What follows this field: 4 bytes of "WAVE", 24 of the format chunk, 8 of the data header, then
  // the samples.
  PutLittleEndian(bytes, 36 + dataBytes, 4);
  bytes += "WAVEfmt ";
  PutLittleEndian(bytes, 16, 4);  // the size of this chunk
  PutLittleEndian(bytes, 1, 2);   // plain samples
  PutLittleEndian(bytes, audio::kChannels, 2);
  PutLittleEndian(bytes, audio::kSampleRate, 4);
  PutLittleEndian(bytes, audio::kSampleRate * kFrameBytes, 4);
  PutLittleEndian(bytes, kFrameBytes, 2);
  PutLittleEndian(bytes, 16, 2);  // bits in a sample
  bytes += "data";
  PutLittleEndian(bytes, dataBytes, 4);
  for (const Vec2& frame : samples) {
    PutLittleEndian(bytes, std::lround(frame.x * INT16_MAX), 2);
    PutLittleEndian(bytes, std::lround(frame.y * INT16_MAX), 2);
  }
  return bytes;
}

}  // namespace lumora
