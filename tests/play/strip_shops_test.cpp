/*
 * Tests the shops that pair a strip of avatars with a card for the chosen one: characters with
 * their skins, and pets. Each shop is placed by itself and initialised by hand, then driven by
 * real screen taps on the strip and the card's buttons. Results are read from the card's labels
 * and from the save. Changing the card takes time, so the waits between picks are part of what is
 * tested.
 */
#include "collection/hud_avatar_character.h"
#include "collection/hud_character_3d_model.h"
#include "collection/hud_pet_shop.h"
#include "collection/pets/pet_skill_factory.h"
#include "collection/strip_shops/hud_avatar_pet.h"
#include "collection/strip_shops/hud_dancer.h"
#include "collection/strip_shops/hud_pet_skill.h"
#include "engine/base/format.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_space.h"
#include "support/placed_test.h"

namespace lumora {
namespace {

using CharacterState = SaveGame::CharacterShop::enumCharacterShopState;
using SkinState = SaveGame::SkinCharacter::enumSkinState;
using PetState = SaveGame::Pets::enumPetState;

// These index the save's character list, not places in the strip: kPanda is 6 here but stands
// first there.
constexpr int kCourier = 1, kMonk = 3, kNezha = 4, kPanda = 6, kTraveller = 34;

class StripShopsTest : public PlacedTest {
 protected:
  static SaveGame::CharacterShop& Character(int index) { return Player().listCharacterShop[index]; }
  // Goes from save index to strip position, and at() throws if the strip has no such cell.
  static AvatarInterface& Cell(const AvatarStrip* strip, int index) {
    return *strip->_listAvatar.at(strip->PositionOf(index));
  }

  // Prepare the save before calling this, because InitIn already acts on it: in the shard test 12
  // shards have become 10 by the time it returns.
  template <class Shop>
  Ref<Shop> Open(const std::string& name) {
    const auto shop = Place<Shop>("StripShops/" + name);
    shop->InitIn();
    Wait(0.2);
    return shop;
  }
  void Pick(const AvatarStrip* strip, int index, double thenWait = 1.2) {
    // Screen positions count y from the bottom and the tapat command from the top, hence the flip
    // below. On a screen 960 high, y 200 becomes 760.
    const Vec2 pixel = ui::WorldToScreen(Cell(strip, index).object()->position());
    Do(Format("tapat {0} {1}", pixel.x, options.height - pixel.y));
    Wait(thenWait);
  }
};

TEST_F(StripShopsTest, ASkinIsPaidForUnlockedAndReported) {
  LaunchCleared(3);
  SaveGame::_this->SetUnlockCharacter(kTraveller, 0);
  const auto shop = Open<HudDancer>("Dancers");
  EXPECT_EQ(shop->GetIndexCharByShop(), kTraveller);
  EXPECT_TRUE(shop->LoadCharacterBG(kTraveller, 0) && !shop->LoadCharacterBG(kTraveller, 1));
  EXPECT_FALSE(Shows("Buy"));
  Tap("Skin1");
  EXPECT_EQ(TextOf("Buy/Price"), "15");
  Tap("Buy");
  ASSERT_TRUE(HasPanel("Dialog"));
  // Leaving the dialog must keep the skin locked.
  Tap("TopBG/ButtonExit");
  EXPECT_EQ(Character(kTraveller).ListSkin[1].state, SkinState::isLock);

  // A price of 15 out of 18 stars leaves 3, and nothing is spent or reported until the dialog is
  // confirmed.
  Player().SetStar(18);
  Tap("Buy");
  EXPECT_TRUE(Events("gt_get_role").empty());
  Tap("ButtonYes");
  EXPECT_EQ(Player()._star(), 3);
  EXPECT_EQ(Character(kTraveller).ListSkin[1].state, SkinState::chossing);
  EXPECT_EQ(Events("gt_get_role").size(), 1u);
  EXPECT_TRUE(Shows("Chosen/Text"));
}

TEST_F(StripShopsTest, TheCardFollowsTheStripAndSellsShards) {
  LaunchCleared(3);
  Character(kCourier).currentShard = 12;
  Character(kNezha).currentShard = 7;
  Character(kMonk).currentShard = 2;
  Character(kPanda).Unlock();
  Character(kPanda).state = CharacterState::employed;
  Player()._listRelic[kPanda]._state = SaveGame::Relic::StateRelic::Relic_Active;
  const auto shop = Open<HudDancer>("Dancers");
  const Ref<HudAvatarCharacter> strip = shop->_avatarPanel;
  EXPECT_EQ(Cell(strip, kPanda).object()->siblingIndex(), 0);
  EXPECT_EQ(Character(kCourier).currentShard, 10);
  EXPECT_TRUE(Cell(strip, kCourier).readyImg->object()->activeSelf());

  // 0.45 seconds is shorter than a change of card, so the next pick is dropped and the card still
  // shows the panda.
  Pick(strip, kPanda, 0.45);
  Pick(strip, kMonk);  // Too soon.
  EXPECT_EQ(TextOf("Buy/Status"), "工作中");
  EXPECT_EQ(HudCharacter3dModel::_this->CurrentIndex, kPanda);

  Pick(strip, kMonk);
  EXPECT_TRUE(Shows("GainPath") && !Shows("Buy") && !Shows("MissingShards"));

  Pick(strip, kNezha);
  // The full price is 10 shards: 7 are held, so 3 are missing, and buying one leaves 2.
  EXPECT_EQ(TextOf("MissingShards"), "还差3个碎片");
  Tap("Buy");
  Tap("ShardCharacter/btBuy");
  EXPECT_EQ(TextOf("MissingShards"), "还差2个碎片");
  Tap("Skin1");
  EXPECT_EQ(TextOf("NeedsCharacter"), "请先解锁哪吒");

  Pick(strip, kCourier);
  Tap("Buy");
  EXPECT_EQ(SaveGame::_this->GetCharacterPlaying(), kCourier);

  // A drag holds taps back, and coming back in the middle of a change ends on the one in play.
  Do("drag 270 800 270 830 0.2");
  Pick(strip, kNezha);
  EXPECT_EQ(shop->GetIndexCharByShop(), kCourier);
  // After 0.1 seconds the change to kNezha is still under way when InitIn takes the shop back to
  // kCourier.
  Pick(strip, kNezha, 0.1);
  shop->InitIn();
  Wait(1.2);
  EXPECT_EQ(TextOf("Ribbon/Name"), "神行驿使");
  EXPECT_TRUE(Cell(strip, kCourier).newImg->object()->activeSelf());

  // With no cells left, each entry point has to cope with there being no current avatar.
  strip->_listAvatar.clear();
  shop->InitIn();
  Tap("Strip/Scroll View");
  shop->OnClickButtonSkin(1);
  shop->OnClickButtonBuy();
  shop->ReloadCurrentCharacter();
  EXPECT_FALSE(HasPanel("Dialog"));
}

TEST_F(StripShopsTest, OpeningEquipsNoPetAndCallingOneBackEndsItsSkills) {
  constexpr int kFox = 1, kCrane = 3;
  // The factor reads 0 while no pet's skill is at work.
  const auto scoreFactor = [] {
    return PetSkillFactory::Value(PetSkillFactory::PET_SKILL_TYPE::SCORE);
  };
  LaunchCleared(3);
  // An index of -1 means that no pet is chosen. The shop still shows its first pet, but showing
  // must not equip it.
  SaveGame::_this->SetPetChoosing(-1);
  Player()._listPet[kFox]._state = PetState::bough;
  Player()._listPet[kFox].SetSkill(kFox);
  const auto shop = Open<HudPetShop>("Pets");
  EXPECT_EQ(TextOf("Ribbon/Name"), "青鸟");
  EXPECT_EQ(Player().indexPetChossing, -1);

  Pick(shop->_avatarPanel, kCrane);
  EXPECT_FALSE(Shows("Summon"));
  Pick(shop->_avatarPanel, kFox);
  EXPECT_EQ(TextOf("Slot0/Text"), "1.1");
  // One button does both: it summons the pet, then reads as rest and calls it back.
  Tap("Summon");
  EXPECT_EQ(scoreFactor(), 1.5f);
  EXPECT_EQ(TextOf("Summon/Text"), "休息");
  shop->_avatarPanel->ReloadListAVavatar();
  EXPECT_TRUE(Shows("Strip/Owned"));

  // InitIn interrupts the change to kCrane, and the card must land on the summoned fox again.
  // Otherwise the next tap would find no Summon button, as kCrane is not owned.
  Pick(shop->_avatarPanel, kCrane, 0.3);
  shop->InitIn();
  Wait(1.2);
  Tap("Summon");
  EXPECT_EQ(scoreFactor(), 0);
  EXPECT_EQ(Player().indexPetChossing, -1);
  EXPECT_EQ(Player()._listPet[kFox]._state, PetState::bough);

  shop->_avatarPanel->_listAvatar.clear();
  shop->InitIn();
  Tap("Strip/Scroll View");
  shop->_avatarPanel->OnClickAvatar();
  shop->OnClickButtonBuy();
  EXPECT_EQ(Player().indexPetChossing, -1);

  // Placing this page is enough to fill its rows, without a call to InitIn.
  Place<HudPetSkill>("StripShops/PetSkills");
  EXPECT_EQ(TextOf("Skill2/Name"), "凝时");
}

}  // namespace
}  // namespace lumora
