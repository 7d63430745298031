// The full-screen page that stands in for a rewarded video: a countdown and a close button.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace lumora {

class Button;
class Image;
class Text;

class VideoPage : public Component {
 public:
  // Over everything else. Empty when the page cannot be made.
  static Ref<VideoPage> Open();

  void Describe(Fields& f) override;

  void ShowProgress(float elapsed, float seconds);
  bool closeRequested() const { return closeRequested_; }
  void Close();

 private:
  void Awake() override;

  Ref<Button> closeButton_;
  Ref<Text> countdown_;
  Ref<Image> progress_;
  Ref<Text> verse_;
  std::vector<std::string> verses_;  // shown in turn, one a video
  bool closeRequested_ = false;
};

}  // namespace lumora
