/*
 * Lets the player collect a character's missing shards and turn a full set into the character.
 * There are three ways to get shards: a video, a chosen number for coins, or the whole remainder
 * at a discount. OnEnable takes the character from the parameters, loads its terms from the design
 * sheets, draws the panel and only then binds the buttons. Every change goes into the player's
 * record, and RefreshShow derives the whole display from that record and _CoinBuyNum.
 */
#include "collection/characters/buy_character_panel.h"

#include "core/event_center.h"
#include "core/resources/res_manager.h"
#include "core/ui/cool_down_button.h"
#include "core/ui/dialog/ui_panel_dialog.h"
#include "core/ui/ui_manager.h"
#include "data/config/config_util.h"
#include "data/design/game_design.h"
#include "data/save/player_record.h"
#include "engine/base/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/ads/video_offer.h"
#include "services/analytics/report_manager.h"

namespace lumora {
namespace {

const VideoOffer kShardOffer{"解锁物品", "购买碎片", 20};
constexpr int kVideoShards = 5;
// The discounted way appears only from this many missing shards; with 9 missing the player pays
// the full price or watches videos.
constexpr int kDiscountFromMissing = 10;
constexpr double kDiscount = 0.8;

const GameDesign::FileLumora_Character& Sheets() {
  return GameDesign::Instance()._FileLumora_Character;
}

}  // namespace

LUMORA_SCREEN(BuyCharacterPanel);

void BuyCharacterPanel::OnInit() {
  const Ref<Object> info = At("TopBar/ShardArea/CharacterInfo");
  _CharacterNameText = At<Text>("TopBar/CharacterName");
  _ExitBtn = At<CoolDownButton>("TopBar/exitbtn");
  _CharacterIconImage = info->At<Image>("CharacterIcon");
  _ShardProgressImage = info->At<Image>("ProgressBar");
  _ShardProgressText = info->At<Text>("ProgressBar/CompoundNum");
  _CompoundBtn = info->At<CoolDownButton>("ProgressBar/CompoundBtn");
  for (int k = 0; k < kWayCount; ++k) {
    // The template numbers the ways from 1, so kVideo is Way_1, kSome is Way_2 and kAll is Way_3.
    const Ref<Object> way = At(Format("TopBar/ShardArea/BuyShardLayout/Way_{0}", k + 1));
    _ArrayBuyShardComponent[k] = {way,
                                  way->At<CoolDownButton>("DoBtn"),
                                  way->At<CoolDownButton>("shardNum/minusBtn"),
                                  way->At<CoolDownButton>("shardNum/addBtn"),
                                  way->At<Text>("DoBtn/BuyBtn/coinNum"),
                                  way->At<Text>("DoBtn/BuyAllBtn/coinBaseNum"),
                                  way->At<Text>("DoBtn/BuyAllBtn/CoinNowNum"),
                                  way->At<Text>("shardNum")};
  }
  // Bound for good, so that even a faulty opening can be left.
  _ExitBtn->onClick.Add(this, &BuyCharacterPanel::OnClickExitBtn);
}

void BuyCharacterPanel::OnEnable(const UIParams& params) {
  UIPanel::OnEnable(params);
  // Clearing first keeps a second opening without a close from binding the handlers twice. It also
  // leaves only the exit button working if the parameters turn out to be missing.
  UnRegisterEventListener();
  const std::optional<int> character = Param<int>(params);
  if (!character) return log::Error("open buy character panel without params");

  const design::CharacterShardRow& shards = Sheets()._SheetCharacter_shard[*character];
  _CharacterId = *character;
  _CoinBuyNum = 1;
  _AllShardNum = shards.shard;
  _PreShardCost = shards.coin_per_shard;
  _CharacterNameText->text = "购买碎片：" + Sheets()._SheetCharacter[_CharacterId].name;
  _CharacterIconImage->sprite = ResManager::LoadSprite(
      ResManager::AtlasType::CHARACTER_SHOP, Sheets()._SheetCharcter_Sprite[_CharacterId].icon);
  // Needs the id and the shard terms set above, as it reads them all.
  RefreshShow();
  RegisterEventListener();
}

void BuyCharacterPanel::OnDisable(const UIParams& params) {
  UnRegisterEventListener();
  UIPanel::OnDisable(params);
}

void BuyCharacterPanel::RegisterEventListener() {
  _CompoundBtn->onClick.Add(this, &BuyCharacterPanel::OnClickCompoundBtn);
  for (const Way way : {kVideo, kSome, kAll}) {
    const BuyShardComponent& controls = _ArrayBuyShardComponent[way];
    // The way is captured by value because the handler outlives this loop.
    controls._DoBtn->onClick.Add(this, [this, way] { OnClickDoBtn(way); });
    controls._AddBtn->onClick.Add(this, [this, way] { OnClickAddBtn(way); });
    controls._MinusBtn->onClick.Add(this, [this, way] { OnClickMinusBtn(way); });
  }
}

// Clear drops every listener of a button, so the exit button, which is bound only once, must stay
// out of this list.
void BuyCharacterPanel::UnRegisterEventListener() {
  _CompoundBtn->onClick.Clear();
  for (const BuyShardComponent& way : _ArrayBuyShardComponent) {
    for (const auto& button : {way._DoBtn, way._AddBtn, way._MinusBtn}) button->onClick.Clear();
  }
}

SaveGame::CharacterShop& BuyCharacterPanel::Character() const {
  return Player().listCharacterShop.at(_CharacterId);
}

// May reach zero or less; RefreshShow and OnClickCompoundBtn treat both as a full set.
int BuyCharacterPanel::LeftCanBuyNum() const { return _AllShardNum - Character().currentShard; }

int BuyCharacterPanel::DiscountedPrice() const {
  // The fraction is cut off in the player's favour: 11 shards at 33 coins make 363, and 290.4
  // becomes 290.
  return int(LeftCanBuyNum() * _PreShardCost * kDiscount);
}

void BuyCharacterPanel::RefreshShow() {
  const int missing = LeftCanBuyNum();
  _ShardProgressText->text = Format("{0}/{1}", Character().currentShard, _AllShardNum);
  // Capped, because shards beyond the full set would overfill the bar.
  _ShardProgressImage->fillAmount = std::min(1.f, float(Character().currentShard) / _AllShardNum);
  _CompoundBtn->object()->SetActive(missing <= 0);

  // Unpacked by position, so these names must keep the order of Way.
  const auto& [video, some, all] = _ArrayBuyShardComponent;
  // A video grants 5 shards at once, so it is offered only while at least 5 are missing and the
  // character may still earn shards this way.
  video._Obj->SetActive(missing >= kVideoShards && Character().CanAdGetShard());
  if (missing >= kVideoShards) kShardOffer.ReportButtonShown();

  some._Obj->SetActive(missing > 0);
  some._ShardNumText->text = Format("X{0}", _CoinBuyNum);
  some._CoinNum->text = FormatNumber(_CoinBuyNum * _PreShardCost);
  // The click handlers change _CoinBuyNum without a check, so hiding the buttons is what keeps it
  // in range. With 3 shards missing, minus disappears at 0 and plus at 3.
  some._MinusBtn->object()->SetActive(_CoinBuyNum > 0);
  some._AddBtn->object()->SetActive(_CoinBuyNum < missing);

  all._Obj->SetActive(missing >= kDiscountFromMissing);
  all._ShardNumText->text = Format("X{0}", missing);
  all._CoinBaseNum->text = FormatNumber(missing * _PreShardCost);
  all._CoinNowNum->text = FormatNumber(DiscountedPrice());
}

// Only kSome has a number to choose; for the other ways a click just redraws.
void BuyCharacterPanel::OnClickAddBtn(Way way) {
  if (way == kSome) ++_CoinBuyNum;
  RefreshShow();
}

void BuyCharacterPanel::OnClickMinusBtn(Way way) {
  if (way == kSome) --_CoinBuyNum;
  RefreshShow();
}

// Counts and costs are worked out at the click from the record as it stands. A video that ends
// later does its own refresh.
void BuyCharacterPanel::OnClickDoBtn(Way way) {
  if (way == kVideo) WatchVideo();
  if (way == kSome) BuyShards(_CoinBuyNum, _CoinBuyNum * _PreShardCost);
  if (way == kAll) BuyShards(LeftCanBuyNum(), DiscountedPrice());
  RefreshShow();
}

// By the time the video ends, the panel may be showing someone else.
void BuyCharacterPanel::WatchVideo() {
  // The shards go to the character captured at the click, not to the one now shown. The chosen
  // number is reset and the panel redrawn only if both are the same, so another character's choice
  // is not disturbed.
  kShardOffer.Accept({.onComplete = [this, askedFor = _CharacterId] {
    SaveGame::CharacterShop& character = Player().listCharacterShop.at(askedFor);
    // Asked again on completion, since the allowance may have been used up after the button was
    // drawn.
    if (!character.CanAdGetShard()) return;
    character.AdGetShard();
    character.currentShard += kVideoShards;
    if (askedFor != _CharacterId) return;
    _CoinBuyNum = 1;
    RefreshShow();
  }});
}

void BuyCharacterPanel::BuyShards(int count, int cost) {
  // Payment comes first: if it is refused, neither the shards nor the chosen number change.
  if (!ConfigUtil::SpendCoins(cost, "购买碎片")) {
    return UIPanelDialog::Offer("金币不足", UIPanelDialog::TypePromotion::Coin, "购买人物碎片");
  }
  Character().currentShard += count;
  ReportManager::Instance().GetItem("人物碎片", "人物商店购买", count);
  // The remainder has shrunk, so the old number might now exceed it.
  _CoinBuyNum = 1;
}

void BuyCharacterPanel::OnClickCompoundBtn() {
  if (LeftCanBuyNum() > 0) return;
  // A character that is already owned is neither granted nor reported again; the panel just
  // closes.
  if (!Character().IsOwned()) {
    Character().state = SaveGame::CharacterShop::enumCharacterShopState::bough;
    // The first skin comes with the character. Both states are written before the broadcast, so
    // listeners find the character owned.
    Character().ListSkin.at(0).state = SaveGame::SkinCharacter::enumSkinState::unLock;
    EventCenter::BroadCast(EventTypes::NewCharacter);
    ReportManager::Instance().GetRole(Sheets()._SheetCharacter[_CharacterId].name, "碎片合成");
  }
  OnClickExitBtn();
}

void BuyCharacterPanel::OnClickExitBtn() {
  UIManager::Instance().CloseUIPanel(UIPanelType::BuyCharacter);
}

}  // namespace lumora
