/*
 * Renders one track through FluidSynth. The notes are sorted by start, and a Performer made for
 * this track alone turns each into events at exact frames: pitch bends, note on and note off.
 * Render then alternates between producing audio up to the next event and applying that event, so
 * every note must be scheduled before it is called.
 */
#include "bake/sound/synthesizer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "engine/audio/sound_format.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

namespace lumora {
namespace {

constexpr char kSoundFont[] = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int kDrumBank = 128;
// Notes take the channels in turn, so that bending one leaves the others ringing true.
constexpr int kChannels = 16;
// Semitones that the pitch wheel reaches either way; a track's bend beyond this is cut off by the
// clamp in Glide.
constexpr int kBendRange = 24;
constexpr int kBendSteps = 24;
constexpr double kSlideSeconds = 0.11;
constexpr float kSlideSemitones = 2;
constexpr int kVelocityScatter = 5;  // No player strikes twice alike.
constexpr int kModulationController = 1;
constexpr int kPanController = 10;

class Performer {
 public:
  explicit Performer(const Score::Track& track) {
    // The library sets up shared tables and its sample cache without locks of its own.
    static std::mutex setUp;
    // Held to the end of the constructor, since loading the font and choosing programs touch the
    // sample cache too.
    const std::lock_guard lock(setUp);
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    settings_.reset(new_fluid_settings());
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", audio::kSampleRate);
    fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
    fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
    // Loads the samples of the chosen program rather than those of the whole font.
    fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings_.get(), "synth.polyphony", 64);
    fluid_settings_setnum(settings_.get(), "synth.reverb.room-size", 0.62);
    fluid_settings_setnum(settings_.get(), "synth.reverb.damp", 0.35);
    fluid_settings_setnum(settings_.get(), "synth.reverb.width", 1.0);
    fluid_settings_setnum(settings_.get(), "synth.reverb.level", 0.7);
    synth_.reset(new_fluid_synth(settings_.get()));
    const int font = fluid_synth_sfload(synth(), kSoundFont, 0);
    if (font == FLUID_FAILED) throw Fault(fmt::format("cannot load {}", kSoundFont));

    const bool kit = track.program == Score::kDrumKit;
    // Every channel gets the same instrument and settings, because any of them may be given any
    // note.
    for (int channel = 0; channel < kChannels; ++channel) {
      fluid_synth_program_select(synth(), channel, font, kit ? kDrumBank : 0,
                                 kit ? 0 : track.program);
      fluid_synth_pitch_wheel_sens(synth(), channel, kBendRange);
      // Pan runs from -1 to 1, which gives controller values from 1 to 127 with 64 in the middle.
      fluid_synth_cc(synth(), channel, kPanController, int(64 + 63 * track.pan));
      fluid_synth_cc(synth(), channel, kModulationController, int(127 * track.vibrato));
      // The generator counts in tenths of a percent: a reverb of 0.3 becomes 300, or 30%.
      fluid_synth_set_gen(synth(), channel, GEN_REVERBSEND, 1000 * track.reverb);
    }
  }

  void Schedule(const Score::Note& note, float bend) {
    // The 17th note returns to the first channel, and from then on its bends also act on whatever
    // still rings there.
    const int channel = notes_++ % kChannels;
    const int velocity = note.velocity + random_.Range(-kVelocityScatter, kVelocityScatter + 1);
    if (note.slide) {
      // Starts two semitones low and reaches the written pitch in 0.11 seconds. A note that slides
      // does not take the track's bend.
      Glide(channel, note.start, kSlideSeconds, -kSlideSemitones, 0);
    } else {
      // Without a bend this is a single event that centres the wheel, undoing what an earlier note
      // left on the channel.
      Glide(channel, note.start, bend != 0 ? note.length : 0, 0, bend);
    }
    // Added after the glide: events at the same frame run in the order they were added, so the
    // wheel is set before the note sounds.
    At(note.start, [=, this] { fluid_synth_noteon(synth(), channel, note.key, velocity); });
    At(note.start + note.length, [=, this] { fluid_synth_noteoff(synth(), channel, note.key); });
  }

  Samples Render(size_t frames) {
    Samples samples(frames);
    size_t done = 0;
    const auto renderTo = [&](size_t frame) {
      if (frame <= done) return;
      float* out = &samples[done].x;
      // Left and right are written into one buffer, at offsets 0 and 1 with a stride of 2, which
      // matches the layout of Vec2.
      fluid_synth_write_float(synth(), int(frame - done), out, 0, 2, out, 1, 2);
      done = frame;
    };
    for (const auto& [frame, action] : actions_) {
      // Events past the end are still applied, but add no audio.
      renderTo(std::min(frame, frames));
      action();
    }
    renderTo(frames);
    return samples;
  }

 private:
  fluid_synth_t* synth() const { return synth_.get(); }

  void At(double seconds, std::function<void()> action) {
    actions_.emplace(size_t(seconds * audio::kSampleRate + 0.5), std::move(action));
  }

  void Glide(int channel, double start, double seconds, float from, float to) {
    const int steps = seconds > 0 ? kBendSteps : 0;
    for (int step = 0; step <= steps; ++step) {
      const float share = float(step) / kBendSteps;
      const float semitones = glm::mix(from, to, share);
      // The wheel rests at 8192. Two semitones down is 8192 * (1 - 2 / 24), or 7509; the full 24
      // up would be 16384, one more than fits, hence the clamp.
      const int wheel = std::clamp(int(8192 * (1 + semitones / kBendRange)), 0, 16383);
      At(start + seconds * share, [=, this] { fluid_synth_pitch_bend(synth(), channel, wheel); });
    }
  }

  std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings_{nullptr,
                                                                           delete_fluid_settings};
  // Declared after the settings so that it is destroyed before them, as the synth uses them while
  // it lives.
  std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth_{nullptr, delete_fluid_synth};
  std::multimap<size_t, std::function<void()>> actions_;
  RandomStream random_;
  int notes_ = 0;
};

}  // namespace

Samples Synthesize(const Score::Track& track, size_t frames) {
  std::vector<Score::Note> notes = track.notes;
  // Channels are handed out in this order, so sorting by time makes a note reuse the channel that
  // was struck longest ago.
  std::ranges::stable_sort(notes, {}, &Score::Note::start);
  Performer performer(track);
  for (const Score::Note& note : notes) performer.Schedule(note, track.bend);
  return performer.Render(frames);
}

}  // namespace lumora
