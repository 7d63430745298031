#include "play/monkey/soundness.h"

#include <algorithm>

#include "core/ui/ui_manager.h"
#include "data/save/materials.h"
#include "data/save/player_record.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "runner/main_character.h"

namespace lumora {
namespace {

constexpr int kMaterials = 6;

void CheckBalance(std::string_view name, double value) {
  if (!std::isfinite(value) || value < 0) throw Fault(fmt::format("{}: {}", name, value));
}

}  // namespace

void CheckRecord() {
  const auto& player = Player();
  CheckBalance("coins", player.currentCoin());
  CheckBalance("stars", player._star());
  CheckBalance("stamina", player.LabourNum());
  CheckBalance("keys", player._numKey);
  CheckBalance("slow motions", player.NumTimeShift());
  CheckBalance("invincibilities", player.NumInvincible());
  CheckBalance("magnets", player.NumActiveCoin());
  CheckBalance("head starts", player._numHeadStart);
  CheckBalance("double scores", player._numDoubleScore);
  CheckBalance("high score", player.highScore());
  for (int id = 0; id < kMaterials; ++id) CheckBalance("a material", MaterialStock(id));
  for (const auto& character : player.listCharacterShop) {
    CheckBalance("shards", character.currentShard);
  }

  if (!player.listCharacterShop.at(player.currentCharacterChossing).IsOwned()) {
    throw Fault("the chosen character is not owned");
  }
  if (const int pet = player.indexPetChossing;
      pet >= 0 && player._listPet.at(pet)._state == SaveGame::Pets::enumPetState::notBough) {
    throw Fault("the chosen pet is not owned");
  }
}

void CheckText(const std::string& path, const std::string& text) {
  for (const char* flaw : {"{0", "{1", "nan", "NaN", "-214748"}) {
    if (text.find(flaw) != text.npos) throw Fault(fmt::format("{} reads '{}'", path, text));
  }
}

bool AtUsableHub(const Json& state, const Json& ui) {
  // The bar's tabs, which the realm's lessons and pop-ups cover.
  const auto isTab = [](const Json& item) {
    return item["tappable"].AsBool() &&
           item["path"].AsString().find("/Menu(Clone)/") != std::string::npos;
  };
  return !state["window"].IsNull() && state["window"].AsString() == "Main" &&
         state["timeScale"].AsDouble() == 1 && !state["playing"].AsBool() &&
         std::ranges::any_of(ui["items"].items(), isTab);
}

std::string FindMuddle() {
  using enum UIWindowType;
  const UIManager& screens = UIManager::Instance();
  const std::optional<UIWindowType> window = screens.ShownWindow();
  const auto among = [&](std::initializer_list<UIWindowType> kinds) {
    return std::ranges::count(kinds, window) > 0;
  };
  const auto open = [&](UIPanelType panel) { return screens.IsPanelOpen(panel); };
  const MainCharacter& runner = *MainCharacter::_this;
  const bool alive = runner._isInited && !runner.IsDie();

  if (among({Main, DancerShop, SmeltShop, Boosters, Shop, Settings, LevelBaseMenu, DailyTask,
             TreatureHunter, World})) {
    if (alive) return "a run goes on behind the menus";
    if (Time::scale() != 1) return "time is slowed in the menus";
    if (open(UIPanelType::InGamePause) || open(UIPanelType::Ready) || open(UIPanelType::HitBoss)) {
      return "a panel of the run is open in the menus";
    }
  }
  if (among({LevelRelive, EndlessRelive, LevelFail, EndlessResult}) && alive && Time::scale() > 0) {
    return "a run goes on behind its own end";
  }
  if (window == InGame) {
    if (open(UIPanelType::Menu) || open(UIPanelType::EmployDetail) ||
        open(UIPanelType::CultivateBuildingDetail) || open(UIPanelType::BuyCharacter)) {
      return "a panel of the menus is open in a run";
    }
    if (open(UIPanelType::InGamePause) && alive && Time::scale() > 0) {
      return "a run goes on behind the pause panel";
    }
  }
  return {};
}

}  // namespace lumora
