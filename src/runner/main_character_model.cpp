// The runner's visible model, with its wings, trail, particles and companions.
#include "data/save/player_record.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "runner/anim_character_config.h"
#include "runner/bird_follow.h"
#include "runner/character_model.h"
#include "runner/character_trigger_anim.h"
#include "runner/main_character.h"
#include "track/segments/segment_manager.h"
#include "track/theme/texture_manager.h"

namespace lumora {
namespace {

constexpr const char* kWingsTemplate = "Prefabs/Wings/wing_skin";
const Vec3 kModelPosition{0, -1, 0};

// The two flags are kept opposite, so the animator is never asked to open and close at once.
void SetWingsOpen(Animator& wings, bool open) {
  wings.SetBool("close", !open);
  wings.SetBool("open", open);
}

}  // namespace

// Needs a model in place: InitModel must have run before anything that reaches for the animator.
Animator& MainCharacter::animator() const { return *_currentCharacterModel->_animator; }

// Index and skin count from 0 and the template names from 1, so 0 and 1 load Man_1_Skin_2. Answers
// null if there is no such template.
Ref<CharacterModel> MainCharacter::GetCharacterModel(int index, int skin) {
  const Ref<Object> original =
      LoadTemplate(fmt::format("CharactersModel/Man_{}_Skin_{}", index + 1, skin + 1));
  return original ? Instantiate(original)->Get<CharacterModel>() : nullptr;
}

void MainCharacter::InitModel(int index, int skin) {
  if (_currentCharacterModel) {
    // The twin is made without a parent, so destroying the model would not remove it.
    if (const auto twin = _currentCharacterModel->_cloneModel) Destroy(twin->object());
    _currentCharacterModel->object()->SetActive(false);
    Destroy(_currentCharacterModel->object());
  }
  // The result is used at once, so index and skin must name an existing template.
  _currentCharacterModel = GetCharacterModel(index, skin);
  const Ref<Object> model = _currentCharacterModel->object();
  model->SetParent(object(), false);
  model->SetLocalPosition(kModelPosition);
  model->SetLocalRotation(Quat());
  AddEffectAndTrace();
  model->GetOrAdd<CharacterTriggerAnim>();

  _currentCharacterModel->_cloneModel = GetCharacterModel(index, skin);
  const Ref<Object> twin = _currentCharacterModel->_cloneModel->object();
  twin->name += "AnimClone";
  // The twin is there for its animator, not to be seen: its renderers are off, and it stays
  // inactive until SetIde wakes it.
  for (const auto& renderer : twin->GetAllInChildren<Renderer>(true)) renderer->SetEnabled(false);
  twin->SetActive(false);
  _varEffectGroundTurnLR._animTransform = model;
}

void MainCharacter::AddEffectAndTrace() {
  CharacterModel& model = *_currentCharacterModel;
  _CharacterEffect = model.AttachEffect(SaveGame::_this->GetEffectCharacterPlaying());
  _FootTrace = model.AttachTrace(SaveGame::_this->GetTraceCharacterPlaying());
  // The check reads _Wings and _WingsAnimator, so it has to stop before they are replaced.
  _wingsCloseCheck.Stop();
  _Wings = Instantiate(RequireTemplate(kWingsTemplate), model._wings);
  _WingsAnimator = _Wings->GetInChildren<Animator>(true);
  SetWingsOpen(*_WingsAnimator, false);
  _Wings->SetActive(false);
}

// Puts the model and its twin into idle together. The speed is set back to 1, as a head start may
// have changed it.
void MainCharacter::SetIde() {
  const CharacterModel& twin = *_currentCharacterModel->_cloneModel;
  animator().speed = 1;
  twin.object()->SetActive(true);
  animator().SetBool("HasStartGameNoZ", false);
  twin._animator->SetBool("HasStartGame", false);
  animator().Play("idle");
  twin._animator->Play("idle");
}

void MainCharacter::GetAnimCharacter() {
  AnimCharacterConfig& variants = *AnimCharacterConfig::Instance;
  variants.Init(SaveGame::_this->GetCharacterPlaying());
  variants.AnimShortJump();
  // Read after AnimShortJump, and the long one after AnimLongJump; keep this order, as the names
  // are taken once here and reused by the jumps that follow.
  _animShortBegin = variants.JumpShortBegin();
  _animShortEnd = variants.JumpShortEnd();
  variants.AnimLongJump();
  _animLongBegin = variants.JumpBegin();
}

// On the ground the foot trace shows, in the air the wings. Landing merely tells the wings to
// close; the routine hides them when the animation is done.
void MainCharacter::ShowOrHideTraceEffect(bool isJump) {
  if (_FootTrace) _FootTrace->SetActive(!isJump);
  // A check left from the last landing could hide the wings in the middle of this jump.
  _wingsCloseCheck.Stop();
  if (isJump) _Wings->SetActive(true);
  SetWingsOpen(*_WingsAnimator, isJump);
  if (!isJump && _Wings->activeSelf()) _wingsCloseCheck = StartRoutine(CheckWingsAnimationOver());
}

Routine MainCharacter::CheckWingsAnimationOver() {
  while (_Wings->activeSelf()) {
    co_await EndOfFrame();
    const AnimatorStateInfo state = _WingsAnimator->state();
    // A normalized time above 1 means that the closing clip has played through once.
    if (state.name == "Close" && state.normalizedTime > 1) _Wings->SetActive(false);
  }
}

void MainCharacter::SetParticles() {
  ShowSandOfWorld();
  ParticalDust->SetActive(true);
}

void MainCharacter::ShowSandOfWorld() {
  const bool ice = SaveGame::GetCurrentWorldPlay() == WorldMap::Ice;
  ParticalSand->SetActive(!ice);
  ParticalSand_ICE->SetActive(ice);
}

Routine MainCharacter::StartPaticalSandC() {
  co_await Seconds(timeDelaySandC);
  // The runner may have died or been torn down during the wait, and the sand that OnDie hid must
  // not come back.
  if (!_isInited || IsDie()) co_return;
  _birdModel->StarFollow(false);
  ShowSandOfWorld();
}

void MainCharacter::ActiveRockMonkey(bool active) {
  RockMonkey->SetActive(active);
  if (!active) return;
  Asset<Material> material;
  // A special event goes before the map, so on Mars it still gets the decor material. On other
  // maps none is chosen and the renderers keep their own.
  if (SegmentManager::_this->_isSpecialEvent || isIceMap()) {
    material = TextureManager::Instance->GetMaterialDecor();
  } else if (isMarsMap()) {
    material = TextureManager::Instance->GetMaterialMountain();
  }
  if (!material) return;
  for (const auto& renderer : RockMonkey->GetAllInChildren<MeshRenderer>()) {
    renderer->material = material;
  }
}

// The shadow setting acts through the main light alone.
void MainCharacter::UpdateShadow(bool /*isShadow*/) {
  if (ProjectorShadow) ProjectorShadow->SetActive(false);
  if (_fastShadow) _fastShadow->SetActive(false);
}

void MainCharacter::InitPet() {
  _birdModel->object()->SetActive(true);
  _birdModel->Respawn();
}

// A flying pet is driven by a flag that can be set repeatedly. For the others petAnim remembers
// the clip, so calling this again does not restart it from the beginning.
void MainCharacter::SetPetRun() {
  const Ref<PetModel> pet = _birdModel->_bird;
  if (!pet) return;
  if (_birdModel->_type == PetConfigParams::PetConfig::TypePet::Fly) {
    pet->_anim->SetBool("beginrun", true);
  } else if (std::exchange(petAnim, "begin") != "begin") {
    pet->_anim->Play("begin");
  }
}

}  // namespace lumora
