// A tile with a chest that opens for a video. It shares its wait with the realm's chest.
#pragma once

#include "core/ui/ui_window.h"

namespace lumora {

class CoolDownButton;
class Text;

class TreatureBox : public UIWindowComponent {
 public:
  void OnInit() override;
  void OnEnable(const UIParams& params) override;

 private:
  void OnUpdate() override;
  void OnOpenChest();
  void ShowReady(bool ready);

  Ref<CoolDownButton> _btOpen;
  Ref<Text> _coolTimeText, _noticeText;
  Ref<Object> _notify;
};

}  // namespace lumora
