// A sound that belongs to a place: it plays when a body enters the object's trigger.
#pragma once

#include "engine/scene/behaviour.h"

namespace lumora {

class AudioSource : public Behaviour {
 public:
  void Describe(Fields& f) override { f("event", event)("mute", mute); }
  void OnTriggerEnter(Collider& other) override;

  std::string event;
  bool mute = false;
};

}  // namespace lumora
