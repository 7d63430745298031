/*
 * Expands macros, constants, loops and conditions in YAML trees into plain nodes. Define must
 * first have collected the macros and constants; ExpandEntries then turns a written member into
 * entries. The work is recursive: Expand sends text to ExpandText, maps with "for" to ExpandLoop
 * and other maps to ExpandBody, and these call Expand again for their parts. Variables travel down
 * in a chain of scopes, while results travel up with flags telling the caller to splice a list or
 * leave a member out.
 */
#include "bake/core/expander.h"

#include <list>

#include "bake/core/expression.h"

namespace lumora {

// Scopes live on the stack of the calls that made them and point outwards, so an inner name hides
// an outer one. `depth` counts nested macro and constant uses, not nested maps.
struct Expander::Scope {
  const Node* Find(std::string_view name) const {
    // Tests for presence, not value, so a variable set to null still hides an outer one.
    if (variables.Has(name)) return &variables[name];
    return outer ? outer->Find(name) : nullptr;
  }

  const Scope* outer = nullptr;
  int depth = 0;
  Node variables;
};

namespace {

constexpr int kDeepestUse = 48;

std::pair<std::string, std::string> SplitHeading(const Node& member) {
  // Splits at the first space, so the path may contain more.
  const size_t space = member.key().find(' ');
  if (space == std::string::npos) {
    member.Fail(fmt::format("expected 'Kind Path', not '{}'", member.key()));
  }
  return {member.key().substr(0, space), member.key().substr(space + 1)};
}

// The cast matters: isalpha is undefined for negative values, which a plain char can hold.
bool IsNameStart(char letter) { return std::isalpha(uint8_t(letter)) || letter == '_'; }

// The length of the "name", "name.member" or "(expression)" at the start of `text`.
size_t ReferenceLength(std::string_view text, const Node& place) {
  // The text begins just after the dollar sign. "(a+(b))c" gives 7, and "size.x." gives 6 because
  // a dot counts only before another name. 0 means that no reference starts here.
  size_t length = 0;
  if (text.starts_with('(')) {
    for (int depth = 0; length < text.size();) {
      depth += (text[length] == '(') - (text[length] == ')');
      ++length;
      if (depth == 0) return length;
    }
    // Inside [] or {} YAML ends an unquoted value at a comma, which cuts the expression before its
    // closing bracket.
    place.Fail("unclosed $( (inside [] or {}, write ; for a comma, or quote the value)");
  }
  if (text.empty() || !IsNameStart(text[0])) return 0;
  while (length < text.size() &&
         (IsNameStart(text[length]) || std::isdigit(uint8_t(text[length])) ||
          (text[length] == '.' && length + 1 < text.size() && IsNameStart(text[length + 1])))) {
    ++length;
  }
  return length;
}

bool IsDirective(const Node& map, std::string_view key) {
  // These words are special only beside their partner: "count" in a map without "for" is an
  // ordinary member.
  if (key == "in" || key == "count" || key == "index") return map.Has("for");
  if (key == "with") return map.Has("use");
  if (key == "else") return map.Has("if");
  return key == "for" || key == "if" || key == "let" || key == "use" || key == "do";
}

// Maps merge member by member and "children" add up; anything else is replaced.
void Merge(Node& base, Node changes) {
  for (Node& change : changes.items()) {
    // The key is copied because `change` is moved from below.
    const std::string key = change.key();
    Node* existing = base.Find(key);
    if (existing && existing->IsMap() && change.IsMap()) {
      Merge(*existing, std::move(change));
    } else if (existing && key == "children") {
      for (Node& child : change.items()) existing->Add(std::move(child));
    } else {
      base.Set(key, std::move(change));
    }
  }
}

void Append(Node& list, Node item, bool splice) {
  // Splicing adds the items one by one, so an empty result adds nothing.
  if (!splice) return void(list.Add(std::move(item)));
  for (Node& inner : item.items()) list.Add(std::move(inner));
}

}  // namespace

// Answers false for other kinds, which the caller then passes to ExpandEntries. Macros and
// constants have separate tables, so one of each may share a name.
bool Expander::Define(const Node& member) {
  const auto [kind, name] = SplitHeading(member);
  if (kind != "Macro" && kind != "Const") return false;
  if (kind == "Macro") member.AllowOnly({"params", "body"});
  const auto [other, fresh] = (kind == "Macro" ? macros_ : constants_).emplace(name, member);
  if (!fresh) member.Fail(fmt::format("'{}' is already at {}", name, other->second.Place()));
  return true;
}

std::vector<Entry> Expander::ExpandEntries(const Node& member) const {
  const auto [kind, path] = SplitHeading(member);
  Node body = Expand(member);
  body.PlaceAt(member);
  std::vector<Entry> entries;
  if (kind != "Each") {
    entries.push_back({kind, path, std::move(body)});
    return entries;
  }
  // "Each Road: {for: i, count: 2, Tile A$i: {}}" expands to a list of two maps and so gives the
  // entries Tile A0 and Tile A1. Without a loop the body is a single map, treated here as a list
  // of one.
  for (Node& group : body.IsList() ? body.items() : std::span(&body, 1)) {
    for (Node& inner : group.items()) {
      const auto [innerKind, innerPath] = SplitHeading(inner);
      entries.push_back({innerKind, innerPath, std::move(inner)});
    }
  }
  return entries;
}

Node Expander::Expand(const Node& node) const { return Expand(node, Scope()).node; }

Expander::Result Expander::Expand(const Node& node, const Scope& scope) const {
  // Without this limit a macro that uses itself would recurse until the stack ran out.
  if (scope.depth > kDeepestUse) node.Fail("a macro or constant uses itself without end");
  if (!node) return {node};
  if (node.IsScalar()) return {ExpandText(node.Text(), node, scope)};
  if (node.IsMap()) return node.Has("for") ? ExpandLoop(node, scope) : ExpandBody(node, scope);
  Node list = Node::List();
  list.PlaceAt(node);
  for (const Node& item : node) {
    Result result = Expand(item, scope);
    Append(list, std::move(result.node), result.splice);
  }
  return {std::move(list)};
}

Node Expander::ExpandText(const std::string& text, const Node& place, const Scope& scope) const {
  // A list, because the lookup hands out pointers to its nodes and a later constant in the same
  // expression must not move them.
  std::list<Node> usedConstants;
  const VariableLookup lookup = [&](std::string_view name) -> const Node* {
    if (const Node* variable = scope.Find(name)) return variable;
    const auto constant = constants_.find(name);
    if (constant == constants_.end()) return nullptr;
    // The constant is expanded without the caller's variables, so its value does not depend on
    // where it is used.
    return &usedConstants.emplace_back(Expand(constant->second, {nullptr, scope.depth + 1}).node);
  };
  std::string result;
  for (size_t at = 0; at < text.size();) {
    const std::string_view rest = std::string_view(text).substr(at + 1);
    const size_t length = text[at] == '$' ? ReferenceLength(rest, place) : 0;
    if (length == 0) {
      result += text[at];
      // A doubled dollar sign gives a single one: "$$a" becomes "$a".
      at += text[at] == '$' && rest.starts_with('$') ? 2 : 1;
      continue;
    }
    Node value = Evaluate(rest.substr(0, length), lookup, place);
    // When the reference is the whole text, its value is returned as it is, so "$size" can yield a
    // map, list or number. Within longer text it is turned into text.
    if (length + 1 == text.size()) return std::move(value.PlaceAt(place));
    result += value.PlaceAt(place).Text("");
    at += length + 1;
  }
  return std::move(Node(std::move(result)).PlaceAt(place));
}

Expander::Result Expander::ExpandLoop(const Node& node, const Scope& scope) const {
  const Node values = Expand(node["in"], scope).node;
  // "in" wins over "count"; a loop with neither fails in Require.
  const int count =
      node.Has("in") ? int(values.size()) : int(Expand(node.Require("count"), scope).node.Number());
  Node list = Node::List();
  list.PlaceAt(node);
  for (int i = 0; i < count; ++i) {
    Scope inner{&scope, scope.depth};
    // With "count" the variable runs from 0 to count - 1.
    inner.variables.Set(node["for"].Text(), values ? values[i] : Node(i));
    if (node["index"]) {
      // Over a map the index is the member's key, otherwise the position from 0.
      inner.variables.Set(node["index"].Text(), values.IsMap() ? Node(values[i].key()) : Node(i));
    }
    Result result = ExpandBody(node, inner);
    Append(list, std::move(result.node), result.splice);
  }
  // Spliced, so a loop inside a list adds its items to that list instead of nesting.
  return {std::move(list), true};
}

Expander::Result Expander::ExpandBody(const Node& node, const Scope& outer) const {
  Scope scope{&outer, outer.depth};
  // Locals are set in order, so a later one can use those before it, and the "if" below can use
  // them all.
  for (const Node& local : node["let"]) scope.variables.Set(local.key(), Expand(local, scope).node);
  const bool wanted = !node.Has("if") || IsTrue(Expand(node["if"], scope).node);
  // The omitted flag makes ExpandMembers drop the key altogether instead of setting it to null.
  if (!wanted && !node.Has("else")) return {Node(), true, true};
  if (!wanted || node.Has("do")) {
    // "do" or "else" supplies the whole result; other members of the map are ignored.
    Result result = Expand(node[wanted ? "do" : "else"], scope);
    result.splice = !result.node || result.node.IsList();
    return result;
  }
  Node own = ExpandMembers(node, scope);
  if (!node.Has("use")) return {std::move(own)};
  Node body = ExpandMacro(node, scope);
  if (own.size() > 0 && !body.IsMap()) node.Fail("this macro gives no map to add members to");
  // The node's own members are merged over the macro's, so the place of use has the last word.
  Merge(body, std::move(own));
  const bool splice = !body || body.IsList();
  return {std::move(body), splice};
}

Node Expander::ExpandMembers(const Node& node, const Scope& scope) const {
  Node map = Node::Map();
  map.PlaceAt(node);
  for (const Node& member : node) {
    if (IsDirective(node, member.key())) continue;
    Result result = Expand(member, scope);
    if (result.omitted) continue;
    // A prefix is enough, so one map can hold several merges under different keys, such as "<<a"
    // and "<<b". A list, for example from a loop, is merged part by part.
    if (!member.key().starts_with("<<")) {
      map.Set(ExpandText(member.key(), member, scope).Text(), std::move(result.node));
    } else if (result.node.IsList()) {
      for (Node& part : result.node.items()) Merge(map, std::move(part));
    } else {
      Merge(map, std::move(result.node));
    }
  }
  return map;
}

Node Expander::ExpandMacro(const Node& node, const Scope& scope) const {
  // The name is expanded too, so a variable can choose the macro.
  const std::string name = Expand(node["use"], scope).node.Text();
  const auto found = macros_.find(name);
  if (found == macros_.end()) node.Fail(fmt::format("unknown macro '{}'", name));
  const Node& params = found->second["params"];
  const Node given = Expand(node["with"], scope).node;
  for (const Node& value : given) {
    if (params.Has(value.key())) continue;
    value.Fail(fmt::format("the macro '{}' has no parameter '{}'", name, value.key()));
  }
  // No outer scope: the body sees its parameters and the constants, but not the caller's
  // variables.
  Scope inner{nullptr, scope.depth + 1};
  for (const Node& param : params) {
    // Defaults see the parameters before them: with params {w: 2, h: $w}, giving w as 3 makes h 3
    // as well. A parameter given as null takes its default.
    inner.variables.Set(param.key(),
                        given[param.key()] ? given[param.key()] : Expand(param, inner).node);
  }
  return Expand(found->second["body"], inner).node;
}

}  // namespace lumora
