/*
 * Holds the interface texts of the selected locale in a dictionary and answers lookups from it.
 * Initialize subscribes to locale changes and starts a load, which requests each known key and
 * counts the answers down in needLoadCount. A newer load makes the answers of older ones void. The
 * getters build a key from an index or ID and look it up, so they give real texts only once the
 * load has delivered them.
 */
#include "services/localization/localized_resources_manager.h"

#include "data/design/game_design.h"
#include "engine/base/format.h"
#include "services/localization/localization.h"
#include "services/localization/localized_string_ref_extend.h"

namespace lumora {
namespace {

using Keys = LocalizedResourcesManager::LOCALIZE_CONSTANT;

struct WorldTexts {
  UI_TextKey name;
  UI_TextKey description;
};

// Indexed by WorldMap.
constexpr WorldTexts kWorldTexts[kWorldCount] = {
    {UI_TextKey::MAP_MAR_NAME, UI_TextKey::MAP_MAR_DESC},
    {UI_TextKey::MAP_JUNGLE_NAME, UI_TextKey::MAP_JUNGLE_DESC},
    {UI_TextKey::MAP_ICE_NAME, UI_TextKey::MAP_ICE_DESC},
    {UI_TextKey::MAP_LIGHT_NAME, UI_TextKey::MAP_LIGHT_DESC},
    {UI_TextKey::MAP_DARK_NAME, UI_TextKey::MAP_DARK_DESC},
    {UI_TextKey::MAP_VOLCANO_NAME, UI_TextKey::MAP_VOLCANO_DESC},
};

// Guards the array index, since an enum can hold a number outside its named values.
bool IsWorld(WorldMap map) { return int(map) >= 0 && int(map) < kWorldCount; }

// Changes ASCII letters only, so the bytes of other UTF-8 characters pass through unharmed.
std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c += 'A' - 'a';
  }
  return upper;
}

const auto& Characters() { return GameDesign::Instance()._FileLumora_Character._SheetCharacter; }
const auto& PetFile() { return GameDesign::Instance()._FileLumora_Pets; }
const auto& PetSkills() { return PetFile()._SheetPets_Skill_Description; }
const auto& Relics() { return GameDesign::Instance()._FileLumora_Relic._SheetRelics; }

}  // namespace

void LocalizedResourcesManager::Initialize() {
  auto& changed = Localization::Instance().selectedLocaleChanged;
  // Removing first keeps a repeated Initialize from subscribing twice.
  changed.Remove(this, &LocalizedResourcesManager::OnLocalizeChange);
  changed.Add(this, &LocalizedResourcesManager::OnLocalizeChange);
  LoadAllText();
}

void LocalizedResourcesManager::OnLocalizeChange(const Locale&) { LoadAllText(); }

void LocalizedResourcesManager::LoadAllText() {
  const int load = ++currentLoad_;
  // The full count is set before the first request, because answers may arrive during the call.
  int unsent = needLoadCount = int(UITextKeyNames().size());
  try {
    for (std::string_view name : UITextKeyNames()) {
      GetCacheString(std::string(name));
      // An answer can set off another load from within the call. That load has then reset the
      // count and requests the keys itself.
      if (load != currentLoad_) return;
      --unsent;
    }
  } catch (const std::exception& fault) {
    log::Error("LocalizedText can not load json file: {0}", fault.what());
    // Takes off the keys that will get no answer. With 10 names and a throw at the fourth, three
    // were answered and the count is 7; unsent is 7 too, so it reaches 0.
    needLoadCount -= unsent;
  }
}

void LocalizedResourcesManager::GetCacheString(const std::string& key) {
  // Remembered by the callbacks, so that a late answer in the former language is neither stored
  // nor counted.
  const int load = currentLoad_;
  // A failed key counts as answered: the boot waits on this count.
  const auto countDown = [this, load] {
    if (load == currentLoad_) --needLoadCount;
  };
  const auto store = [this, load, countDown](const std::string& key, const std::string& text) {
    if (load == currentLoad_) AddText(key, text);
    countDown();
  };
  const auto request = std::make_shared<LocalizedStringRefExtend>(Keys::TABLE_STRINGUI, key);
  _localizedRef = request;
  request->GetString(store, nullptr, /*forceReload=*/true, /*plural=*/1, countDown);
}

void LocalizedResourcesManager::AddText(const std::string& key, std::string text) {
  // Turns a written backslash and n into a real line break.
  for (size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, "\n");
  // The dictionary is not cleared between loads, so a key that fails in the new locale keeps its
  // earlier text.
  _dictText[key] = std::move(text);
}

std::string LocalizedResourcesManager::GetText(UI_TextKey key) const {
  const auto names = UITextKeyNames();
  // The cast turns a negative key into a huge one, so this single test covers both ends. With 500
  // names, key 500 gives the text "500".
  if (size_t(key) >= names.size()) return std::to_string(int(key));
  return GetTextByStringKey(std::string(names[size_t(key)]));
}

std::string LocalizedResourcesManager::GetTextByStringKey(const std::string& key) const {
  const auto found = _dictText.find(key);
  // A key without a text is returned itself.
  return found != _dictText.end() ? found->second : key;
}

std::string LocalizedResourcesManager::GetCharacterName(int index) const {
  return GetTextByStringKey(Format(Keys::CHARACTER_NAME, Characters().Clamp(index)));
}

std::string LocalizedResourcesManager::GetCharacterDesc(int index) const {
  return GetTextByStringKey(Format(Keys::CHARACTER_DESC, Characters().Clamp(index)));
}

// Comes from the design sheet and not from the string table, so a change of locale does not alter
// it.
std::string LocalizedResourcesManager::GetPetName(int index) const {
  return PetFile()._SheetPets.Clamped(index).name;
}

// The index is clamped by the pet sheet but used on the description sheet, so the two must keep
// their rows in step.
std::string LocalizedResourcesManager::GetPetDesc(int index) const {
  return PetFile()._SheetPets_des[PetFile()._SheetPets.Clamp(index)].desc;
}

std::string LocalizedResourcesManager::GetPetSkillName(int index) const {
  return GetTextByStringKey(Format(Keys::PET_SKILL_NAME, PetSkills().Clamp(index)));
}

std::string LocalizedResourcesManager::GetPetsKILLDesc(int index) const {
  return GetTextByStringKey(Format(Keys::PET_SKILL_DESC, PetSkills().Clamp(index)));
}

std::string LocalizedResourcesManager::GetRelicName(int index) const {
  return GetTextByStringKey(Format(Keys::RELIC_NAME, Relics().Clamp(index)));
}

std::string LocalizedResourcesManager::GetRelicDesc(int index) const {
  return GetTextByStringKey(Format(Keys::RELIC_DESC, Relics().Clamp(index)));
}

std::string LocalizedResourcesManager::GetRelicQuest(int index) const {
  return GetTextByStringKey(Format(Keys::RELIC_QUEST, Relics().Clamp(index)));
}

// Hints are numbered from 1 in the table: index 0 asks for hint 1. The index is not clamped, so
// one too high shows its key.
std::string LocalizedResourcesManager::GetLocalizedHintText(int index) const {
  return GetTextByStringKey(Format(Keys::SPLASH_HINT_TXT_FORMAT, index + 1));
}

// The table's keys hold the ID in capitals, so "run_a" is looked up as "RUN_A".
std::string LocalizedResourcesManager::GetLocalizedQuestDescriptionText(
    std::string_view quest_id) const {
  return GetTextByStringKey(Format(Keys::QUEST_DESC_TXT_FORMAT, Upper(quest_id)));
}

std::string LocalizedResourcesManager::GetLocalizedEndgameText(int type, int index) const {
  return GetTextByStringKey(Format(Keys::ENDGAME_TXT_FORMAT, type, index));
}

std::string LocalizedResourcesManager::GetLocalizedShopItemNameText(
    std::string_view itemType, std::string_view storeId) const {
  return GetTextByStringKey(
      Format(Keys::SHOP_ITEM_NAME_TXT_FORMAT, Upper(itemType), Upper(storeId)));
}

// A value outside the worlds comes back as its number instead of reading past the array.
std::string LocalizedResourcesManager::GetMapName(WorldMap map) const {
  return IsWorld(map) ? GetText(kWorldTexts[int(map)].name) : std::to_string(int(map));
}

std::string LocalizedResourcesManager::GetMapDesc(WorldMap map) const {
  return IsWorld(map) ? GetText(kWorldTexts[int(map)].description) : std::to_string(int(map));
}

}  // namespace lumora
