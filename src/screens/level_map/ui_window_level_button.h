// One level on the map: its number or its boss, its lucky coins, and the tap that starts it.
#pragma once

#include "core/ui/ui_window.h"

namespace lumora {

class CoolDownButton;
class Image;
class Text;

class UIWindowLevelButton : public UIWindowComponent {
 public:
  void OnInit() override;
  // The window decides which levels show, and how.
  void OnEnable(const UIParams&) override {}

  // Call this before choosing the look: a boss takes down the flag that three coins raise.
  void ConfigStar(int starNum);
  void ConfigNormalPlayed() { ConfigNormal(_normalPlayedPath); }
  void ConfigNormalNotPlay() { ConfigNormal(_normalNotPlayPath); }
  void ConfigBossPlayed() { ConfigBoss(_bossPlayedPath); }
  void ConfigBossSelect() { ConfigBoss(_bossSelectPath); }
  void ConfigBossNotPlay() { ConfigBoss(_bossNotPlayPath); }

  int _level = 0;  // Counted from 0.
  Ref<CoolDownButton> _button;

 private:
  static constexpr char _oneStarPath[] = "one_star";
  static constexpr char _twoStarPath[] = "two_star";
  static constexpr char _threeStarPath[] = "three_star";
  static constexpr char _normalNotPlayPath[] = "level_unchoose";
  static constexpr char _normalPlayedPath[] = "level_button";
  static constexpr char _bossNotPlayPath[] = "icon_boss";
  static constexpr char _bossPlayedPath[] = "icon_boss2";
  static constexpr char _bossSelectPath[] = "icon_doingboss";

  void OnClick();
  void ConfigNormal(std::string_view look);
  void ConfigBoss(std::string_view look);
  void SetLook(std::string_view look);

  Ref<Image> _starList, _flag, _bg;
  Ref<Text> _levelText;
};

}  // namespace lumora
