/*
 * Plays the states of a controller on an object. UpdateAll walks one shared list, which animators
 * join in OnEnable, and calls Advance on those that are running. Advance follows at most one
 * transition, announces a new state, moves the time, shows the pose and then sends events. State
 * changes go through Enter, which raises visit_; code that calls listeners compares that number
 * afterwards to notice that one of them has switched the state.
 */
#include "engine/animation/animator.h"

#include "engine/animation/pose.h"
#include "engine/scene/behaviour.h"

namespace lumora {
namespace {

std::vector<Ref<Animator>> runningAnimators;

}  // namespace

LUMORA_COMPONENT(Animator);

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Fields& f) {
  f("controller", controller_)("clip", clip_)("speed", speed)("realTime", realTime);
}

void Animator::OnLoaded() {
  // A lone clip is wrapped in a controller, which replaces any that was set. The exchange empties
  // clip_, so another call keeps the controller.
  if (clip_) controller_ = AnimatorController::Of(std::exchange(clip_, {}));
  // Binding a template once lets the bake find a track that points at nothing.
  if (controller_ && object()->IsTemplate()) Pose(*object(), *controller_);
}

void Animator::OnEnable() {
  // The flag prevents a second entry when an animator is disabled and enabled again before
  // UpdateAll has swept the list; two entries would advance it twice a frame.
  if (!std::exchange(listed_, true)) runningAnimators.push_back(this);
}

void Animator::OnObjectDeactivated() { Rewind(); }

void Animator::SetController(Asset<AnimatorController> controller) {
  controller_ = std::move(controller);
  // The pose was bound to the old controller; Show builds a new one when it is next needed.
  pose_.reset();
  Rewind();
}

void Animator::Rewind() {
  parameters_ = 0;
  // Cleared before Enter, so that going back to the first state calls no onExit.
  announced_ = false;
  if (controller_) Enter(0, 0);
}

void Animator::Play(std::string_view name) {
  if (state().name != name) Restart(name);
}

void Animator::Restart(std::string_view name, float normalizedTime) {
  if (!HasState(name)) return log::Error("'{}' has no animator state '{}'", object()->Path(), name);
  Enter(controller_->FindState(name), normalizedTime);
}

bool Animator::HasState(std::string_view name) const {
  return controller_ && controller_->FindState(name) >= 0;
}

float Animator::ClipLength(std::string_view name) const {
  if (!HasState(name)) return 0;
  const auto& clip = controller_->states()[controller_->FindState(name)].clip;
  return clip ? clip->length : 0;
}

AnimatorStateInfo Animator::state() const {
  if (!controller_) return {};
  const AnimatorController::State& present = controller_->states()[state_];
  // The time is not wrapped, so a looping clip of 2 seconds at time 5 gives 2.5: two full rounds
  // and a half.
  return {present.name, float(time_ / present.clip->length)};
}

void Animator::SetBool(std::string_view parameter, bool value) {
  const uint32_t bit = controller_ ? controller_->FindParameter(parameter) : 0;
  parameters_ = value ? parameters_ | bit : parameters_ & ~bit;
}

void Animator::Enter(int index, float normalizedTime) {
  const bool wasAnnounced = std::exchange(announced_, false);
  // Captured before state_ and time_ change, so that onExit reports the state being left.
  const AnimatorStateInfo left = wasAnnounced ? state() : AnimatorStateInfo();
  const AnimatorController::State& next = controller_->states()[index];
  // There is only something to blend from once a pose has been shown since waking.
  fadeLeft_ = wasAnnounced || (fadeLeft_ > 0 && object()->activeInHierarchy()) ? next.fade : 0;
  state_ = index;
  time_ = normalizedTime * next.clip->length;
  settled_ = false;
  ++visit_;
  if (pose_) pose_->BeginChange();
  // Comes last because a listener may itself change the state, and must find this change complete.
  if (wasAnnounced) onExit(left);
}

void Animator::FollowTransitions() {
  const AnimatorController::State& present = controller_->states()[state_];
  for (const AnimatorController::Transition& way : present.transitions) {
    if (!way.Holds(parameters_) || (way.afterClip && time_ < present.clip->length)) continue;
    // Uses up only the triggers that this transition asked for; ordinary parameters and other
    // triggers stay set. The first transition that holds wins.
    parameters_ &= ~(way.set & controller_->triggers());
    return Enter(way.target, 0);
  }
}

void Animator::SendEvents(double from, double to) {
  const Asset<AnimationClip> clip = controller_->states()[state_].clip;
  const uint32_t visit = visit_;
  for (const AnimationClip::Event& event : clip->events) {
    double due = event.time;
    // Moves the event to its first round at or after `from`. With length 2, an event at 0.5 and a
    // frame from 3.9 to 4.6, two rounds are added and it is due at 4.5. An event goes out at most
    // once a frame, even if the frame spans several rounds.
    if (clip->loop) due += std::ceil((from - event.time) / clip->length) * clip->length;
    // An event on the very end must go out in the frame that lets the clip be left.
    const bool passed =
        event.time < clip->length ? due >= from && due < to : due > from && due <= to;
    if (!passed || visit != visit_) continue;
    NotifyBehaviours(*object(), [&](Behaviour& behaviour) {
      behaviour.OnAnimationEvent(event.name, event.value);
    });
  }
}

void Animator::Show() {
  const AnimatorController::State& present = controller_->states()[state_];
  const AnimationClip& clip = *present.clip;
  if (!pose_) pose_ = std::make_unique<Pose>(*object(), *controller_);
  // A finished clip that does not loop is shown this one last time; after that Advance skips Show
  // until Enter clears the flag.
  settled_ = !clip.loop && time_ >= clip.length && fadeLeft_ <= 0;
  const float weight = fadeLeft_ > 0 ? Eased(Ease::OutSine, 1 - fadeLeft_ / present.fade) : 1;
  pose_->Show(present, float(clip.loop ? std::fmod(time_, clip.length) : time_), weight);
}

void Animator::Advance(float seconds) {
  if (!controller_) return;
  FollowTransitions();
  const uint32_t visit = visit_;
  // Marked before the call, so that a listener that switches the state at once still gets the
  // matching onExit.
  if (!std::exchange(announced_, true)) onEnter(state());
  if (visit != visit_) return;

  const AnimatorController::State& present = controller_->states()[state_];
  const double before = time_;
  time_ += seconds * speed * present.speed;
  // A frozen animator must not be left half way between two states.
  fadeLeft_ = speed == 0 ? 0 : fadeLeft_ - seconds;
  if (!settled_) Show();
  if (visit == visit_ && !present.clip->events.empty()) SendEvents(before, time_);
  if (visit == visit_) onUpdate(state());
}

void Animator::UpdateAll() {
  // Goes by index because a callback may enable another animator, and the growing list would
  // invalidate iterators.
  for (size_t i = 0; i < runningAnimators.size(); ++i) {
    Animator* animator = runningAnimators[i];
    if (!animator || !animator->running()) continue;
    try {
      animator->Advance(animator->realTime ? Time::realDelta() : Time::delta());
    } catch (const std::exception& fault) {
      log::Error("{}", fault.what());
      animator->SetEnabled(false);  // Or it would say so in every frame.
    }
  }
  // Swept only after the loop, so that no index shifts during it. Clearing listed_ here is what
  // lets OnEnable add the animator again.
  std::erase_if(runningAnimators, [](Animator* animator) {
    return !animator || !(animator->listed_ = animator->running());
  });
}

}  // namespace lumora
