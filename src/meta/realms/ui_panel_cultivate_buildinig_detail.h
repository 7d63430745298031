// The pop-up of an idle building: what it yields now and at its next level.
#pragma once

#include <functional>

#include "core/ui/ui_window.h"

namespace lumora {

class CoolDownButton;
class Image;
class Text;

class UIPanelCultivateBuildinigDetail : public UIPanel {
 public:
  void OnInit() override;
  // Takes the work slot, the action that sends a character to work, and the one that levels up.
  void OnEnable(const UIParams& params) override;

  void OnClickLevelUp();
  void OnClickEmploy();

 private:
  // The column of one level.
  struct LevelDetail {
    LevelDetail() = default;
    explicit LevelDetail(Ref<Object> root);
    void SetActive(bool active) const { root->SetActive(active); }
    void Show(int slot, int savedLevel, int count) const;

    Ref<Object> root;
    Ref<Image> icon;
    Ref<Text> number, level;
  };

  void Close();

  Ref<CoolDownButton> btBack, btEmploy, btLevelUp;
  Ref<Text> name, description, textStarCount;
  Ref<Object> arrow;
  LevelDetail now, next;
  std::function<void(int)> onWorkingAction;
  std::function<void()> onUpgrateAction;
};

}  // namespace lumora
