// The state machine of an animator: named states, each with a clip, and the ways between them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/resources/asset.h"

namespace lumora {

class AnimatorController {
 public:
  // A set of the controller's bool parameters, one bit each.
  using Flags = uint32_t;

  struct Transition {
    bool Holds(Flags flags) const { return (flags & set) == set && (flags & clear) == 0; }

    int target = 0;
    Flags set = 0, clear = 0;
    bool afterClip = false;
  };
  struct State {
    std::string name;
    Asset<AnimationClip> clip;
    float speed = 1;
    float fade = 0;  // Seconds over which the pose before blends into this state's.
    std::vector<Transition> transitions;
    std::vector<int> channelOfTrack;
  };
  // A property that some state drives.
  struct Channel {
    const AnimationClip::Track* firstTrack = nullptr;
    glm::bvec4 axes{false};
  };

  // A controller of one state, called "Default".
  static Asset<AnimatorController> Of(Asset<AnimationClip> clip);
  void Read(const Node& node);

  // The first state is the default.
  const std::vector<State>& states() const { return states_; }
  const std::vector<Channel>& channels() const { return channels_; }
  // The parameters that go back to false when a transition uses them.
  Flags triggers() const { return triggers_; }
  int FindState(std::string_view name) const;  // -1 when there is none.
  Flags FindParameter(std::string_view name) const;

 private:
  void AddState(State state);
  Flags AddParameter(std::string_view name, const Node& where);
  Transition ReadTransition(std::string_view condition, const Node& target, bool afterClip);

  std::vector<State> states_;
  std::vector<Channel> channels_;
  std::vector<std::string> parameters_;
  Flags triggers_ = 0;
};

}  // namespace lumora
