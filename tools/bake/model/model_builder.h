// Turns the description of a model (docs/content.md) into a mesh.
#pragma once

#include <functional>
#include <string>

#include "engine/base/node.h"
#include "engine/render/mesh_data.h"

namespace lumora::model {

// Gives the description of another model, or null if there is none at that path.
using FindModel = std::function<const Node*(const std::string& path)>;

// Throws a ContentError that names the place of any mistake.
MeshData Build(const Node& description, const FindModel& find);

}  // namespace lumora::model
