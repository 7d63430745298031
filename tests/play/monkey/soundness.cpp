#include "play/monkey/soundness.h"

#include "data/save/materials.h"
#include "data/save/player_record.h"
#include "engine/base/log.h"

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

}  // namespace lumora
