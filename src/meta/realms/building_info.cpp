/*
 * Takes one work slot round its cycle of idle, working, finished and idle again. OnClickPray opens
 * the panel whose callback sends a character to work, Update notices that the end time has passed,
 * and OnClickCollect pays out and frees the character. The slot lives in the player's record and
 * not here, so a change is made there first and Refresh then redraws the panel and the effects
 * from it. The same buildIndex picks the slot, the design row and the output.
 */
#include "meta/realms/building_info.h"

#include "core/net_time.h"
#include "core/resources/res_manager.h"
#include "core/ui/ui_manager.h"
#include "data/config/config_const.h"
#include "data/config/config_util.h"
#include "data/design/game_design.h"
#include "data/save/daily_quests.h"
#include "data/save/player_record.h"
#include "engine/animation/particle_system.h"
#include "engine/base/enum.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/realms/realm_guide.h"
#include "meta/rewards/open_box.h"
#include "services/ads/video_offer.h"
#include "services/analytics/report_manager.h"
#include "services/notifications/notification_manager.h"

namespace lumora {
namespace {

using enum TUTORIAL_TYPE;
using realm_guide::IsDone;
using Slot = SaveGame::CultivateWorkingInfo;
using CharacterState = SaveGame::CharacterShop::enumCharacterShopState;

struct Output {
  TypeReward type;
  const char* word;  // For analytics.
  const char* texture;
};

// Indexed by buildIndex, so the order of the rows must follow that of the work slots.
constexpr Output kOutputs[ConfigConst::TempleNum] = {
    {TypeReward::_Snow, "雪花", ConfigConst::_SnowPath},
    {TypeReward::_Coin, "金币", ConfigConst::_CoinPath},
    {TypeReward::_Leaf, "灵叶", ConfigConst::_LeafPath},
    {TypeReward::_ScoreBuff, "得分Buff", ConfigConst::_ScoreBuffPath},
    {TypeReward::_Sand, "沙粒", ConfigConst::_SandPath},
    {TypeReward::_EquipmentBuff, "道具Buff", ConfigConst::_EquipmentBuffPath},
    {TypeReward::_Mineral, "精矿", ConfigConst::_MineralPath},
    {TypeReward::_LabourBuff, "体力Buff", ConfigConst::_LabourBuffPath},
    {TypeReward::_Feather, "羽毛", ConfigConst::_FeatherPath},
    {TypeReward::_CoinBuff, "金币Buff", ConfigConst::_CoinBuffPath},
    {TypeReward::_Flame, "火焰", ConfigConst::_FlamePath},
    {TypeReward::_RandomEquipmentBuff, "随机道具Buff", ConfigConst::_RandomEquipmentBuffPath},
};

constexpr char kOutputSource[] = "养成产出";
// The slot's index is added to this, so that each building has a notification of its own: slot 3
// uses 23.
constexpr int kFirstNotificationId = 20;
// The button's showing is reported under another name than its video.
const VideoOffer kQuickFinishButton{"跳过", "快速完成"};
const VideoOffer kQuickFinishOffer{"跳过", "养成加速", 18};

const std::string& CharacterName(int index) {
  return GameDesign::Instance()._FileLumora_Character._SheetCharacter[index].name;
}

}  // namespace

CultivateComponent::BuildingInfo::BuildingInfo(Ref<Object> root, int buildIndex,
                                               Ref<Object> building, WorldMap theme)
    : root(root),
      buildIndex(buildIndex),
      theme(theme),
      info(root->At<Text>("info")),
      level(root->At<Text>("level")),
      cooldowntime(root->At<Text>("cooldowntime")),
      working(root->At("working")),
      finished(root->At("finished")),
      portraitHolder(root->At("imgCharacterCircle")),
      imgCharacter(portraitHolder->At<Image>("imgCharacter")),
      open(root->At<CoolDownButton>("open")),
      collect(root->At<CoolDownButton>("collect")),
      quickFinish(root->At<CoolDownButton>("quickFinish")),
      particleWorking(building->At("fx_effct_dark_jinbi")),
      particleFinished(building->At("fx_effct_dark_jinbi_stand")),
      particleWorkingRenderer(particleWorking->At<ParticleSystem>("fx_tex_dark_07_jin")),
      particleFinishedRenderer(particleFinished->At<ParticleSystem>("fx_tex_dark_07_jin")),
      quickFinishButton(kQuickFinishButton) {
  open->onClick.Add(this, &BuildingInfo::OnClickPray);
  collect->onClick.Add(this, &BuildingInfo::OnClickCollect);
  quickFinish->onClick.Add(this, &BuildingInfo::OnClickQuickFinish);
}

Slot& CultivateComponent::BuildingInfo::slot() const {
  // Looked up afresh on each call, so the panel holds no copy that could fall behind the save. An
  // index outside the list throws.
  return Player().cultivate.workingInfoList.at(buildIndex);
}

const design::BuildingRow& CultivateComponent::BuildingInfo::designConfig() const {
  const design::BuildingRow* row = ConfigUtil::GetDesignBuildingInfo(buildIndex);
  // Refresh and Update turn a locked building away before they ask for its row, since a missing
  // row throws.
  if (!row) throw Fault(fmt::format("building {} has no level {}", buildIndex, slot().level));
  return *row;
}

void CultivateComponent::BuildingInfo::Refresh() {
  root->SetActive(slot().level != kLocked);
  if (slot().level == kLocked) {
    // A locked building has no button on show, so the next showing of the button is to count as a
    // new one.
    LeaveView();
    return HideEffects();
  }
  info->text = designConfig().name;
  // Levels are saved from 0 and shown from 1, so a saved 0 reads LV.1.
  level->text = fmt::format("LV.{}", slot().level + 1);

  const bool idle = slot().status == Slot::kIdle, busy = slot().status == Slot::kWorking;
  // Whatever is neither idle nor working is treated as finished.
  const bool done = !idle && !busy;
  open->object()->SetActive(idle);
  portraitHolder->SetActive(!idle);
  cooldowntime->object()->SetActive(busy);
  working->SetActive(busy);
  ShowQuickFinish(busy && JudgeCanshowQuickFinish());
  quickFinish->object()->At("Image")->SetActive(IsDone(FirstCollectReward));  // The first is free.
  finished->SetActive(done);
  collect->object()->SetActive(done);
  // An idle slot has no one at work, so the portrait is hidden and there is no picture to load for
  // it.
  if (idle) return HideEffects();

  // Characters are saved from 0 while the sprites are numbered from 1: character 0 uses M1_S1.
  imgCharacter->sprite = ResManager::LoadSprite(ResManager::AtlasType::CHARACTER_SHOP,
                                                fmt::format("M{}_S1", slot().characterId + 1));
  if (done) return UpdateFinishedRenderer();
  // Written here too, so that the text is right as soon as it appears and does not wait for the
  // next Update.
  UpdateCountdown();
  UpdateWorkingRenderer();
}

void CultivateComponent::BuildingInfo::Update() {
  if (slot().status != Slot::kWorking || slot().level == kLocked) return;
  // The end is a saved moment and not a running count, so a job that ended while the game was
  // closed is finished by the first Update.
  if (NetTime::Now() >= slot().endTime) {
    slot().status = Slot::kFinished;
    return Refresh();
  }
  UpdateCountdown();
  // Judged again on each update, and not just when the job starts.
  ShowQuickFinish(JudgeCanshowQuickFinish());
}

void CultivateComponent::BuildingInfo::ShowQuickFinish(bool shown) {
  quickFinish->object()->SetActive(shown);
  quickFinishButton.Draw(shown);  // A showing of the realm refreshes it more than once.
}

void CultivateComponent::BuildingInfo::UpdateCountdown() {
  const TimeSpan left = slot().endTime - NetTime::Now();
  // An end time that has just gone by gives a negative span, which is shown as zero.
  cooldowntime->text = ConfigUtil::GetTimeFormat(std::max(left, TimeSpan()));
}

TypeReward CultivateComponent::BuildingInfo::OutputOf(int buildIndex) {
  return kOutputs[buildIndex].type;
}

bool CultivateComponent::BuildingInfo::JudgeCanshowQuickFinish() const {
  return slot().CanWatchAd(designConfig().max_ads_num);
}

void CultivateComponent::BuildingInfo::OnClickPray() {
  const std::function<void(int)> send = [this](int character) { SendToWork(character); };
  const std::function<void()> levelUp = [this] { LevelUp(); };
  // The panel gets both actions as callbacks, because SendToWork and LevelUp are private. They
  // hold this object, which must still be there when the panel calls them.
  UIManager::Instance().OpenUIPanel(UIPanelType::CultivateBuildingDetail,
                                    {buildIndex, send, levelUp});
}

void CultivateComponent::BuildingInfo::SendToWork(int character) {
  const design::BuildingRow& row = designConfig();
  const TimeSpan duration = TimeSpan::FromHours(row.time);
  slot().status = Slot::kWorking;
  // Kept as a moment on the NetTime clock: a job of 4 hours sent at 10:00 ends at 14:00.
  // OnClickQuickFinish also uses it to tell one job from the next.
  slot().endTime = NetTime::Now() + duration;
  slot().characterId = character;
  AdvanceDailyQuests(SaveGame::QuestNew::QuestTypeNew::_Send_Work);
  // The character stays employed until OnClickCollect gives it another state.
  Player().listCharacterShop.at(character).state = CharacterState::employed;
  ReportManager::Instance().GrowStart(CharacterName(character), slot().level + 1, row.name);
  Refresh();

  // Until that lesson is done, the method ends here, so the job neither asks for leave to notify
  // nor books a notification.
  if (!IsDone(FirstQuickFinish)) return realm_guide::PointAt(FirstQuickFinish, quickFinish);
  NotificationManager& notifications = NotificationManager::Instance();
  notifications.AskPrayPush();
  // The notification is dated in local time, unlike the slot's end, which is measured on
  // NetTime::Now().
  notifications._pushLocalNotification.AddNotificationWithDate(
      "神庙收益已到账，点击收取生效。", NetTime::NowCurrentTimeZone() + duration,
      "你的收益到账啦！", kFirstNotificationId + buildIndex);
}

void CultivateComponent::BuildingInfo::LevelUp() {
  const design::BuildingRow& row = designConfig();
  // The price comes from the row of the level being left, and the level rises only inside the
  // callback.
  ConfigUtil::TryUseWealth("star", row.upgrate_condition, [&] {
    // The count from 0 makes the new saved level equal to the old shown one: going from LV.1 to
    // LV.2 saves 1 and reports 1 and 2.
    const int reached = ++slot().level;
    ReportManager::Instance().GrowHouse(std::string(EnumName(theme)), row.name,
                                        std::to_string(ConfigUtil::GetMaxCompleteBuildingNum()),
                                        reached, reached + 1);
    Refresh();
  });
}

void CultivateComponent::BuildingInfo::OnClickQuickFinish() {
  if (!IsDone(FirstCollectReward)) {  // The lesson's prayer is finished for free.
    slot().status = Slot::kFinished;
    Refresh();
    return realm_guide::PointAt(FirstCollectReward, collect);
  }
  // The end time is copied when the video is asked for, to be compared with the slot's when the
  // video is over.
  kQuickFinishOffer.Accept({.onComplete = [this, job = slot().endTime] {
    // By now the job may have ended, been collected, or made way for another.
    if (slot().status != Slot::kWorking || slot().endTime != job) return;
    slot().WatchAd();
    Refresh();
  }});
}

void CultivateComponent::BuildingInfo::OnClickCollect() {
  // A second click finds the slot idle and stops here, so one job pays once.
  if (slot().status != Slot::kFinished) return;
  CollectReward();
  slot().status = Slot::kIdle;
  // Undoes the employed state from SendToWork: the character now selected goes back to chossing,
  // another one to bough.
  const bool chosen = slot().characterId == Player().currentCharacterChossing;
  Player().listCharacterShop.at(slot().characterId).state =
      chosen ? CharacterState::chossing : CharacterState::bough;
  Refresh();
}

void CultivateComponent::BuildingInfo::CollectReward() {
  const design::BuildingRow& row = designConfig();
  const Output& output = kOutputs[buildIndex];
  ReportManager& report = ReportManager::Instance();
  // Coins are reported with the player's balance. It is read before GetReward runs below, so it
  // doesn't include this payment.
  if (output.type == TypeReward::_Coin) {
    report.GetCoins(output.word, kOutputSource, row.count, Player().currentCoin());
  } else {
    report.GetItem(output.word, kOutputSource, row.count);
  }
  report.GrowEnd(CharacterName(slot().characterId), output.word, row.count, slot().level + 1,
                 row.name);

  // Snow is the output of slot 0 alone, so collecting from another building leaves the lesson
  // open. This runs before the Refresh in OnClickCollect, which reads FirstCollectReward again.
  if (output.type == TypeReward::_Snow && !IsDone(FirstCollectReward)) {
    TutorialManager::Instance().EndTargetTutorial();
    // A relaunch leaves these steps open and not on show. The way to endless mode waits for the
    // last, and the others would come back with news that is no longer true.
    for (const TUTORIAL_TYPE step : {BuildFirstTemple, FirstQuickFinish, FirstCollectReward}) {
      TutorialManager::Instance().SetTutorialCompleteForceByType(step, true);
    }
  }
  OpenBox::GetReward(
      {.type = output.type, .value = row.count, .isCloseAllDouble = true, .getWay = kOutputSource});
}

void CultivateComponent::BuildingInfo::UpdateWorkingRenderer() {
  // The two effects stand for working and finished, so each update method turns the other's effect
  // off.
  particleWorking->SetActive(true);
  particleFinished->SetActive(false);
  particleWorkingRenderer->texture = GetWorkingOutputTexture();
}

void CultivateComponent::BuildingInfo::UpdateFinishedRenderer() {
  particleWorking->SetActive(false);
  particleFinished->SetActive(true);
  particleFinishedRenderer->texture = GetWorkingOutputTexture();
}

void CultivateComponent::BuildingInfo::HideEffects() {
  // Both are off for a slot that is idle or locked.
  particleWorking->SetActive(false);
  particleFinished->SetActive(false);
}

Asset<Texture> CultivateComponent::BuildingInfo::GetWorkingOutputTexture() const {
  return LoadAsset<Texture>(
      fmt::format("Textures/CultivateOutput/{}", kOutputs[buildIndex].texture));
}

}  // namespace lumora
