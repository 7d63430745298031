/*
 * Ties each kind of screen to a class by name. Register fills a table of factories, the two maps
 * give each kind its class name and settings, and Create looks that name up to build the screen.
 * The names meet only at run time, so a mismatch between a row and the class name given to
 * LUMORA_SCREEN compiles and shows up as a Fault when Create is called.
 */
#include "core/ui/ui_window_configs.h"

#include "core/ui/ui_window.h"
#include "engine/base/log.h"

namespace lumora {
namespace {

using enum UILayer;
using enum InAnimType;

// Registration runs while the statics of other source files are being initialised, in no fixed
// order between files. A static local is built at its first use, so the table exists whichever
// file registers first.
std::map<std::string_view, UIItemConfig::Factory>& Factories() {
  static std::map<std::string_view, UIItemConfig::Factory> factories;
  return factories;
}

}  // namespace

// The first registration of a name wins: emplace leaves an existing entry alone and the result is
// false. The key is a view, so its text must outlive the table; the macro passes a literal.
bool UIItemConfig::Register(std::string_view type, Factory factory) {
  return Factories().emplace(type, factory).second;
}

std::unique_ptr<UIWindow> UIItemConfig::Create() const {
  const auto factory = Factories().find(type);
  if (factory == Factories().end()) throw Fault(fmt::format("no screen class '{}'", type));
  return factory->second();
}

// A row gives class, layer, template, then optionally whether it animates and how. Main stops
// after the template, so haveInOutAnim stays false and its ReScale default is not used. The class
// name need not resemble the kind: DancerShop builds UIWindowCharacterShop. Nothing makes the
// compiler demand a row for a new enumerator, so add both together.
const std::map<UIWindowType, UIItemConfig> UIWindowConfigs::WindowType2Config{
    {UIWindowType::Main, {"UIWindowMain", Normal, "Prefabs/UIWindow/Main/Main"}},
    {UIWindowType::DancerShop,
     {"UIWindowCharacterShop", Normal, "Prefabs/UIWindow/CharacterShop/UIWindowCharacterShop", true,
      ReScale}},
    {UIWindowType::SmeltShop,
     {"UIWindowSmeltShop", Normal, "Prefabs/UIWindow/SmeltShop/SmeltShopHud"}},
    {UIWindowType::Boosters,
     {"UIWindowPropShop", Normal, "Prefabs/UIWindow/PropShop/HudBoostersShop"}},
    {UIWindowType::Shop, {"UIWindowShop", Normal, "Prefabs/UIWindow/Shop/Shop", true, ReScale}},
    {UIWindowType::Settings,
     {"UIWindowSettings", Normal, "Prefabs/UIWindow/Settings/Settings", true, ReScale}},
    {UIWindowType::LevelBaseMenu,
     {"UIWindowLevelBaseMenu", Normal, "Prefabs/UIWindow/MedialMenu/LevelBaseMenu", true, Fade}},
    {UIWindowType::DailyTask,
     {"UIWindowDailyTask", Normal, "Prefabs/UIWindow/DailyTask/DailyTaskView", true, ReScale}},
    {UIWindowType::InGame, {"UIWindowInGame", Normal, "Prefabs/UIWindow/InGame/InGameWindow"}},
    {UIWindowType::TreatureHunter,
     {"UIWindowTreatureHunt", Normal, "Prefabs/UIWindow/TreatureHunter/TreatureHunter", true,
      ReScale}},
    {UIWindowType::LevelRelive,
     {"UIWindowLevelRelive", Normal, "Prefabs/UIWindow/InGame/LevelRelive", true, Fade}},
    {UIWindowType::EndlessRelive,
     {"UIWindowEndlessRelive", Normal, "Prefabs/UIWindow/InGame/EndlessRelive", true, Fade}},
    {UIWindowType::LevelFail, {"UIWindowLevelFail", Normal, "Prefabs/UIWindow/InGame/LevelFail"}},
    {UIWindowType::LevelComplete,
     {"UIWindowLevelComplete", Normal, "Prefabs/UIWindow/InGame/LevelComplete"}},
    {UIWindowType::EndlessResult,
     {"UIWindowEndlessResult", Normal, "Prefabs/UIWindow/InGame/EndlessResult"}},
    {UIWindowType::World, {"UIWindowWorld", Normal, "Prefabs/UIWindow/World/UIWindowWorld"}},
    {UIWindowType::THEnd, {"UIWindowTHEnd", Normal, "Prefabs/UIWindow/InGame/THEnd"}},
};

// Unlike the windows, which all sit on Normal, panels are spread over the layers, and the layer
// decides what covers what: GuideMask on Guide lies above Dialog on PopUp, but below CoinStar on
// TopMost. A Slid row such as OpenBox moves in from the slide offset and back out to it.
const std::map<UIPanelType, UIItemConfig> UIWindowConfigs::PanelType2Config{
    {UIPanelType::CoinStar, {"PanelCoinStar", TopMost, "Prefabs/UIPanel/CoinStar"}},
    {UIPanelType::Menu, {"PanelMenu", Top, "Prefabs/UIPanel/Menu"}},
    {UIPanelType::SimpleStory, {"SimpleStory", Normal, "Prefabs/UIPanel/SimpleStory"}},
    {UIPanelType::GuideMask, {"GuideMask", Guide, "Prefabs/UIPanel/GuideMask"}},
    {UIPanelType::OpenBox, {"OpenBox", Top, "Prefabs/UIPanel/OpenBox", true, Slid}},
    {UIPanelType::Dialog,
     {"UIPanelDialog", PopUp, "Prefabs/UIPanel/Dialog/UIPanelDialog", true, Slid}},
    {UIPanelType::InGamePause,
     {"InGamePause", PopUp, "Prefabs/UIPanel/InGame/InGamePause", true, Fade}},
    {UIPanelType::Ready, {"ReadyPanel", PopUp, "Prefabs/UIPanel/InGame/ReadyPanel", true, Fade}},
    {UIPanelType::ItemFlyEffect,
     {"ItemFlyEffectPanel", TopMost, "Prefabs/UIPanel/InGame/ItemFlyEffect"}},
    {UIPanelType::TutorialHint,
     {"UIPanelTutorial", Guide, "Prefabs/UIPanel/Tutorial/UIPanelTutorial"}},
    {UIPanelType::EmployDetail,
     {"UIPanelSelectCharacter", PopUp, "Prefabs/UIPanel/EmployDetail", true, Slid}},
    {UIPanelType::CultivateBuildingDetail,
     {"UIPanelCultivateBuildinigDetail", Top, "Prefabs/UIPanel/CultivateBuildingDetail", true,
      Slid}},
    {UIPanelType::BadWeatherLightning,
     {"BadWeatherLightning", Top, "Prefabs/UIPanel/BadWeather/Lightning"}},
    {UIPanelType::BuyCharacter,
     {"BuyCharacterPanel", Top, "Prefabs/UIPanel/CharacterShop/BuyCharacterShard", true, Slid}},
    {UIPanelType::UpgradeCharacterItem,
     {"UpgradeCharacterItem", Top, "Prefabs/UIPanel/CharacterShop/UpGradeCharacterItem", true,
      Fade}},
    {UIPanelType::HitBoss, {"HitBossUIPanel", PopUp, "Prefabs/UIPanel/InGame/HitBossPanel"}},
    {UIPanelType::Cultivate,
     {"UIPanelCultivate", Background, "Prefabs/UIPanel/Cultivate/Cultivate"}},
};

}  // namespace lumora
