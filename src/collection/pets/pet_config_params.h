// The asset that says what each pet looks like and where it keeps beside the runner.
#pragma once

#include <string>
#include <vector>

#include "collection/pets/pet_model.h"

namespace lumora {

struct PetConfigParams {
  struct PetConfig {
    enum class TypePet { Fly, Ground };

    void Describe(Fields& f);

    std::string _path;
    std::string _avarName;
    TypePet _type = TypePet::Fly;
    Vec3 _startPos{0};  // The follower mirrors x and z at random.
    Ref<PetModel> _model;
  };

  void Describe(Fields& f);

  std::vector<PetConfig> _ListConfigs;  // By row of the pet sheet.
};

}  // namespace lumora
