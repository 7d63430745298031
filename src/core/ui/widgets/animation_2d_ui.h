// Flips the image of its object through a list of sprites, on game time.
#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace lumora {

class Image;
class Sprite;

class Animation2DUI : public Behaviour {
 public:
  void Describe(Fields& f) override;

  // With `reverse` it plays forward and then backward.
  void Play(bool reverse, bool loop, bool restart);
  void Pause() { paused = true; }
  void Resume() { paused = false; }
  // One step.
  void PlayAnimation();

  int id() const { return _id; }
  void SetId(int id);

  bool isPlaying = false;

 private:
  void OnStart() override;
  Routine Tick();
  void Finish();

  std::string animationName;
  float startIn = 0;
  float speed = 0.08f;  // Seconds for each frame.
  bool automaticallyStart = false;
  bool autoStartLoop = false;
  bool autoStartReverse = false;
  std::vector<Asset<Sprite>> frames;

  Ref<Image> imageRenderer;
  RoutineHandle timer_;
  int _id = 0;
  bool reverse = true;
  bool reversing = false;
  bool loop = false;
  bool paused = false;
};

}  // namespace lumora
