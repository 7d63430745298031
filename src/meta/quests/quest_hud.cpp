// A plainer quest row: a line of text with a tick. No screen uses it at present.

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lumora {

class QuestHud : public Component {
 public:
  void Describe(Fields& f) override {
    f("canvasGroup", canvasGroup)("text", text)("iconComplete", iconComplete);
    f("CurrentLocalY", CurrentLocalY)("QuestBtn", QuestBtn)("isGetReward", isGetReward);
  }

  Ref<CanvasGroup> canvasGroup;
  Ref<Text> text;
  Ref<Image> iconComplete;
  float CurrentLocalY = 0;
  Ref<Button> QuestBtn;
  bool isGetReward = true;
};

LUMORA_COMPONENT(QuestHud);

}  // namespace lumora
