// The full-screen page that stands in for a rewarded video: a countdown and a close button.
#pragma once

#include "engine/scene/component.h"

namespace lumora {

class VideoPage : public Component {
 public:
  // Over everything else. Empty when the page cannot be made.
  static Ref<VideoPage> Open();

  void ShowProgress(float elapsed, float seconds);
  bool closeRequested() const { return closeRequested_; }
  void Close();

 private:
  bool closeRequested_ = false;
};

}  // namespace lumora
