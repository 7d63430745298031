/*
 * Play starts a routine that waits startIn seconds and then calls PlayAnimation at each interval
 * of speed, until Finish stops it. Pausing only makes the steps do nothing; the routine keeps
 * running.
 */
#include "core/ui/widgets/animation_2d_ui.h"

#include "engine/ui/image.h"

namespace lumora {

LUMORA_COMPONENT(Animation2DUI);

void Animation2DUI::Describe(Fields& f) {
  f("animationName", animationName)("startIn", startIn)("speed", speed)("frames", frames);
  f("automaticallyStart", automaticallyStart)("autoStartLoop", autoStartLoop);
  f("autoStartReverse", autoStartReverse);
}

void Animation2DUI::OnStart() {
  imageRenderer = object()->Get<Image>();
  if (automaticallyStart) Play(autoStartReverse, autoStartLoop, false);
}

void Animation2DUI::Play(bool reverse, bool loop, bool restart) {
  this->reverse = reverse;
  this->loop = loop;
  paused = false;
  // Without this stop, a second Play would leave two routines stepping the same index.
  timer_.Stop();
  if (restart) SetId(0);
  timer_ = RunRoutine(this, Tick());
}

// Keeps to the clock, so that a pace which is no multiple of the frame rate does not drag.
Routine Animation2DUI::Tick() {
  for (double due = Time::now() + startIn;; due += speed) {
    co_await Seconds(due - Time::now());
    PlayAnimation();
  }
}

void Animation2DUI::SetId(int id) {
  _id = id;
  // A negative id becomes huge as size_t, so one test covers both ends.
  if (imageRenderer && size_t(id) < frames.size()) imageRenderer->sprite = frames[id];
}

// With three frames and reverse, the steps from 0 give 1, 2, 2 (turning round), 1, 0; the next one
// finishes, or turns again when looping.
void Animation2DUI::PlayAnimation() {
  isPlaying = !paused;
  if (paused) return;
  if (reverse && reversing) {
    if (_id > 0) return SetId(_id - 1);
    reversing = false;
    if (!loop) Finish();
  } else if (_id + 1 < int(frames.size())) {
    SetId(_id + 1);
  } else if (reverse) {
    reversing = true;
  } else {
    loop ? SetId(0) : Finish();
  }
}

void Animation2DUI::Finish() {
  isPlaying = false;
  timer_.Stop();
}

}  // namespace lumora
