// Macros, constants, loops and conditions: how content says a thing once (see docs/content.md).
#pragma once

#include <map>

#include "bake/bake.h"

namespace lumora {

// Once everything is defined, it may be used from several threads.
class Expander {
 public:
  // Takes a top-level `Macro Name:` or `Const name:`, and answers false for anything else.
  bool Define(const Node& member);
  // The entry that a top-level member stands for, or the several of an `Each label:`.
  std::vector<Entry> ExpandEntries(const Node& member) const;
  Node Expand(const Node& node) const;

 private:
  struct Scope;
  // A list that came from a loop or a macro is spliced into the list around it; what a false
  // condition leaves out is an empty such list.
  struct Result {
    Node node;
    bool splice = false;
    bool omitted = false;
  };

  Result Expand(const Node& node, const Scope& scope) const;
  Node ExpandText(const std::string& text, const Node& place, const Scope& scope) const;
  Result ExpandLoop(const Node& node, const Scope& scope) const;
  Result ExpandBody(const Node& node, const Scope& outer) const;
  Node ExpandMembers(const Node& node, const Scope& scope) const;
  Node ExpandMacro(const Node& node, const Scope& scope) const;

  std::map<std::string, Node, std::less<>> macros_;
  std::map<std::string, Node, std::less<>> constants_;
};

}  // namespace lumora
