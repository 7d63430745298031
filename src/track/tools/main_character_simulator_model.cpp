// The preview runner's figure, and the lines made of its trail.
#include "data/config/config_util.h"
#include "data/save/save_game.h"
#include "engine/animation/line_renderer.h"
#include "engine/animation/trail_renderer.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/template.h"
#include "runner/anim_character_config.h"
#include "runner/character_model.h"
#include "runner/character_trigger_anim.h"
#include "track/tools/main_character_simulator.h"
#include "track/tools/map_resources_manager.h"

namespace lumora {
namespace {

// Counted in recorded trail points; a shorter trail makes no line.
constexpr int kFewestLinePoints = 6;

}  // namespace

std::string MainCharacterSimulator::GetNameModel(int index, int skin) {
  return ConfigUtil::GetNameModel(index, skin);
}

std::string MainCharacterSimulator::GetNameAvatar(int index, int skin) {
  return ConfigUtil::GetNameAvatar(index, skin);
}

Ref<CharacterModel> MainCharacterSimulator::GetCharacterModel(int index, int skin) const {
  // The debug numbers count from 1 and replace only index 0, and the skin only if it is 0 too.
  // With 3 and 2 set, a request for (0, 0) becomes (2, 1) and loads "Man_3_Skin_2".
  if (index == 0 && _debugChar != -1) {
    index = _debugChar - 1;
    if (skin == 0 && _debugSkin != -1) skin = _debugSkin - 1;
  }
  // With both numbers set, the name is built directly for other indices as well, not just for the
  // replaced one.
  const bool byNumber = _debugChar != -1 && _debugSkin != -1;
  const std::string name =
      byNumber ? fmt::format("Man_{}_Skin_{}", index + 1, skin + 1) : GetNameModel(index, skin);
  return Instantiate(RequireTemplate("CharactersModel/" + name))->Get<CharacterModel>();
}

Ref<CharacterModel> MainCharacterSimulator::InitModel(int index, int skin) {
  // The twin is reached through the current model, so it has to go before that model is destroyed
  // and replaced.
  if (_currentCharacterModel) Destroy(_currentCharacterModel->_cloneModel->object());
  Destroy(_currentModel);

  _currentCharacterModel = GetCharacterModel(index, skin);
  _currentModel = _varEffectGroundTurnLR._animTransform = _currentCharacterModel->object();
  // Parented first, so that the position and rotation below are relative to the runner; the figure
  // then sits one unit beneath its origin.
  _currentModel->SetParent(object(), false);
  _currentModel->SetLocalPosition(-kUp);
  _currentModel->SetLocalRotation(Quat());
  _currentModel->GetOrAdd<CharacterTriggerAnim>();
  _childRigidBodiesRagdoll = _currentModel->GetAllInChildren<Rigidbody>();

  const auto twin = _currentCharacterModel->_cloneModel = GetCharacterModel(index, skin);
  twin->object()->name += "AnimClone";
  // The twin's renderers are switched off one by one besides the object itself, so it stays unseen
  // even if the object is activated.
  for (const auto& part : twin->object()->GetAllInChildren<Renderer>(true)) part->SetEnabled(false);
  twin->object()->SetActive(false);
  return twin;
}

void MainCharacterSimulator::PickJumpAnimations() {
  const Ref<AnimCharacterConfig> variants = AnimCharacterConfig::Instance;
  // Without the config the names stay as they are, which at the start means "JumpBegin" for the
  // long jump.
  if (!variants) return;
  // The character must be set before variants are drawn, and the names are read only after the
  // draw.
  variants->Init(SaveGame::_this->GetCharacterPlaying());
  variants->AnimShortJump();
  variants->AnimLongJump();
  _animShortBegin = variants->JumpShortBegin();
  _animShortEnd = variants->JumpShortEnd();
  _animLongBegin = variants->JumpBegin();
}

int MainCharacterSimulator::getValidCountTrail() const {
  // Walks back over the zero slots at the end and returns the index of the last filled one, not a
  // count: ten points give 9, an empty trail gives -1.
  int last = MAX_POINT - 1;
  while (last >= 0 && trailRecorder[last] == Vec3{0}) --last;
  return last;
}

Ref<Object> MainCharacterSimulator::CreateJumpLine() {
  const std::vector<Vec3> trail = _trailEffect->At<TrailRenderer>("")->points();
  // Clears the previous trail, whose leftover points would otherwise count as part of a shorter
  // new one. Anything beyond MAX_POINT is cut off.
  trailRecorder.fill(Vec3{0});
  std::copy_n(trail.begin(), std::min(trail.size(), trailRecorder.size()), trailRecorder.begin());
  const int count = getValidCountTrail();
  if (count + 1 < kFewestLinePoints) return {};

  const auto holder =
      Object::Create(fmt::format("{}{}", MapResourcesManager::kJumpLinePrefix, speedMove));
  holder->SetPosition(_startJumpPoint);
  const Ref<LineRenderer> line = holder->Add<LineRenderer>();
  // Points are relative to the holder, so moving it moves the whole line.
  line->worldSpace = false;
  for (int i = 0; i < count; ++i)
    line->points.push_back(trailRecorder[i] - kForward * trailRecorder[0].z);
  return holder;
}

}  // namespace lumora
