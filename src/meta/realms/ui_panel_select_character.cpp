/*
 * Lists the player's characters and reports the confirmed one to the action given on opening. A
 * click on an entry leads to ChooseCharacter, which stores the index and enables the confirm
 * button. Confirm takes the index out again, closes the pop-up and runs the action. OnEnable
 * builds the list anew from the player's record and OnDisable empties it, so a change of state
 * shows at the next opening.
 */
#include "meta/realms/ui_panel_select_character.h"

#include "core/resources/res_manager.h"
#include "core/ui/ui_manager.h"
#include "data/design/game_design.h"
#include "data/save/player_record.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/realms/realm_guide.h"

namespace lumora {
namespace {

using CharacterState = SaveGame::CharacterShop::enumCharacterShopState;

constexpr char kEntryTemplate[] = "Prefabs/UIPanel/EmployCharacter";
constexpr float kPopSeconds = 0.25f;
constexpr float kPopStartScale = 0.5f;

}  // namespace

LUMORA_SCREEN(UIPanelSelectCharacter);

UIPanelSelectCharacter::EmployCharacter::EmployCharacter(Ref<Object> parent, int index,
                                                         bool employed,
                                                         std::function<void(int)> onChosen)
    : root(Instantiate(RequireTemplate(kEntryTemplate), parent)),
      index(index),
      _chosen(root->At("Chosen")),
      btClick(root->At<CoolDownButton>("")) {
  const Ref<Image> portrait = root->At<Image>("CharacterImage");
  // Portraits are numbered from 1, so index 0 loads "M1_S1".
  portrait->sprite = ResManager::LoadSprite(ResManager::AtlasType::CHARACTER_SHOP,
                                            fmt::format("M{}_S1", index + 1));
  portrait->grey = employed;
  root->At("TextEmployed")->SetActive(employed);
  _chosen->SetActive(false);
  // An employed character gets no listener, so a click on it chooses nothing. The listener copies
  // the index and the action and doesn't capture `this`, because the entries sit in a vector that
  // moves them as it grows.
  if (!employed) btClick->onClick.Add(root, [index, onChosen] { onChosen(index); });
}

void UIPanelSelectCharacter::EmployCharacter::Destory() const {
  root->SetActive(false);  // So that it has left the layout before the frame ends.
  Destroy(root);
}

void UIPanelSelectCharacter::OnInit() {
  _employDetailCanvasGroup = At<CanvasGroup>("");
  _content = At("Scroll View/Viewport/Content");
  _choose = At<CoolDownButton>("Choose");
  close = At<CoolDownButton>("CloseEmployDetail");
  _characterName = At<Text>("CharacterName");
  _choose->onClick.Add(this, &UIPanelSelectCharacter::Confirm);
  close->onClick.Add(this, &UIPanelSelectCharacter::Close);
}

void UIPanelSelectCharacter::OnEnable(const UIParams& params) {
  UIPanel::OnEnable(params);
  _act = Param<std::function<void(int)>>(params).value_or(nullptr);
  // At once, and not when the pop-up has settled: the last choice may be at work by now.
  _charIndex.reset();
  // Stays off until ChooseCharacter has stored an index.
  _choose->interactable = false;
  _characterName->text = "请选择人物";

  ClearList();
  const auto& characters = Player().listCharacterShop;
  // `i` is the place in the player's record, not in the visible list. If only characters 0 and 3
  // qualify, the second entry carries 3, and that number goes to the name lookup and to the
  // action.
  for (int i = 0; i < std::ssize(characters); ++i) {
    const bool employed = characters[i].state == CharacterState::employed;
    if (!employed && characters[i].state != CharacterState::bough) continue;
    _listEmployCharacter.emplace_back(_content, i, employed,
                                      [this](int index) { ChooseCharacter(index); });
  }
  PopIn();
  if (_listEmployCharacter.empty()) return;
  realm_guide::PointAt(TUTORIAL_TYPE::FirstChooseEmploy, _listEmployCharacter.front().btClick);
}

void UIPanelSelectCharacter::OnDisable(const UIParams& params) {
  tween::Kill(_employDetailCanvasGroup);
  UIPanel::OnDisable(params);
  ClearList();
}

void UIPanelSelectCharacter::PopIn() {
  rootGameObject->SetLocalScale({kPopStartScale, kPopStartScale, 1});
  tween::Fade(_employDetailCanvasGroup, 1, kPopSeconds, Ease::OutQuart).RealTime();
  tween::Scale(rootGameObject, Vec3{1}, kPopSeconds, Ease::OutQuart).RealTime().OnComplete([this] {
    _employDetailCanvasGroup->interactable = true;
  });
}

void UIPanelSelectCharacter::ClearList() {
  // The entries don't destroy their objects when they go, so clearing the vector alone would leave
  // the old ones under `_content`.
  for (const EmployCharacter& entry : _listEmployCharacter) entry.Destory();
  _listEmployCharacter.clear();
}

void UIPanelSelectCharacter::ChooseCharacter(int index) {
  _charIndex = index;
  _characterName->text = GameDesign::Instance()._FileLumora_Character._SheetCharacter[index].name;
  _choose->interactable = true;
  // Each entry compares the index with its own, so marking the new choice also takes the mark off
  // the former one.
  for (const EmployCharacter& entry : _listEmployCharacter) entry.OnChose(index);
  realm_guide::PointAt(TUTORIAL_TYPE::FirstEmploy, _choose);
}

void UIPanelSelectCharacter::ChooseFirstCharacter() {
  if (!_listEmployCharacter.empty()) ChooseCharacter(_listEmployCharacter.front().index);
}

void UIPanelSelectCharacter::Confirm() {
  // Taking the index out lets one choice be confirmed once: a second click finds nothing and
  // returns. The local copy also keeps the number through Close, which comes before the action.
  const std::optional<int> chosen = std::exchange(_charIndex, std::nullopt);
  if (!chosen) return;
  Close();
  if (_act) _act(*chosen);
}

void UIPanelSelectCharacter::Close() {
  UIManager::Instance().CloseUIPanel(UIPanelType::EmployDetail);
}

}  // namespace lumora
