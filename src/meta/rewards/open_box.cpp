// The reveal's life: from the closed chest, by way of the offer to double, to the grant.
#include "meta/rewards/open_box.h"

#include <algorithm>

#include "collection/relics/relic_hud_object.h"
#include "collection/shard_manager.h"
#include "core/data_center.h"
#include "core/event_center.h"
#include "core/ui/cool_down_button.h"
#include "core/ui/ui_manager.h"
#include "data/design/game_design.h"
#include "data/save/player_record.h"
#include "engine/base/enum.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/rewards/stage_loan.h"
#include "services/ads/video_offer.h"
#include "services/analytics/report_manager.h"
#include "services/audio/character_sound_play.h"

namespace lumora {
namespace {

using enum TypeReward;

// Real seconds.
constexpr float kNoThanksDelay = 2;
// Counted from the moment the result appears: the refusal shows at 2 s, the offer runs out at 5 s
// and has faded at 5.2 s, and `_btAddReward` comes on at 5.8 s.
constexpr float kOfferSeconds = 5;
constexpr float kOfferFadeSeconds = 0.2f;
constexpr float kTapAnywhereDelay = 0.6f;  // So that a stray second tap cannot skip the prize.

constexpr std::array kDoubledKinds{_Coin,      _Slow,        _CoinMagnet,
                                   _HeadStart, _DoubleScore, _Invincible};
// The kinds that are counted in pieces stand on a medallion, as do all that can be doubled.
constexpr std::array kOtherFramedKinds{_Star, _Sand, _Snow, _Feather, _Leaf, _Flame, _Mineral};

bool IsAmong(const auto& kinds, TypeReward kind) { return std::ranges::count(kinds, kind) > 0; }

Color RarityColor(std::string_view rarity) {
  if (rarity == "rare") return {0.44f, 0.9f, 0.55f, 1};
  if (rarity == "epic") return {0.42f, 0.72f, 1, 1};
  if (rarity == "legendary") return {1, 0.86f, 0.3f, 1};
  return Color{1};
}

// The flag is raised before the grant, so a second call pays nothing even if the first grant
// failed. GrantAhead and OnButtonAddReward both come through here, which lets either run first.
void GrantOnce(RewardParam& reward) {
  if (!std::exchange(reward.grantedElsewhere, true)) Guarded([&] { GrantReward(reward); });
}

Ref<OpenBox> ShownBox() {
  const auto box = UIManager::Instance().GetUIPanelByType<OpenBox>(UIPanelType::OpenBox);
  return box && box->IsOpen() ? box : Ref<OpenBox>();
}

}  // namespace

LUMORA_SCREEN(OpenBox);

// Defined here, where StageLoan is a complete type: the unique_ptr member cannot destroy it from
// the header's forward declaration.
OpenBox::OpenBox() = default;
OpenBox::~OpenBox() = default;

void OpenBox::GetReward(RewardParam param, Action onClose) {
  UIManager::Instance().OpenUIPanel(UIPanelType::OpenBox, {std::move(param), std::move(onClose)});
}

bool OpenBox::IsRewardPending() { return bool(ShownBox()); }

// Marks the stored rewards themselves. The mark stays with a waiting reward when it is handed to
// GetReward later, so its own reveal does not pay it again.
void OpenBox::GrantAhead() {
  const auto box = ShownBox();
  if (!box) return;
  GrantOnce(box->_param);
  for (Waiting& next : box->waiting_) GrantOnce(next.reward);
}

void OpenBox::OnInit() {
  _preChest = At("PreChest");
  _result = At("Result");
  _relicModel = At("Result/RelicModel");
  _charModel = At("Result/CharModel");
  _shardChar = At("Result/shard");
  _doubleReward = At("Result/DoubleReward");
  _rewardImage = At<Image>("Result/RewardImage");
  _relicNameImage = At<Image>("Result/RelicNameImage");
  _shardImage = At<Image>("Result/shard/mainShard/char_img");
  _doubleImage = At<Image>("Result/BtGetDoubleReward/Image");
  _rewardText = At<Text>("Result/RewardText");
  _noThanksText = At<Text>("Result/BtNoThanks/Text");

  const auto bind = [this](std::string_view path, void (OpenBox::*handler)()) {
    const auto button = At<CoolDownButton>(path);
    button->onClick.Add(this, handler);
    return button;
  };
  _btGetDoubleReward = bind("Result/BtGetDoubleReward", &OpenBox::OnButtonDoubleReward);
  _btNoThanks = bind("Result/BtNoThanks", &OpenBox::OnButtonNoThanks);
  _btOpenChest = bind("PreChest/BtOpenChest", &OpenBox::OnButtonOpenChest);
  _btAddReward = bind("Result/BtAddReward", &OpenBox::OnButtonAddReward);
  btnWear = bind("Result/BtnWear", &OpenBox::OnButtonWear);
}

// Also runs for a reward that comes while the panel is open. Then only the queue grows: the one on
// show keeps its `_param`, its timers and its callback.
void OpenBox::OnEnable(const UIParams& params) {
  const auto reward = Param<RewardParam>(params);
  const Action onClose = Param<Action>(params, 1).value_or(nullptr);
  if (!reward) {
    log::Error("The reward reveal was opened without a reward");
    // An open panel is showing an earlier reward, which a bad call must not take away.
    if (!IsOpen()) UIManager::Instance().CloseUIPanel(UIPanelType::OpenBox, true);
    return;
  }
  if (IsOpen()) return waiting_.push_back({*reward, onClose});

  UIPanel::OnEnable(params);
  _param = *reward;
  _onClose = onClose;
  // The lent item comes as a run begins, and the road must stay in sight.
  At("Page")->SetActive(!DataCenter::Instance().IsPlayGame());
  // A picture that is missing must not leave the player behind a panel with no way on.
  Guarded([this] {
    ReportShowing();
    FillResult();
  });
  // Outside the guard, so that the chest or the result comes up even when filling failed.
  _param.hasPreChest ? ShowPreChest() : ShowResult();
}

void OpenBox::OnDisable(const UIParams& params) {
  UIPanel::OnDisable(params);
  // The pointer is emptied before Return, so the stage is given back once even if the panel is
  // disabled again.
  if (stage_) std::exchange(stage_, nullptr)->Return();
  if (_relicModel->activeSelf()) RelicHudObject::_this->SetOffAllTexture();
}

void OpenBox::OnUpdate() {
  if (stage_) stage_->KeepOn();
}

// Called when a reward comes on show, so one that waits is reported only at its turn. An effect or
// trail out of a chest is reported twice, once as a box and once under its own kind.
void OpenBox::ReportShowing() const {
  ReportManager& report = ReportManager::Instance();
  const GameDesign& design = GameDesign::Instance();
  const std::string& way = _param.getWay;
  if (_param.hasPreChest) {
    report.GetBox(EnumName(_param.type), _param.value, way);
    log::Info("{}{}", EnumName(_param.type), way);
  }
  if (_param.type == _UnlockChar) {
    report.GetRole(design._FileLumora_Character._SheetCharacter[_param.charIndex].name, way);
  } else if (_param.type == _UnlockPet) {
    report.GetPet(design._FileLumora_Pets._SheetPets[_param.charIndex].name, way);
  } else if (_param.type == _Effect || _param.type == _Track) {
    report.GetSpeical(_param.type == _Effect ? "特效" : "轨迹", RewardCaption(_param), way);
  }
}

// The template hides every optional part, and the panel is made anew for each reward.
void OpenBox::FillResult() {
  const TypeReward kind = _param.type;
  if (kind == _UnlockRelic) return ShowRelic();

  _rewardText->text = RewardCaption(_param);
  _doubleReward->SetActive(IsAmong(kDoubledKinds, kind) || IsAmong(kOtherFramedKinds, kind));
  btnWear->object()->SetActive(kind == _Effect || kind == _Track);
  if (_param.IsModel()) {
    _charModel->SetActive(true);
    stage_ = std::make_unique<StageLoan>();
    kind == _UnlockPet ? stage_->ShowPet(_param.charIndex)
                       : stage_->ShowCharacter(_param.charIndex, _param.skinIndex);
  } else if (kind == _ShardChar) {
    const auto& shards = GameDesign::Instance()._FileLumora_Character._SheetCharacter_shard;
    _rewardText->color = RarityColor(shards[_param.charIndex].rarity);
    _shardChar->SetActive(true);
    _shardImage->sprite = ShardManager::instance->SetSpriteAvatar(_param.charIndex, 0);
  } else {
    _rewardImage->sprite = RewardIcon(_param);
    _rewardImage->object()->SetActive(true);
  }
}

// For a relic `value` is its place in the list, not an amount.
void OpenBox::ShowRelic() {
  _relicModel->SetActive(true);
  _relicNameImage->object()->SetActive(true);
  _relicNameImage->sprite = RelicHudObject::_this->_listRelic().at(_param.value)._name;
  _relicNameImage->SetNativeSize();
  RelicHudObject::_this->InitRelicHudCharacterShop(_param.value);
}

void OpenBox::ShowPreChest() {
  _preChest->SetActive(true);
  _result->SetActive(false);
}

// Reached at once, or through OnButtonOpenChest when there is a closed chest, so the offer's five
// seconds start only when the prize is seen.
void OpenBox::ShowResult() {
  _preChest->SetActive(false);
  _result->SetActive(true);
  CharacterSoundPlay::Instance().PlaySoundPickChest();
  IsAmong(kDoubledKinds, _param.type) ? StartDoubleBtnShow() : ShowContinue();
}

// The state without an offer: entered directly by kinds that are not doubled or when doubling is
// switched off, and otherwise once the offer has faded.
void OpenBox::ShowContinue() {
  _noThanksText->text = "点击继续";
  _btGetDoubleReward->object()->SetActive(false);
  CallAfterReal(this, kTapAnywhereDelay, [this] { _btAddReward->object()->SetActive(true); });
}

void OpenBox::StartDoubleBtnShow() {
  if (_param.isCloseAllDouble) return ShowContinue();
  _btGetDoubleReward->object()->SetActive(true);
  ReportManager::Instance().AdButtonShow("多倍奖励", "双倍奖励");

  _noThanksText->text = "不用了";
  _btNoThanks->object()->SetActive(false);
  CallAfterReal(this, kNoThanksDelay, [this] { _btNoThanks->object()->SetActive(true); });

  _doubleImage->fillAmount = 1;
  const auto drain = [this](float left) { _doubleImage->fillAmount = left; };
  tween::Value(this, 1, 0, kOfferSeconds, drain, Ease::Linear).RealTime().OnComplete([this] {
    WithdrawDoubleOffer();
  });
}

// The button is made dead first, since a press during the fade would start a video for an offer
// that is going away. A video accepted earlier still counts, as its callback looks at the panel
// and `taken_`, not at the offer.
void OpenBox::WithdrawDoubleOffer() {
  const auto group = _btGetDoubleReward->object()->Get<CanvasGroup>();
  group->interactable = false;
  const auto fade = [group](float alpha) { group->alpha = alpha; };
  tween::Value(this, 1, 0, kOfferFadeSeconds, fade).RealTime().OnComplete([this] {
    ShowContinue();
  });
}

void OpenBox::OnButtonDoubleReward() {
  const ReportManager& report = ReportManager::Instance();
  // The player may have taken the plain reward while the video was loading.
  const auto grantDoubled = [box = Ref<OpenBox>(this)] {
    if (!box || box->taken_) return;
    // If 50 coins were granted ahead, another 50 are paid here and GrantOnce in OnButtonAddReward
    // pays nothing. Otherwise the value becomes 100 and GrantOnce pays it in one go.
    if (box->_param.grantedElsewhere) {
      GrantReward(box->_param);  // The second half.
    } else {
      box->_param.value *= 2;
    }
    box->OnButtonAddReward();
  };
  VideoOffer{"抽奖", report.boxType, report.boxRitScene}.Accept({.onComplete = grantDoubled});
}

// Puts the effect or trail on the character now played; here `value` is its row, not an amount.
// Other kinds would change nothing, and FillResult hides the button for them.
void OpenBox::OnButtonWear() {
  auto& character = Player().listCharacterShop.at(SaveGame::_this->GetCharacterPlaying());
  if (_param.type == _Track) character.traceId = _param.value;
  if (_param.type == _Effect) character.effectId = _param.value;
  OnButtonAddReward();
}

// The way out shared by refusal, wearing, the doubled reward and the plain tap. `taken_` lets only
// the first through, so a quick second press or a late video neither grants nor closes again.
void OpenBox::OnButtonAddReward() {
  if (std::exchange(taken_, true)) return;
  GrantOnce(_param);
  // The first snow is the cue for the lesson on upgrades.
  if (_param.type == _Snow) {
    EventCenter::BroadCast(EventTypes::DancerOpen);
    log::Info("BroadCast!!!!!!!!");
  }

  // The panel goes first, as `onClose` is promised to run after it. Then the line is handed on:
  // the first waiting reward opens the panel anew and the others queue behind it in the same
  // order, each with its own callback.
  UIManager::Instance().CloseUIPanel(UIPanelType::OpenBox, true);
  if (_onClose) Guarded(_onClose);
  for (const Waiting& next : waiting_) GetReward(next.reward, next.onClose);
}

}  // namespace lumora
