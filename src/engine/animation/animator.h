// Plays a controller's states on its object and those below it: joints, screens and fields alike.
// Disabling it holds the pose; deactivating its object returns it to the default state with every
// parameter false. A state played while the object is inactive is the one that it wakes in.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/base/signal.h"
#include "engine/resources/asset.h"
#include "engine/scene/component.h"

namespace lumora {

struct AnimationClip;
class AnimatorController;
class Pose;

struct AnimatorStateInfo {
  std::string_view name;
  // In lengths of the clip. It goes on counting past 1, whether or not the clip loops.
  float normalizedTime = 0;
};

class Animator : public Component {
 public:
  Animator();
  ~Animator() override;
  void Describe(Fields& f) override;

  void SetController(Asset<AnimatorController> controller);

  // Goes to the state, unless it is there already. An unknown state is an error.
  void Play(std::string_view state);
  // Plays the state from its start, or from the given point, even if it is there already.
  void Restart(std::string_view state, float normalizedTime = 0);
  bool HasState(std::string_view state) const;
  // In seconds at speed 1; 0 for a state that is unknown or has no clip.
  float ClipLength(std::string_view state) const;
  AnimatorStateInfo state() const;

  // A parameter that no transition reads is ignored.
  void SetBool(std::string_view parameter, bool value);

  // Moves on by `seconds` and shows the result; the frame loop does this for all that are running.
  void Advance(float seconds);
  static void UpdateAll();

  float speed = 1;
  bool realTime = false;  // Goes on whatever the time scale, as the screens' animators should.

  // A clip's events go to Behaviour::OnAnimationEvent on the animator's object.
  Signal<AnimatorStateInfo> onEnter, onUpdate, onExit;

 private:
  void OnLoaded() override;
  void OnEnable() override;
  void OnObjectDeactivated() override;

  void Rewind();
  void Enter(int state, float normalizedTime);
  void FollowTransitions();
  void SendEvents(double from, double to);
  void Show();

  Asset<AnimatorController> controller_;
  Asset<AnimationClip> clip_;  // Content's short way to give a controller of one state.
  std::unique_ptr<Pose> pose_;
  uint32_t parameters_ = 0;
  int state_ = 0;
  double time_ = 0;
  float fadeLeft_ = 0;
  uint32_t visit_ = 0;      // Counts changes of state, which any callback may cause.
  bool announced_ = false;  // The present state's onEnter has gone out.
  bool settled_ = false;    // The last pose of a finished clip has been shown.
  bool listed_ = false;
};

}  // namespace lumora
