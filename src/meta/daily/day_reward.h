// One cell of the daily reward track.
#pragma once

#include "engine/scene/component.h"

namespace lumora {

class Button;
class Image;
class Text;

class DayReward : public Component {
 public:
  enum class Look { Open, Claimable, Claimed };

  void Describe(Fields& f) override;

  void Show(Look look);
  // Pays the track's next reward. `day` is only logged.
  void OnButtonClame(int day);
  // Moves the track to this cell for a video. That repeats or skips rewards, so the template keeps
  // its button hidden.
  void OnButtonShowADResign();

  Ref<Image> _icon, _check, _dark;
  Ref<Text> _value;
  Ref<Button> _btClame;  // The cell's own button, unless the template names another.
  int index = 0;         // Its place in the whole track.

 private:
  void Awake() override;

  Ref<Button> _btResign;
};

}  // namespace lumora
