/*
 * Builds a state machine from a node tree or from a single clip, and finds its states and
 * parameters by name. Read goes over the states twice: the first pass adds them all, so that the
 * second can turn the names of targets into indices. A parameter gets its bit when it is first
 * named, by the triggers or by a condition. Adding a state also merges its clip's tracks into
 * channels that the whole controller shares.
 */
#include "engine/animation/animator_controller.h"

#include <limits>
#include <sstream>

#include "engine/scene/fields.h"

namespace lumora {

LUMORA_ASSET(AnimatorController);

Asset<AnimatorController> AnimatorController::Of(Asset<AnimationClip> clip) {
  State state;
  state.name = "Default";
  state.clip = std::move(clip);
  const auto controller = std::make_shared<AnimatorController>();
  // The clip must not be null here, because AddState reads its tracks.
  controller->AddState(std::move(state));
  return controller;
}

void AnimatorController::Read(const Node& node) {
  node.AllowOnly({"states", "any", "triggers", "fade"});
  const Node& states = node.Require("states");
  if (!states.IsMap() || states.size() == 0) states.Fail("expected a map of states");
  // The triggers take the lowest bits, and a condition that names one later gets the same bit
  // back.
  for (const Node& name : node["triggers"]) triggers_ |= AddParameter(name.Text(), name);

  for (const Node& member : states) {
    member.AllowOnly({"clip", "speed", "fade", "when", "after", "next"});
    State state;
    state.name = member.key();
    ReadValue(state.clip, member["clip"]);
    // A state without a clip gets an empty one, since AddState goes through the tracks without a
    // check for null.
    if (!state.clip) state.clip = std::make_shared<AnimationClip>();
    state.speed = member["speed"].Float(1);
    state.fade = member["fade"].Float(node["fade"].Float(0));
    AddState(std::move(state));
  }

  for (const Node& member : states) {
    const int index = FindState(member.key());
    std::vector<Transition>& transitions = states_[index].transitions;
    for (const Node& way : node["any"]) {
      const Transition transition = ReadTransition(way.key(), way, false);
      // A way that holds from any state is copied into each state but its own target, so it never
      // leads a state back to itself.
      if (transition.target != index) transitions.push_back(transition);
    }
    for (const Node& way : member["when"]) {
      transitions.push_back(ReadTransition(way.key(), way, false));
    }
    for (const Node& way : member["after"]) {
      transitions.push_back(ReadTransition(way.key(), way, true));
    }
    // An empty condition leaves both masks at 0, and Holds then accepts any flags, so only
    // afterClip restrains this way.
    if (member["next"]) transitions.push_back(ReadTransition("", member["next"], true));
  }
}

int AnimatorController::FindState(std::string_view name) const {
  const auto found = std::ranges::find(states_, name, &State::name);
  return found != states_.end() ? int(found - states_.begin()) : -1;
}

AnimatorController::Flags AnimatorController::FindParameter(std::string_view name) const {
  const auto found = std::ranges::find(parameters_, name);
  // The bit is the name's place in the list: the third parameter gives 1 << 2, which is 4. Places
  // must never change once a transition holds their bits.
  return found != parameters_.end() ? Flags{1} << (found - parameters_.begin()) : 0;
}

void AnimatorController::AddState(State state) {
  for (const AnimationClip::Track& track : state.clip->tracks) {
    auto channel = std::ranges::find_if(channels_, [&](const Channel& known) {
      return known.firstTrack->property == track.property;
    });
    // The channel points into the clip's own tracks. They stay alive because the state holds the
    // clip, but the clip's list of tracks must not be changed afterwards.
    if (channel == channels_.end()) channel = channels_.insert(channel, {&track});
    if (track.axis == AnimationClip::kEveryAxis) {
      channel->axes = glm::bvec4{true};
    } else {
      channel->axes[track.axis] = true;
    }
    state.channelOfTrack.push_back(int(channel - channels_.begin()));
  }
  states_.push_back(std::move(state));
}

AnimatorController::Flags AnimatorController::AddParameter(std::string_view name,
                                                           const Node& where) {
  if (const Flags known = FindParameter(name)) return known;
  // With 32 bits, a 33rd name has no bit left, while a name that is already known still passes
  // above.
  if (parameters_.size() == std::numeric_limits<Flags>::digits) where.Fail("too many parameters");
  parameters_.emplace_back(name);
  return FindParameter(name);
}

// A condition is the names of the parameters that must be true, each after "not" if it must not.
AnimatorController::Transition AnimatorController::ReadTransition(std::string_view condition,
                                                                  const Node& target,
                                                                  bool afterClip) {
  Transition transition{.target = FindState(target.Text()), .afterClip = afterClip};
  if (transition.target < 0) target.Fail(fmt::format("no state '{}'", target.Text()));
  std::istringstream words{std::string(condition)};
  for (std::string word; words >> word;) {
    // A "not" takes the following word with it: "grounded not moving" puts grounded into set and
    // moving into clear.
    const bool negated = word == "not" && words >> word;
    (negated ? transition.clear : transition.set) |= AddParameter(word, target);
  }
  return transition;
}

}  // namespace lumora
