/*
 * Lists every pet, previews the selected one and lets the player equip it or send it to rest. The
 * screen depends on two values, the selection in _SelectedIndex and the equipped pet in the save;
 * a click changes one of them and then calls RefreshShow, which redraws from both. One index
 * serves as the pet's row in the sheets, its place in the record, its cell and its model on the
 * stage.
 */
#include "collection/pets/pet_window_component.h"

#include "collection/hud_character_3d_model.h"
#include "core/resources/res_manager.h"
#include "core/ui/cool_down_button.h"
#include "data/design/game_design.h"
#include "data/save/player_record.h"
#include "engine/base/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lumora {
namespace {

const GameDesign::FileLumora_Pets& Sheets() { return GameDesign::Instance()._FileLumora_Pets; }

bool IsOwned(int pet) {
  return Player()._listPet.at(pet)._state != SaveGame::Pets::enumPetState::notBough;
}

}  // namespace

PetWindowComponent::PetScrollItem::PetScrollItem(Ref<Object> parent, int index,
                                                 Callback btnCallBack)
    : ListCell(kPortrait, parent, index, std::move(btnCallBack)) {
  RefreshIcon();
}

void PetWindowComponent::PetScrollItem::RefreshIcon() const {
  icon->grey = !IsOwned(index);
  icon->sprite =
      ResManager::LoadSprite(ResManager::AtlasType::PET, Sheets()._SheetPets[index].avatar_icon);
}

void PetWindowComponent::SkillInfo::Show(int id, float strength) const {
  const auto& skills = Sheets()._SheetPets_skill_list;
  // Set both ways, so a block hidden for one pet comes back for the next that has a skill there.
  root->SetActive(skills.Has(id));
  if (!skills.Has(id)) return;
  icon->sprite = ResManager::LoadSprite(ResManager::AtlasType::DAILY_REWARD, skills[id].item_icon);
  name->text = skills[id].skill_name;
  desc->text = skills[id].desc;
  value->text = FormatNumber(strength);
}

void PetWindowComponent::OnInit() {
  battleMark_ = At("PetItem/PetModel/OnBattle");
  modelPicture_ = At("PetItem/PetModel/PetModelTransparent");
  _PetNameText = At<Text>("PetItem/strName");
  _PetDescText = At<Text>("PetItem/strDescrip");
  _DoBtn = At<CoolDownButton>("btUnlock");
  _DoBtnText = At<Text>("btUnlock/btText");
  _PetScrollContent = At("PetScrollView/Scroll_View/Viewport/Content");
  for (int k = 0; k < std::ssize(_ArraySkillInfo); ++k) {
    // Blocks are numbered from 1 in the scene, so entry 0 is Block_1. The values below follow the
    // order of SkillInfo's fields.
    const Ref<Object> block = At(Format("PetItem/Skill/Block_{0}", k + 1));
    _ArraySkillInfo[k] = {block, block->At<Image>("icon"), block->At<Text>("Title"),
                          block->At<Text>("Info"), block->At<Text>("_value")};
  }
}

void PetWindowComponent::OnEnable(const UIParams& params) {
  PreviewTab::OnEnable(params);
  // With no pet equipped the saved choice is -1, and the first pet is selected instead.
  _SelectedIndex = std::max(SaveGame::_this->GetIndexPetChoosing(), 0);
  _DoBtn->onClick.Add(this, &PetWindowComponent::OnClickDoBtn);
  InitPetScroll();
}

void PetWindowComponent::OnDisable(const UIParams& params) {
  // Pairs with the Add in OnEnable. If handlers piled up over two openings, one press would equip
  // the pet and at once send it to rest.
  _DoBtn->onClick.RemoveAll(this);
  PreviewTab::OnDisable(params);
}

void PetWindowComponent::InitPetScroll() {
  // The cells' references go together with the scene objects they point to, which the next call
  // removes.
  _ListPetScrollItem.clear();
  ListCell::Clear(*_PetScrollContent);
  ListCell::Rewind(*_PetScrollContent);
  for (int i = 0; i < Sheets()._SheetPets.totalData; ++i) {
    _ListPetScrollItem.emplace_back(_PetScrollContent, i, [this](int pet) { OnClickPetItem(pet); });
  }
}

bool PetWindowComponent::IsSelectedEquipped() const {
  // False for every pet when none is equipped, since a selection is at least 0 and the saved
  // choice is then -1.
  return _SelectedIndex == SaveGame::_this->GetIndexPetChoosing();
}

void PetWindowComponent::RefreshShow() {
  HudCharacter3dModel::_this->InitPetModel(_SelectedIndex);
  for (const PetScrollItem& cell : _ListPetScrollItem) cell.SetSelecter(_SelectedIndex);
  _PetNameText->text = Sheets()._SheetPets_des[_SelectedIndex].name;
  _PetDescText->text = Sheets()._SheetPets_des[_SelectedIndex].desc;
  battleMark_->SetActive(IsSelectedEquipped());
  _DoBtnText->text = IsSelectedEquipped() ? "休息" : "上场";
  // OnClickDoBtn does not test ownership itself, so a pet not yet owned must have no button.
  _DoBtn->object()->SetActive(IsOwned(_SelectedIndex));

  const design::PetRow& pet = Sheets()._SheetPets[_SelectedIndex];
  _ArraySkillInfo[0].Show(pet.skill_1, pet.skill_1_lvl);
  _ArraySkillInfo[1].Show(pet.skill_2, pet.skill_2_lvl);
  _ArraySkillInfo[2].Show(pet.skill_3, pet.skill_3_lvl);
}

void PetWindowComponent::OnClickPetItem(int index) {
  _SelectedIndex = index;
  RefreshShow();
}

void PetWindowComponent::OnClickDoBtn() {
  // With pet 2 selected, this stores 2, or -1 if 2 was already equipped. The refresh has to
  // follow, because the mark and the label are read back from the save.
  SaveGame::_this->SetPetChoosing(IsSelectedEquipped() ? -1 : _SelectedIndex);
  RefreshShow();
}

}  // namespace lumora
