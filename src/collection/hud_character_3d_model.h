// The one stage on which the menus show a character or a pet. A screen switches the stage's object
// on, puts a model on it, and shows its picture: the render texture "Preview/Stage".
#pragma once

#include "collection/pets/pet_config_params.h"
#include "engine/scene/behaviour.h"

namespace lumora {

class CharacterModel;

class HudCharacter3dModel : public Behaviour {
 public:
  static inline Ref<HudCharacter3dModel> _this;

  void Describe(Fields& f) override;

  // Each of these replaces whatever the stage held. Indices count from 0.
  void InitModel(int index, int skin);
  void InitModelWithAnim(int index, int skin);
  void InitPetModel(int index);
  void DestroyModel();
  // For the character just shown; -1 attaches nothing of that kind.
  void AddEffectAndTrace(int effectId, int traceId);
  bool HasModelExist() const;

  // These read only the configuration. An instance belongs to the caller.
  Ref<lumora::PetModel> GetPetModel(int index, Ref<Object> parent, bool instantiated) const;
  PetConfigParams::PetConfig GetPetConfig(int index) const;
  std::string GetPetAvatar(int index) const { return GetPetConfig(index)._avarName; }

  Ref<Object> ModelObject;
  Ref<lumora::CharacterModel> CharacterModel;
  Ref<lumora::PetModel> PetModel;
  bool DoNotRotate = false;
  int CurrentIndex = 0;
  Asset<PetConfigParams> _PetConfigParams;

 private:
  void Awake() override;
  void Update() override;
  void ShowCharacter(int index, int skin, std::string_view pose);
  void Place(Object& model, Vec3 position, Vec3 rotation);
};

}  // namespace lumora
