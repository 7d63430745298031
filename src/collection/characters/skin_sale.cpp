/*
 * Reads a skin's price from the character sheet and sells it for stars, touching the record only
 * after payment.
 */
#include "collection/characters/skin_sale.h"

#include "data/config/config_util.h"
#include "data/design/game_design.h"
#include "data/save/player_record.h"

namespace lumora {

std::optional<int> SkinPrice(int character, int skin) {
  const auto& row = GameDesign::Instance()._FileLumora_Character._SheetCharacter[character];
  if (skin < 1 || skin > 3) return std::nullopt;
  // Skin 2 reads position 1, which is skin_2.
  return std::array{row.skin_1, row.skin_2, row.skin_3}[skin - 1];
}

bool TryBuySkin(int character, int skin) {
  const std::optional<int> price = SkinPrice(character, skin);
  if (!price) return false;
  SaveGame::CharacterShop& record = Player().listCharacterShop.at(character);
  SaveGame::SkinCharacter& bought = record.ListSkin.at(skin);
  // Paid after both lookups, so an index that at() rejects throws before any stars are spent.
  if (!ConfigUtil::SpendStars(*price, "购买人物皮肤")) return false;
  bought.state = SaveGame::SkinCharacter::enumSkinState::unLock;
  record.indexSkin = skin;
  return true;
}

}  // namespace lumora
