/*
 * Parses text with yaml-cpp and copies the result, node by node, into a tree that remembers the
 * file and line of each part.
 */
#include "bake/core/yaml_reader.h"

#include <yaml-cpp/yaml.h>

namespace lumora {
namespace {

Node Convert(const YAML::Node& yaml, std::string_view file, int line) {
  Node node = yaml.IsScalar()     ? Node(yaml.Scalar())
              : yaml.IsSequence() ? Node::List()
              : yaml.IsMap()      ? Node::Map()
                                  : Node();
  node.SetPlace(file, line);
  // yaml-cpp yields plain items for a sequence and pairs for a map; a scalar has none.
  for (const auto& item : yaml) {
    if (yaml.IsSequence()) {
      node.Add(Convert(item, file, item.Mark().line + 1));
      continue;
    }
    // A member is placed at the line of its key. Marks count from 0, hence the + 1.
    Node member = Convert(item.second, file, item.first.Mark().line + 1);
    const std::string key = item.first.Scalar();
    if (node.Has(key)) member.Fail(fmt::format("'{}' is written twice", key));
    node.Set(key, std::move(member));
  }
  return node;
}

}  // namespace

Node ReadYaml(const std::string& text, std::string_view file) {
  try {
    return Convert(YAML::Load(text), file, 1);
  } catch (const YAML::Exception& fault) {
    throw ContentError(fmt::format("{}:{}: {}", file, fault.mark.line + 1, fault.msg));
  }
}

}  // namespace lumora
