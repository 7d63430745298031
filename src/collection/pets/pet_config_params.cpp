/*
 * Registers the pet configuration as an asset and ties each of its fields to the name used for it.
 */
#include "collection/pets/pet_config_params.h"

#include "engine/scene/fields.h"

namespace lumora {

LUMORA_ASSET(PetConfigParams);

void PetConfigParams::PetConfig::Describe(Fields& f) {
  f("_path", _path)("_avarName", _avarName)("_type", _type);
  f("_startPos", _startPos)("_model", _model);
}

void PetConfigParams::Describe(Fields& f) { f("_ListConfigs", _ListConfigs); }

}  // namespace lumora
