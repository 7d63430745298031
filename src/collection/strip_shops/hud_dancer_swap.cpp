// How the dancer screen changes its card and its models for those of another character.

#include "collection/hud_character_3d_model.h"
#include "collection/strip_shops/character_shop_interface.h"
#include "collection/strip_shops/hud_dancer.h"
#include "core/ui/widgets/slide.h"
#include "data/save/save_game.h"
#include "engine/ui/canvas_group.h"

namespace lumora {
namespace {

constexpr float kStepSeconds = 0.3f;  // The old card leaves; then the new one waits for its model.
constexpr float kCoverSeconds = 0.25f;
constexpr float kQuickFadeSeconds = 0.2f;
constexpr float kRevealSeconds = 0.5f;
constexpr float kSlideDistance = 300;

void Show(Ref<CanvasGroup> part, float seconds) {
  part->object()->SetActive(true);
  Refade(part, 1, seconds).RealTime();
}

// The part is switched off only when the fade has ended, otherwise it would vanish at once.
void Hide(Ref<CanvasGroup> part, float seconds) {
  Refade(part, 0, seconds).RealTime().OnComplete([part] { part->object()->SetActive(false); });
}

// A fade still running is stopped first, or it would go on changing the alpha set here.
void SetAtOnce(Ref<CanvasGroup> part, bool shown) {
  tween::Kill(part);
  part->alpha = shown;
  part->object()->SetActive(shown);
}

float Heading(HudDancer::DirecMove direc) {
  return direc == HudDancer::DirecMove::Left_To_Right ? 1 : -1;
}

}  // namespace

// The flag drops further requests until the new model is in place. Both routines start together:
// the old card leaves during the 0.3 seconds that AddCharacter waits, and the model follows after
// another 0.3.
void HudDancer::InitNewChar(int indexChar) {
  if (std::exchange(_isChangeAvatar, true)) return;
  StartRoutine(DestoryOldChar());
  StartRoutine(AddCharacter(indexChar, SaveGame::_this->GetSkinCharacterPlaying(indexChar)));
}

void HudDancer::InitNewCharWithTagChange(int indexChar) {
  if (std::exchange(_isChangeAvatar, true)) return;
  StopAllRoutines();  // A change that is still under way would bring in a second card.
  DestroyOldCharacterWithTagChange();
  StartRoutine(
      AddCharacterWithTagChange(indexChar, SaveGame::_this->GetSkinCharacterPlaying(indexChar)));
}

Routine HudDancer::DestoryOldChar() {
  const Ref<CharacterShopInterface> card = FindCard(_listCharacter, true);
  if (!card) co_return;
  _isPlayEffect = true;
  CoverModels(kCoverSeconds);
  card->Leave(kStepSeconds);
  co_await RealSeconds(kStepSeconds);
  card->object()->SetActive(false);
  _isPlayEffect = false;
}

// The version without movement, for reopening the screen: the loading cover is up and the models
// are gone before the new card enters.
void HudDancer::DestroyOldCharacterWithTagChange() {
  const Ref<CharacterShopInterface> card = FindCard(_listCharacter, true);
  if (!card) return;
  SetAtOnce(_loading, true);
  SetAtOnce(_modelChar, false);
  SetAtOnce(_modelRelic, false);
  card->LeaveAtOnce();
}

Routine HudDancer::AddCharacter(int indexChar, int skin) {
  _isPlayEffect = true;
  co_await RealSeconds(kStepSeconds);
  co_await AddCharacterWithTagChange(indexChar, skin);
}

Routine HudDancer::AddCharacterWithTagChange(int indexChar, int skin) {
  // Set again because DestoryOldChar clears it at the end of its own wait, while the new card
  // still has to enter.
  _isPlayEffect = true;
  const Ref<CharacterShopInterface> card = FindCard(_listCharacter, false);
  if (!card) co_return;
  card->Enter();
  ChangeCharacterAndSkin(indexChar, skin, false);
  // The model is left out here and loaded below, once the cover has had time to fade in.
  card->LoadInfo(indexChar, skin, false);
  CoverModels(kQuickFadeSeconds);
  co_await RealSeconds(kStepSeconds);

  _isPlayEffect = _isChangeAvatar = false;
  // Comes before the cover is lifted, so the change of model stays hidden.
  HudCharacter3dModel::_this->InitModel(indexChar, skin);
  Hide(_loading, kQuickFadeSeconds);
  Show(_modelChar, kRevealSeconds);
  ShowRelicOf(indexChar);
}

// `seconds` applies to the models only; the cover always takes 0.25 seconds.
void HudDancer::CoverModels(float seconds) {
  Show(_loading, kCoverSeconds);
  Hide(_modelChar, seconds);
  Hide(_modelRelic, seconds);
}

// An active relic fades in; otherwise the preview is switched off without a fade.
void HudDancer::ShowRelicOf(int indexChar) {
  if (SaveGame::_this->RelicIsActive(indexChar)) return Show(_modelRelic, kRevealSeconds);
  SetStatusRelicModel(false);
}

// For Left_To_Right this passes -300 and PlayOut passes 300; Right_To_Left turns both signs round,
// so the two cards move the same way.
Routine HudDancer::PlayIn(Ref<UiRect> rect, Ref<CanvasGroup> canvas, DirecMove direc) {
  return SlidingCard::PlayIn(rect, canvas, -Heading(direc) * kSlideDistance);
}

Routine HudDancer::PlayOut(Ref<UiRect> rect, Ref<CanvasGroup> canvas, DirecMove direc) {
  return SlidingCard::PlayOut(rect, canvas, Heading(direc) * kSlideDistance);
}

}  // namespace lumora
