// The widgets of one quest's row.
#pragma once

#include "data/save/progress_records.h"
#include "engine/scene/component.h"

namespace lumora {

class CoolDownButton;
class Image;
class Slider;
class Text;

class QuestInfo : public Component {
 public:
  void Describe(Fields& f) override;

  void Show(const SaveGame::QuestNew& quest, bool canChange);

  Ref<Text> _questInfoText, _questProgressText;
  Ref<Slider> _questProgress;
  Ref<Image> _finishPic;
  Ref<CoolDownButton> _adBtn, _toFinishBtn;  // Either may be absent.
};

}  // namespace lumora
