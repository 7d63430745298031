/*
 * Registers the component on a pet's template and names its fields, which the preview stage reads
 * to place, turn and animate the pet.
 */
#include "collection/pets/pet_model.h"

#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"

namespace lumora {

LUMORA_COMPONENT(PetModel);

void PetModel::Describe(Fields& f) {
  f("Position", Position)("Rotation", Rotation)("SpeedRotate", SpeedRotate);
  f("_anim", _anim)("_listMat", _listMat)("_render", _render);
}

}  // namespace lumora
