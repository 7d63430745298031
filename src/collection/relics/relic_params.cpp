/*
 * Registers the relic list as an asset and gives each field of an entry to Fields under its own
 * name, so a new field needs a line here too.
 */
#include "collection/relics/relic_params.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/ui/sprite.h"

namespace lumora {

LUMORA_ASSET(RelicParams);

void RelicStruct::Describe(Fields& f) {
  f("_relicName", _relicName)("_characterID", _characterID);
  f("_mesh", _mesh)("_material", _material)("_texture", _texture)("_partical", _partical);
  f("_icon", _icon)("_iconGray", _iconGray)("_name", _name)("_pos", _pos);
}

void RelicParams::Describe(Fields& f) { f("_listParams", _listParams); }

}  // namespace lumora
