// The game's balance and content tables, read once from the design blob and never changed:
//   GameDesign::Instance()._FileLumora_Pets._SheetPets[i].name
// The values are authored in content/design/<workbook>/<sheet>.csv.
#pragma once

#include <string>
#include <vector>

#include "data/design/collection_rows.h"
#include "data/design/economy_rows.h"
#include "data/design/reserved_rows.h"
#include "data/design/run_rows.h"
#include "data/design/sheet.h"

namespace lumora {

// Each nested struct is one workbook and each Sheet in it one table. The constructor finds them by
// name, so a new member needs the _File and _Sheet prefixes and an entry in the layout. files_
// points at the object's own members, so an instance must not be copied or moved.
class GameDesign {
 public:
  using ClassFile = design::ClassFile;
  using ClassSheet = design::ClassSheet;
  template <class Row>
  using Sheet = design::Sheet<Row>;

  static GameDesign& Instance();

  // Empty tables. The game has only the one instance; the bake and tests make their own.
  GameDesign();
  ~GameDesign();

  void SetPathLoad(std::string path);
  std::string GetPathLoad() const;

  // Reads the resource GetPathLoad(). If it is missing or damaged, logs why, leaves every sheet
  // empty and returns false: the game cannot go on, and must not touch the save.
  [[nodiscard]] bool LoadAllData();
  // The bytes need to last only for this call, as the rows keep their text in std::string. A sheet
  // that already has rows keeps them and skips the new bytes.
  [[nodiscard]] bool LoadAllData(design::Blob blob);
  // Why the last load failed.
  const std::string& load_error() const { return load_error_; }

  // In blob order.
  std::vector<ClassSheet*> Sheets();

  struct FileLumora_30DayReward : ClassFile {
    // The load fails below 28 rows, so rows 0 to 27 are there after a successful one.
    Sheet<design::DayRow> _SheetDay;
    Sheet<design::DayTypeRow> _SheetType;
  } _FileLumora_30DayReward;

  struct FileLumora_Challenges : ClassFile {
    Sheet<design::ChallengeRow> _Sheetquest_design;
    Sheet<design::ChallengeTypeRow> _Sheetquest_type;
    Sheet<design::AchievementTypeRow> _Sheetquest_achievement_type;
    Sheet<design::AchievementRow> _Sheetachievements;
    // Shares ChallengeRow with _Sheetquest_design, so a column added to that type has to be added
    // to both tables in the blob.
    Sheet<design::ChallengeRow> _Sheetquest_design_old;
  } _FileLumora_Challenges;

  // Three of these sheets need 39 rows, as do both relic sheets and all five in
  // _FileLumora_CharacterItemLevel; a change to that number concerns all ten. The descriptions
  // have no minimum.
  struct FileLumora_Character : ClassFile {
    Sheet<design::CharacterRow> _SheetCharacter;
    Sheet<design::CharacterDescriptionRow> _SheetCharacter_Des;
    Sheet<design::CharacterShardRow> _SheetCharacter_shard;
    Sheet<design::CharacterSpriteRow> _SheetCharcter_Sprite;
  } _FileLumora_Character;

  struct FileLumora_ChestInGame : ClassFile {
    Sheet<design::ChestParamRow> _Sheetparam;
    Sheet<design::ChestSegmentRow> _Sheetfeet_spawn;
    Sheet<design::ChestSpawnRow> _Sheetspawn_list;
    Sheet<design::RewardNameRow> _Sheetreward_list;
    Sheet<design::ChestContentRow> _Sheetchest_0;
    Sheet<design::ChestContentRow> _Sheetchest_1;
    Sheet<design::ChestContentRow> _Sheetchest_2;
    // addpercent accumulates percent: shares of 10, 15 and 25 carry 10, 25 and 50.
    Sheet<design::LootRow> _SheetRewardnew;
  } _FileLumora_ChestInGame;

  struct FileLumora_DailyReward : ClassFile {
    Sheet<design::NamedRewardRow> _SheetReward;
    Sheet<design::LargeRewardRow> _SheetLarge_Reward;
    Sheet<design::RewardTimeRow> _SheetTime;
    Sheet<design::RewardCharacterRow> _SheetReward_Character_Error;
  } _FileLumora_DailyReward;

  struct FileLumora_Overall : ClassFile {
    // A speed of 23.6 is 3 whole units above 20 and so means row 3. Only row 0 is sure to exist
    // after a load, and Checked() throws for a row past the end, so readers have to limit the
    // index.
    Sheet<design::ScoreBySpeedRow> _SheetScoreBySpeed;
    Sheet<design::DifficultyRow> _SheetMarMap;
    Sheet<design::TipRow> _SheetTip;
    Sheet<design::AreaRow> _SheetMars_Area;
    Sheet<design::AreaRow> _SheetIce_Area;
  } _FileLumora_Overall;

  struct FileLumora_Pets : ClassFile {
    Sheet<design::PetRow> _SheetPets;
    Sheet<design::PetDescriptionRow> _SheetPets_des;
    Sheet<design::PetSkillDescriptionRow> _SheetPets_Skill_Description;
    Sheet<design::PetCoinLevelRow> _SheetCoin_Booster;
    Sheet<design::PetLevelRow> _SheetStar_Booster;
    Sheet<design::PetLevelRow> _SheetLure_Master;
    Sheet<design::PetSkillRow> _SheetPets_skill_list;
  } _FileLumora_Pets;

  struct FileLumora_Relic : ClassFile {
    Sheet<design::RelicOwnerRow> _SheetReview;
    Sheet<design::RelicRow> _SheetRelics;
  } _FileLumora_Relic;

  struct FileLumora_Shop : ClassFile {
    Sheet<design::SingleUseRow> _SheetSingle_Use;
    Sheet<design::BoostDescriptionRow> _SheetPower_Up_Description;
    // Whole seconds here, while the TimedBoostRow sheets can hold fractions. The levels run from
    // row 0 to at least row 15.
    Sheet<design::MagnetRow> _SheetCoin_Magnet;
    Sheet<design::TimedBoostRow> _SheetStar_Magnet;
    Sheet<design::TimedBoostRow> _SheetTimeshift;
    Sheet<design::HeadStartRow> _SheetHead_Start;
    // Not the _SheetIAP of _FileDesign, which has StoreProductRow's nine columns instead of these
    // eight.
    Sheet<design::ShopProductRow> _SheetIAP;
  } _FileLumora_Shop;

  struct FileLumora_Track : ClassFile {
    Sheet<design::LogNameRow> _SheetFirebase_log;
    Sheet<design::StateNameRow> _SheetInit;
    Sheet<design::StateNameRow> _SheetTutorial;
    Sheet<design::IdNameRow> _SheetCharacter;
    Sheet<design::IdNameRow> _SheetPet;
  } _FileLumora_Track;

  struct FileLumora_WeeklyTreasureHunt : ClassFile {
    Sheet<design::HuntBoxRow> _SheetParameter;
    Sheet<design::HuntPrizeRow> _SheetCharacter_Reward;
    Sheet<design::NamedRewardRow> _SheetReward1;
    Sheet<design::NamedRewardRow> _SheetReward2;
    Sheet<design::NamedRewardRow> _SheetReward3;
    Sheet<design::HuntWeekRow> _SheetEvent_Line;
    Sheet<design::RewardNameRow> _SheetReward_list;
    Sheet<design::HuntChestRow> _SheetParameter_Smallchest;
    // Kind 10 in these three sheets is the prize of the week, but invincibility in the chest's
    // _SheetRewardnew, so code that pays a LootRow has to know its source.
    Sheet<design::LootRow> _SheetRewardnew1;
    Sheet<design::LootRow> _SheetRewardnew2;
    Sheet<design::LootRow> _SheetRewardnew3;
  } _FileLumora_WeeklyTreasureHunt;

  struct FileDesign : ClassFile {
    Sheet<design::SegmentRow> _SheetSegment;
    Sheet<design::QualityEffectRow> _SheetEffect;
    Sheet<design::TrickShotRow> _SheetTrickShot;
    Sheet<design::CharacterTestRow> _SheetCharacterTest;
    Sheet<design::ConstantRow> _SheetConstant;
    Sheet<design::StoreProductRow> _SheetIAP;
  } _FileDesign;

  struct FileDieMessage : ClassFile {
    Sheet<design::MessageRow> _SheetHit_Rock;
    Sheet<design::MessageRow> _SheetMiss_platform;
    Sheet<design::MessageRow> _SheetAbout_to_reach_highscore;
    Sheet<design::MessageRow> _SheetBreak_highscore;
  } _FileDieMessage;

  struct FileLumoran_Elixir : ClassFile {
    Sheet<design::MaterialDropRow> _Sheetmaterial;
    Sheet<design::SmeltPropRow> _Sheetprop;
    // Percents of 60, 25 and 10, for example, leave 5 for legendary, so the three must not add up
    // to more than 100.
    Sheet<design::SmeltRarityRow> _Sheetrondom;
    // The 16 required rows are the 11 keys, 0 to 10, then row 11 for common, 12 rare, 13
    // character, 14 pet and 15 prop.
    Sheet<design::RecipeRow> _Sheetcompound;
    Sheet<design::SmeltPetRow> _Sheetpets;
    Sheet<design::DropWeightRow> _Sheetdropweight;
  } _FileLumoran_Elixir;

  struct FileLumoran_LevelDiffcluty : ClassFile {
    Sheet<design::LevelDifficultyRow> _SheetSheet1;
  } _FileLumoran_LevelDiffcluty;

  struct Fileinvincible : ClassFile {
    Sheet<design::TimedBoostRow> _Sheetinvincible;
    // Without columns it holds no data, but its column and row counts still take 8 bytes in the
    // blob.
    Sheet<design::NoColumnsRow> _SheetSheet1;
  } _Fileinvincible;

  struct Filecombo : ClassFile {
    Sheet<design::EndlessComboRow> _Sheetendless;
    Sheet<design::LevelComboRow> _Sheetlevel;
  } _Filecombo;

  struct FileLumoran_Quest_new : ClassFile {
    Sheet<design::QuestRow> _SheetQuest;
    Sheet<design::QuestRewardRow> _SheetReward;
  } _FileLumoran_Quest_new;

  struct FileLumoran_levelreward : ClassFile {
    Sheet<design::CommonRewardRow> _Sheetcommon;
    // Both ends belong to the band: beginlevel 0 and wegth 4 cover five levels.
    Sheet<design::GreatRewardRow> _Sheetgreat;
  } _FileLumoran_levelreward;

  struct FileLumoran_GuideMask : ClassFile {
    Sheet<design::GuideStepRow> _SheetConfig;
  } _FileLumoran_GuideMask;

  struct FileCultivate : ClassFile {
    Sheet<design::RealmStepRow> _SheetUnlockConditionIce;
    Sheet<design::RealmStepRow> _SheetUnlockConditionJungle;
    Sheet<design::RealmStepRow> _SheetUnlockConditionMars;
    Sheet<design::RealmStepRow> _SheetUnlockConditionDark;
    Sheet<design::RealmStepRow> _SheetUnlockConditionLight;
    Sheet<design::RealmStepRow> _SheetUnlockConditionVolcano;
    Sheet<design::BuildingRow> _SheetBuildingInfo;
  } _FileCultivate;

  struct Fileeffect : ClassFile {
    Sheet<design::EffectRow> _Sheeteffect;
    Sheet<design::TrailRow> _Sheettrack;
  } _Fileeffect;

  struct FileLumora_CharacterItemLevel : ClassFile {
    Sheet<design::ItemInitialLevelRow> _SheetItem_Initial_Level;
    Sheet<design::UpgradeCostRow> _SheetSlomo_Upgrade_Cost;
    Sheet<design::UpgradeCostRow> _SheetMagnet_Upgrade_Cost;
    Sheet<design::UpgradeCostRow> _SheetHeadstart_Upgrade_Cost;
    Sheet<design::UpgradeCostRow> _SheetInvincible_Upgrade_Cost;
  } _FileLumora_CharacterItemLevel;

 private:
  // Empties every file, not just the one that failed, so no mix of loaded and empty sheets is
  // left. Returns false for the caller to pass on.
  bool Fail(std::string reason);

  // Not owned. In blob order and without repeats, since loading and Sheets() both walk it.
  std::vector<ClassFile*> files_;
  std::string _pathLoad;
  std::string load_error_;
};

}  // namespace lumora
