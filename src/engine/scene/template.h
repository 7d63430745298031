// Templates: object trees written as content, kept outside the scene to be instantiated.
#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace lumora {

class Node;

// Each template is built once and kept. When it is missing or broken, the first logs that and
// answers an empty handle, and the second throws.
Ref<Object> LoadTemplate(std::string_view path);
Ref<Object> RequireTemplate(std::string_view path);
bool TemplateExists(std::string_view path);
// Lets a template go, for one whose copy is kept for good. Handles to it go empty; asking for it
// again builds it anew.
void ForgetTemplate(std::string_view path);

// Builds a list of objects, written as in a template, under `parent`; they then wake together.
void BuildObjects(const Node& list, Object& parent);

}  // namespace lumora
