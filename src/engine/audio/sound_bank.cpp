/*
 * Reads a bank's node into events, each keyed by its name and holding one kind of action.
 * ReadEvent picks the reader by the key it finds, and malformed entries fail at their node while
 * loading, before anything is posted.
 */
#include "engine/audio/sound_bank.h"

#include "engine/scene/fields.h"

namespace lumora {
namespace {

SoundBank::Sequence ReadSequence(const Node& node) {
  SoundBank::Sequence sequence;
  ReadValue(sequence.sounds, node.IsList() ? node : Node::List({node}));
  // Posting takes the step modulo the number of sounds, so an empty sequence must not get through.
  if (sequence.sounds.empty() || std::ranges::count(sequence.sounds, nullptr) > 0) {
    node.Fail("a sound is missing");
  }
  return sequence;
}

SoundBank::Music ReadMusic(const Node& node) {
  node.AllowOnly({"group", "states"});
  SoundBank::Music music;
  music.group = node.Require("group").Text();
  for (const Node& state : node.Require("states")) {
    // Noted before the insert below, while an empty map still marks the first state listed.
    if (music.states.empty()) music.firstState = state.key();
    // A state may list several sounds, but the first is the one used.
    music.states[state.key()] = ReadSequence(state).sounds.front();
  }
  if (music.states.empty()) node.Fail("music needs a state");
  return music;
}

SoundBank::Event ReadEvent(const Node& event, const Node& bank) {
  event.AllowOnly({"play", "reset", "music", "muteMusic"});
  if (event.size() != 1) event.Fail("an event does exactly one thing");
  if (event.Has("play")) return ReadSequence(event["play"]);
  if (event.Has("music")) return ReadMusic(event["music"]);
  if (event.Has("muteMusic")) return SoundBank::MuteMusic{event["muteMusic"].Bool()};
  // With exactly one allowed key and three ruled out, the event must be a reset.
  const std::string& sequence = event["reset"].Text();
  if (!bank[sequence].Has("play")) event.Fail(fmt::format("this bank plays no \"{}\"", sequence));
  return SoundBank::Reset{sequence};
}

}  // namespace

LUMORA_ASSET(SoundBank);

void SoundBank::Read(const Node& node) {
  for (const Node& event : node) events[event.key()] = ReadEvent(event, node);
}

}  // namespace lumora
