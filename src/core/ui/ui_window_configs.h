// The kinds of window and panel, and for each its class, layer, template and animation.
#pragma once

#include <map>
#include <memory>
#include <string_view>

namespace lumora {

class UIWindow;

enum class UIWindowType {
  Main,
  DancerShop,
  SmeltShop,
  Boosters,
  Shop,
  Settings,
  LevelBaseMenu,
  DailyTask,
  InGame,
  TreatureHunter,
  LevelRelive,
  EndlessRelive,
  LevelFail,
  LevelComplete,
  EndlessResult,
  World,
  THEnd,
};

enum class UIPanelType {
  CoinStar,
  Menu,
  SimpleStory,
  GuideMask,
  OpenBox,
  Dialog,
  InGamePause,
  Ready,
  ItemFlyEffect,
  TutorialHint,
  EmployDetail,
  CultivateBuildingDetail,
  BadWeatherLightning,
  BuyCharacter,
  UpgradeCharacterItem,
  HitBoss,
  Cultivate,
};

// From the lowest to the highest.
enum class UILayer { Background, Normal, Top, PopUp, Guide, TopMost };

enum class InAnimType { ReScale, Slid, Fade };

struct UIItemConfig {
  using Factory = std::unique_ptr<UIWindow> (*)();
  static bool Register(std::string_view type, Factory factory);
  // A Fault when no class of that name has registered.
  std::unique_ptr<UIWindow> Create() const;

  std::string_view type;
  UILayer layer;
  std::string_view prefabPath;
  bool haveInOutAnim = false;
  InAnimType inAnimType = InAnimType::ReScale;
};

struct UIWindowConfigs {
  static const std::map<UIWindowType, UIItemConfig> WindowType2Config;
  static const std::map<UIPanelType, UIItemConfig> PanelType2Config;
};

}  // namespace lumora
