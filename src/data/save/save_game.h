// The save holder: owns the player's record, reads and writes its file, and offers the operations
// on it that several parts of the game share. Include player_record.h for the record itself.
#pragma once

#include <limits>
#include <memory>
#include <string>

#include "data/config/world_map.h"
#include "engine/scene/behaviour.h"

namespace lumora {

class JsonMembers;

class SaveGame : public Behaviour {
 public:
  enum class StateCharacterEffectUnlock { Lock, Unlock };
  enum class StateTutorial { Jump, TurnLeftAtPlatform, TurnRightAtPlatform };
  enum class TypeDifficult { Normal, Hard, Insane, SpecialEvent };
  enum class DailyRewardState { _NeedToResign, _Clamed, _Doing, _NeedToBeDone };

  struct DataSaveDetailNew;
  struct CharacterShop;
  struct SkinCharacter;
  struct TryCharacterData;
  struct TryTimeAdData;
  struct ShardSpawn;
  struct Pets;
  struct PowerUp;
  struct Relic;
  struct TutorialCompleteInfo;
  struct RateStarLevel;
  struct QuestNew;
  struct QuestScoreIn15MinDetail;
  struct StarRule;
  struct SpecialEvent;
  struct DailyReward;
  struct ControlConfig;
  struct Cultivate;
  struct CultivateBuildProgressInfo;
  struct CultivateWorkingInfo;

  static inline Ref<SaveGame> _this;

  SaveGame();
  ~SaveGame() override;

  static constexpr int GetMaxLevel() { return 60; }

  // The file. Load it once, after the design tables; until then nothing is saved.
  void DataLoad();
  bool IsLoaded() const { return dataLoaded; }
  // Unless forced, a save is skipped when the last one was a minute ago or less.
  void DataSave(bool force);
  void ActualSave(const DataSaveDetailNew& datToSave, const std::string& savePathjson, bool force);
  void ResetData();
  // Makes the record a new player's.
  void DataDefault();
  // Fits a loaded record to the design tables and mends whatever its readers could not cope with.
  void SynDataSaveFromDesign();

  // The character in play, which during a trial is the one being tried.
  int GetCharacterPlaying() const;
  int GetSkinCharacterPlaying() const;
  int GetSkinCharacterPlaying(int index) const;
  int GetEffectCharacterPlaying() const;
  int GetTraceCharacterPlaying() const;

  void SetCharacterChoosing(int index, int skin);
  // Unlocks the character, or else that skin, and chooses it with the effect and trail in use.
  void SetUnlockCharacter(int index, int skin);
  // Only a character that is not yet owned collects shards.
  void AddShardCharacter(int index, int numShard);
  void UnlockAllCharacters();
  int CountOwnedCharacters() const;
  // The first from that index on; 0 when there is none.
  int FindOwnedCharacter(int from) const;

  // -1 is no pet.
  void SetPetChoosing(int index);
  int GetIndexPetChoosing() const;
  void UnlockAllPets();

  // A relic's type is its index. The quest's progress runs from 0 to 1.
  float GetPercentRelicQuest(int type) const;
  bool RelicIsActive(int type) const;
  int CountActiveRelics() const;
  // The first from that index on; 0 when there is none.
  int FindActiveRelic(int from) const;
  // What relics add to the stamina cap, and the seconds that they take off regaining a point.
  static int AddLabourNumLimit();
  static int MniusTotalTime();

  static WorldMap GetCurrentWorldPlay();
  CultivateBuildProgressInfo& GetCultivateItem(WorldMap map);

  // Draws the item that is lent for one run and hands it to the reward reveal.
  static void GetTempProp();
  // For the reveal, once it has added that item to the stock. Only then is there one to take back.
  static void OnTempPropGranted(int kind);
  static void DisableTempProp();

  // Empty when there is no data folder, as in unit tests: the record then lives in memory only.
  std::string SavePathJSON;
  const std::unique_ptr<DataSaveDetailNew> dataSaveDetail;

 private:
  static constexpr double SAVEINTERVALSECONDS = 60;

  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool pause);
  void OnApplicationQuit();

  bool TryLoadFile();
  void SetAsideUnreadableFile();
  void ConfigForUtil();
  void ConfigCharacterPlaying();
  void ConfigPetChoosingIndex();

  bool dataLoaded = false;
  // The file could not be read and is still in its place, so it must not be written over.
  bool unreadableFileInPlace = false;
  double lastSaveTime = std::numeric_limits<float>::lowest();  // In game time.
  int petIndexChoosing = -1;
};

}  // namespace lumora
