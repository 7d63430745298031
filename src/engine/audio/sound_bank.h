// A set of named sound events, as content describes it.
#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/audio/sound.h"

namespace lumora {

struct SoundBank {
  // Each post plays the next of the sounds, and the first again after the last.
  struct Sequence {
    std::vector<Asset<Sound>> sounds;
  };
  // Takes a sequence back to its first sound.
  struct Reset {
    std::string sequence;
  };
  // Loops the sound of the group's state, and follows that state from then on.
  struct Music {
    std::string group;
    std::string firstState;  // until one is set
    std::map<std::string, Asset<Sound>, std::less<>> states;
  };
  struct MuteMusic {
    bool muted;
  };
  using Event = std::variant<Sequence, Reset, Music, MuteMusic>;

  void Read(const Node& node);

  std::map<std::string, Event, std::less<>> events;
};

}  // namespace lumora
