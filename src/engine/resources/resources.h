// The baked content on disk. A resource has a path and a kind, and lies in the file "path.kind".
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/node.h"

namespace lumora {

// At first "resources" beside the program, or where an installation puts it.
const std::filesystem::path& ResourceFolder();
void SetResourceFolder(std::filesystem::path folder);

std::filesystem::path ResourceFile(std::string_view path, std::string_view kind);
bool ResourceExists(std::string_view path, std::string_view kind);
// A missing resource is a Fault that names it.
std::string ReadResource(std::string_view path, std::string_view kind);
Node ReadResourceNode(std::string_view path, std::string_view kind);

}  // namespace lumora
