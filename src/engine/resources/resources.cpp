/*
 * Turns a path and a kind into a file under one folder and reads it, as bytes or as a node. The
 * folder is chosen at first use and can be replaced, which affects later lookups only.
 */
#include "engine/resources/resources.h"

#include "engine/base/files.h"

namespace lumora {
namespace {

std::filesystem::path& Folder() {
  static std::filesystem::path folder = [] {
    const auto installed = ProgramFolder().parent_path() / "share/lumora/resources";
    const auto beside = ProgramFolder() / "resources";
    // The folder beside the program wins if both exist, and is also the answer if neither does.
    return !exists(beside) && exists(installed) ? installed : beside;
  }();
  return folder;
}

}  // namespace

const std::filesystem::path& ResourceFolder() { return Folder(); }
void SetResourceFolder(std::filesystem::path folder) { Folder() = std::move(folder); }

std::filesystem::path ResourceFile(std::string_view path, std::string_view kind) {
  // The kind is appended, not set as an extension, so "a.b" of kind "png" gives "a.b.png".
  return Folder() / fmt::format("{}.{}", path, kind);
}

bool ResourceExists(std::string_view path, std::string_view kind) {
  std::error_code ignored;
  return exists(ResourceFile(path, kind), ignored);
}

std::string ReadResource(std::string_view path, std::string_view kind) {
  std::optional<std::string> bytes = ReadFile(ResourceFile(path, kind));
  if (!bytes) throw Fault(fmt::format("missing resource: {} '{}'", kind, path));
  return std::move(*bytes);
}

Node ReadResourceNode(std::string_view path, std::string_view kind) {
  return Node::Deserialize(ReadResource(path, kind));
}

}  // namespace lumora
