// The store of player-facing texts: loaded once at boot, then answered at once by key.
// A key without a text is answered with the key itself. Fill placeholders with Format().
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/singleton.h"
#include "data/config/world_map.h"
#include "services/localization/ui_text_key.h"

namespace lumora {

struct Locale;
class LocalizedStringRefExtend;

class LocalizedResourcesManager : public Singleton<LocalizedResourcesManager> {
 public:
  struct LOCALIZE_CONSTANT {
    static constexpr char TABLE_STRINGUI[] = "[String]UIText";
    static constexpr char SPLASH_HINT_TXT_FORMAT[] = "SPLASH_TXT_HINT_{0}";
    static constexpr char QUEST_DESC_TXT_FORMAT[] = "CHALLENGES_DESC_{0}";
    static constexpr char ENDGAME_TXT_FORMAT[] = "ENDGAME_TEXT_TYPE_{0}_{1}";
    static constexpr char SHOP_ITEM_NAME_TXT_FORMAT[] = "SHOPMENU_STORE_ITEM_{0}_{1}";
    static constexpr char CHARACTER_NAME[] = "CHARACTER_NAME_{0}";
    static constexpr char CHARACTER_DESC[] = "CHARACTER_DESC_{0}";
    static constexpr char PET_NAME[] = "PET_NAME_{0}";
    static constexpr char PET_DESC[] = "PET_DESC_{0}";
    static constexpr char PET_SKILL_NAME[] = "PET_SKILL_NAME_{0}";
    static constexpr char PET_SKILL_DESC[] = "PET_SKILL_DESC_{0}";
    static constexpr char RELIC_NAME[] = "RELIC_NAME_{0}";
    static constexpr char RELIC_DESC[] = "RELIC_DESC_{0}";
    static constexpr char RELIC_QUEST[] = "RELIC_QUEST_{0}";
  };

  // Loads every text, and again whenever the locale changes.
  void Initialize();
  void OnLocalizeChange(const Locale& locale);
  void LoadAllText();
  // Every key of the latest load has been answered or has failed.
  bool LoadFinished() const { return needLoadCount == 0; }
  void AddText(const std::string& key, std::string text);

  std::string GetText(UI_TextKey key) const;
  std::string GetTextByStringKey(const std::string& key) const;

  // These clamp the index to the rows of their design sheet.
  std::string GetCharacterName(int index) const;
  std::string GetCharacterDesc(int index) const;
  std::string GetPetName(int index) const;
  std::string GetPetDesc(int index) const;
  std::string GetPetSkillName(int index) const;
  std::string GetPetsKILLDesc(int index) const;
  std::string GetRelicName(int index) const;
  std::string GetRelicDesc(int index) const;   // {0}: its strength.
  std::string GetRelicQuest(int index) const;  // {0}: the amount to go, {1}: the character.

  std::string GetLocalizedHintText(int index) const;
  std::string GetLocalizedQuestDescriptionText(std::string_view quest_id) const;
  std::string GetLocalizedEndgameText(int type, int index) const;
  std::string GetLocalizedShopItemNameText(std::string_view itemType,
                                           std::string_view storeId) const;
  std::string GetMapName(WorldMap map) const;
  std::string GetMapDesc(WorldMap map) const;

 private:
  void GetCacheString(const std::string& key);

  std::unordered_map<std::string, std::string> _dictText;
  int needLoadCount = 0;
  int currentLoad_ = 0;  // Tells the answers of this load from those of an earlier one.
  std::shared_ptr<LocalizedStringRefExtend> _localizedRef;
};

}  // namespace lumora
