// The bar of five tabs under the screens between runs. The lit tab is that of the window shown;
// tapping it again leads back to the hub.
#pragma once

#include <array>
#include <optional>

#include "core/ui/ui_window.h"

namespace lumora {

class CoolDownButton;
class Image;

class PanelMenu : public UIPanel {
 public:
  void OnInit() override;
  void OnEnable(const UIParams& params) override;
  void OnDisable(const UIParams& params) override;

  void SelectDancer() { Select(kDancer); }
  void SelectDailyTask() { Select(kDailyTask); }
  void SelectHome() { Select(kHome); }
  void SelectTreatureHunt() { Select(kTreatureHunt); }
  void SelectShop() { Select(kShop); }
  void ResetAllOpenState() { open_.reset(); }

 private:
  enum TabId { kDancer, kDailyTask, kHome, kTreatureHunt, kShop, kTabCount };
  struct Tab {
    Ref<CoolDownButton> button;
    Ref<Image> icon;
    Ref<Object> highlight;
  };

  void OnUpdate() override;
  void OnClickTab(TabId tab);
  void Select(std::optional<TabId> tab);
  void FollowWindow(UIWindowType window);
  void PaintTab(TabId tab, bool unlocked);

  void RefreshSprite();
  void RefreshNotifyDancer();
  void RefreshNotifyShop();
  void RefreshNotifyTh();
  void RefreshDailyTaskNotify();
  void RefreshFreeGiftCount();
  void RefreshOpenInfo();

  std::array<Tab, kTabCount> tabs_;
  std::optional<TabId> open_;
  Ref<Object> dancerNotify, shopNotify, dailyTaskNotify, thNotify;
  Ref<Object> shopOpenInfo, dailyTaskOpenInfo;
};

}  // namespace lumora
