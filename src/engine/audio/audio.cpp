/*
 * Routes named events to sounds and music through one state shared by all the functions here.
 * LoadBank fills the table of events, Post looks one up and acts on its kind, and SetState records
 * a group's choice. Both Post and SetState end in FollowState when the music may change, and
 * Update lets the player carry the choice out.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_output.h"
#include "engine/audio/music_player.h"
#include "engine/audio/sound_bank.h"

namespace lumora::audio {
namespace {

// The transparent comparison lets a string_view be looked up without building a string.
template <class T>
using ByName = std::map<std::string, T, std::less<>>;

struct State {
  std::unique_ptr<AudioOutput> output;
  ByName<SoundBank::Event> events;
  ByName<size_t> nextSteps;
  ByName<std::string> groups;
  std::optional<SoundBank::Music> music;
  MusicPlayer player;
  uint32_t lastPlayingId = 0;
};

State state;

void FollowState() {
  if (!state.music) return;
  const auto set = state.groups.find(state.music->group);
  const std::string& name = set == state.groups.end() ? state.music->firstState : set->second;
  const auto sound = state.music->states.find(name);
  // A state that the music does not know leaves the present choice playing.
  if (sound != state.music->states.end()) state.player.Choose(sound->second);
}

}  // namespace

void Reset(std::unique_ptr<AudioOutput> output) {
  state = {};
  state.output = std::move(output);
}

void SetSilent(bool silent) {
  if (state.output) state.output->SetSilent(silent);
}

void LoadBank(std::string_view name) {
  if (const auto bank = LoadAsset<SoundBank>(fmt::format("Sounds/{}", name))) {
    // Insert keeps what is there, so when two banks share an event name the one loaded first
    // holds.
    state.events.insert(bank->events.begin(), bank->events.end());
  }
}

uint32_t Post(std::string_view event, uint32_t syncTypes, SyncCallback onSync) {
  const auto found = state.events.find(event);
  if (found == state.events.end()) {
    log::Warn("No loaded bank has the sound event \"{}\"", event);
    return 0;
  }
  const auto& [name, action] = *found;
  if (const auto* sequence = std::get_if<SoundBank::Sequence>(&action)) {
    // Three sounds play as 0, 1, 2, 0. The step advances even without an output.
    const size_t step = state.nextSteps[name]++ % sequence->sounds.size();
    if (state.output) state.output->Play(*sequence->sounds[step]);
  } else if (const auto* reset = std::get_if<SoundBank::Reset>(&action)) {
    state.nextSteps[reset->sequence] = 0;
  } else if (const auto* music = std::get_if<SoundBank::Music>(&action)) {
    state.music = *music;
    state.player.syncTypes = syncTypes;
    state.player.onSync = std::move(onSync);
    // Groups outlive the music, so a state set before this event already picks the first piece.
    FollowState();
  } else {
    state.player.muted = std::get<SoundBank::MuteMusic>(action).muted;
  }
  // Resets and mutes take an id too; counting starts at 1, which keeps 0 for an unknown event.
  return ++state.lastPlayingId;
}

void SetState(std::string_view group, std::string_view name) {
  state.groups[std::string(group)] = name;
  FollowState();
}

void Update(float realSeconds) { state.player.Update(realSeconds, state.output.get()); }

}  // namespace lumora::audio
