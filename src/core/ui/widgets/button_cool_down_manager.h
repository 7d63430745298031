// Shows one cool-down as the fill of several images.
#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace lumora {

class Image;

class ButtonCoolDown : public Component {
 public:
  void Describe(Fields& f) override;

  Ref<Image> _coolDown;
};

class ButtonCoolDownManager : public Behaviour {
 public:
  void Describe(Fields& f) override;

  // Mode 0 fills the images up; any other empties them.
  void SetStartTime(float time, int fillMode);
  void SetTimer(float delta);
  bool IsComplete() const { return _timer >= _timeFill; }
  bool CanTouch() const { return canTouch; }
  void SetTouch(bool value) { canTouch = value; }
  void Stop() { _isStart = false; }
  void Pause() { isPause = true; }
  void ReStart() { isPause = false; }
  void Reset();

 private:
  void Update() override;
  void Show(float fill);

  std::vector<Ref<ButtonCoolDown>> _listButtonCoolDown;
  bool _disableCountDown = false;
  float _timer = 0;
  float _timeFill = 0;
  int _stateHold = 0;
  bool _isStart = false;
  int _fillMode = 0;
  bool canTouch = false;
  bool isPause = false;
};

}  // namespace lumora
