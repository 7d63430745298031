// Checks that whatever the design tables let a player collect has its model and its pictures.
#include "bake/bake.h"
#include "bake/tables/csv.h"
#include "collection/pets/pet_config_params.h"
#include "data/config/config_const.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh.h"
#include "engine/scene/template.h"
#include "engine/ui/sprite.h"
#include "runner/character_model.h"

namespace lumora {
namespace {

// Names are matched as spelt here, so a character needs both "idle" and "Idle".
constexpr const char* kCharacterStates[] = {"idle",    "Idle",           "idleHud",
                                            "Run",     "JumpShortEnd",   "JumpBegin",
                                            "JumpMid", "JumpShortBegin", "Roll"};
constexpr const char* kPetStates[] = {"idle", "begin", "run"};

// One line of a sheet, which must outlive it. `index` counts from 0, while the numbers in asset
// paths count from 1, hence the `row.index + 1` in the checks.
class Row {
 public:
  Row(const Csv& sheet, size_t index) : index(index), sheet_(sheet) {}

  const std::string& operator[](std::string_view column) const {
    const std::vector<std::string>& headings = sheet_.headings.cells;
    // For an unknown heading the position is the number of headings, which `at` refuses in a row
    // that is no longer than them.
    return sheet_.rows[index].cells.at(std::ranges::find(headings, column) - headings.begin());
  }

  const size_t index;

 private:
  const Csv& sheet_;
};

void RequireSprite(std::string_view atlas, std::string_view name) {
  RequireAsset<Sprite>(fmt::format("{}/{}", atlas, name));
}

// A missing animator is reported as lacking the first state, not dereferenced.
void RequireStates(Ref<Animator> animator, std::span<const char* const> states) {
  for (const char* state : states) {
    if (!animator || !animator->HasState(state)) {
      throw Fault(fmt::format("its model has no animator state '{}'", state));
    }
  }
}

// The picture is numbered by a column but the model by the row's position: skin 2 of the first row
// needs CharactersModel/Man_1_Skin_2.
void CheckSkin(const Row& row, int skin) {
  RequireSprite("SpriteAvatarChar", fmt::format("M{}_S{}", row["Index_In_game"], skin));
  const std::string path = fmt::format("CharactersModel/Man_{}_Skin_{}", row.index + 1, skin);
  const Ref<CharacterModel> model = RequireTemplate(path)->At<CharacterModel>("");
  if (!model->_hip || !model->_foot || !model->_wings || !model->_effect) {
    throw Fault(fmt::format("'{}' lacks one of _hip, _foot, _wings and _effect", path));
  }
  RequireStates(model->_animator, kCharacterStates);
}

// Skin 1 is checked for each row, and each column that is not "0" adds the next skin. The first
// "0" ends the list: with 500, 0, 300 skins 1 and 2 are checked and the 300 is not looked at.
void CheckCharacter(const Row& row) {
  int skin = 1;
  CheckSkin(row, skin);
  for (const char* price : {"skin_1", "skin_2", "skin_3"}) {
    if (row[price] == "0") return;
    CheckSkin(row, ++skin);
  }
}

void CheckIcons(const Row& row) {
  for (const char* column : {"icon", "skin1", "skin2"}) {
    // Here a "0" skips its own cell only, and the later columns are still checked.
    if (row[column] != "0") RequireSprite("SpriteAvatarChar", row[column]);
  }
}

// Pets are matched by position: a row belongs to the config entry with the same index, so
// reordering one list means reordering the other.
void CheckPet(const Row& row) {
  const auto& configs = RequireAsset<PetConfigParams>("Pets/Config")->_ListConfigs;
  if (row.index >= configs.size()) throw Fault("'Pets/Config' has no entry for this pet");
  RequireStates(configs[row.index]._model->_anim, kPetStates);
  RequireSprite("SpriteAvatarPet", configs[row.index]._avarName);
  RequireSprite("SpriteAvatarPet", row["avatar_icon"]);
}

void CheckEffect(const Row& row) {
  RequireTemplate("Prefabs/CharacterEffect/" + row["name"]);
  RequireSprite("CharacterEffect", row["pic"]);
}

// The first row needs Relic_1, icon_1, gray_1 and name_1.
void CheckRelic(const Row& row) {
  RequireAsset<Mesh>(fmt::format("Relics/Relic_{}", row.index + 1));
  for (const char* picture : {"icon", "gray", "name"}) {
    RequireSprite("Relics", fmt::format("{}_{}", picture, row.index + 1));
  }
}

// Each row has a Try of its own, and a Fault, which knows nothing of the sheet, is turned into a
// mistake at the row's line.
void CheckRows(Bake& bake, std::string_view file, void (*check)(const Row&)) {
  const Csv sheet = Csv::Read(bake.contentFolder() / "design" / file);
  for (size_t i = 0; i < sheet.rows.size(); ++i) {
    bake.Try([&] {
      try {
        check(Row(sheet, i));
      } catch (const Fault& fault) {
        sheet.Fail(sheet.rows[i].line, fault.what());
      }
    });
  }
}

void CheckCollection(Bake& bake) {
  // Without the design folder the bosses below go unchecked as well.
  if (!exists(bake.contentFolder() / "design")) return;
  CheckRows(bake, "Lumora_Character/Character.csv", CheckCharacter);
  CheckRows(bake, "Lumora_Character/Charcter_Sprite.csv", CheckIcons);
  CheckRows(bake, "Lumora_Pets/Pets.csv", CheckPet);
  CheckRows(bake, "Lumora_Relic/Relics.csv", CheckRelic);
  CheckRows(bake, "effect/effect.csv", CheckEffect);
  CheckRows(bake, "effect/track.csv", CheckEffect);
  // These names come from a table in the code, so there is no sheet line to report.
  for (const auto& [level, boss] : ConfigConst::BossInfoDic) {
    RequireSprite("SpriteAvatarChar", boss.headIconPath);
  }
}

LUMORA_BAKE_STEP(Check, CheckCollection);

}  // namespace
}  // namespace lumora
