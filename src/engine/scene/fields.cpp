/*
 * Loads, copies and relinks the fields that a Describe has listed. Each entry holds a name, an
 * untyped address and a FieldType whose functions know the real type, so the loops here need not.
 * Those functions lead back to the LoadValue overloads and helpers below, which report a mistake
 * at the content node that holds it.
 */
#include "engine/scene/fields.h"

#include "engine/scene/template.h"

namespace lumora {

Fields& Fields::Add(const char* name, void* value, const FieldType& type) {
  constexpr size_t kUsualMost = 16;
  if (fields_.empty()) fields_.reserve(kUsualMost);
  // Only addresses are kept, so the list must not outlive the object described, nor may that
  // object move meanwhile.
  fields_.push_back({name, value, &type});
  return *this;
}

const Field* Fields::Find(std::string_view name) const {
  const auto found = std::ranges::find(fields_, name, &Field::name);
  return found != fields_.end() ? &*found : nullptr;
}

void Fields::Load(const Node& node, Object* scope) const {
  if (node && !node.IsMap()) node.Fail("expected a map of fields");
  for (const Node& member : node) {
    // Content leads, not the list, so a field it does not name keeps its value. With fields _speed
    // and _target, a misspelt _sped fails with "unknown field '_sped' (known: _speed _target)".
    const Field* field = Find(member.key());
    if (!field) {
      std::string known;
      for (const Field& other : fields_) known += fmt::format(" {}", other.name);
      member.Fail(fmt::format("unknown field '{}' (known:{})", member.key(), known));
    }
    field->type->load(field->value, member, scope);
  }
}

void Fields::CopyFrom(const Fields& original) const {
  LUMORA_ASSERT(fields_.size() == original.fields_.size());
  for (size_t i = 0; i < fields_.size(); ++i) {
    // Pairs fields by position and casts both addresses to this field's type, so both lists must
    // come from the same class and give the same fields in the same order.
    fields_[i].type->assign(fields_[i].value, original.fields_[i].value);
  }
}

void Fields::Relink(Twins& twins) const {
  // After a copy, a Ref still names what the original named; this step points it at the twin where
  // there is one.
  for (const Field& field : fields_) field.type->relink(field.value, twins);
}

namespace detail {

Object& ResolveObject(const Node& path, Object* scope) {
  const std::string_view text = path.Text();
  if (text.starts_with('@')) {
    // In "@Door:Handle" the colon is at 5, which gives "Door" and "Handle". In "@Door" it counts
    // as 5, the length, and the second `min` keeps the child's start in range, where substr would
    // otherwise throw.
    const size_t colon = std::min(text.find(':'), text.size());
    try {
      const Ref<Object> root = RequireTemplate(text.substr(1, colon - 1));
      return *root->At(text.substr(std::min(colon + 1, text.size())));
    } catch (const Fault& fault) {
      FailAt(path, fault);
    }
  }
  // The nearest match wins: at each level first a path below the object, then its own name.
  // FindObject is asked only at the top of the tree, and not for a template. With a null scope
  // nothing is tried and the path fails.
  for (Object* at = scope; at; at = at->parent()) {
    if (const Ref<Object> found = at->Find(text)) return *found;
    if (at->name == text) return *at;
    if (!at->parent() && !at->IsTemplate() && FindObject(text)) return *FindObject(text);
  }
  path.Fail(fmt::format("no object at '{}'", text));
}

int LoadEnum(const Node& node, const EnumNames& names) {
  if (const auto value = FindEnumValue(names, node.Text())) return *value;
  std::string known;
  for (const std::string_view name : names) {
    if (!name.empty()) known += fmt::format(" {}", name);
  }
  node.Fail(fmt::format("'{}' is not one of:{}", node.Text(), known));
}

void RequireList(const Node& node, size_t most) {
  if (node && !node.IsList()) node.Fail("expected a list");
  // An array passes its own size here: three items fail for an array of two, while one item sets
  // the first element and leaves the second alone.
  if (node.size() > most) node.Fail(fmt::format("expected at most {} items", most));
}

void FailNoComponent(const Node& path, const std::type_info& type) {
  const ComponentType* known = ComponentType::Find(type);
  // A class that was never registered has no content name, so its compiler-given type name must
  // do.
  path.Fail(fmt::format("'{}' has no {}", path.Text(), known ? known->name : type.name()));
}

void FailAt(const Node& node, const std::exception& fault) {
  // A mistake inside the other resource already names its own line.
  if (const auto* placed = dynamic_cast<const ContentError*>(&fault)) throw *placed;
  node.Fail(fault.what());
}

void LoadValue(bool& value, const Node& node, Object*) { value = node.Bool(value); }
void LoadValue(int& value, const Node& node, Object*) { value = node.Int(value); }
void LoadValue(float& value, const Node& node, Object*) { value = node.Float(value); }
void LoadValue(double& value, const Node& node, Object*) { value = node ? node.Number() : value; }
// Unlike the numbers, a string or a Quat does not hand on its present value, so a default set in
// the class does not survive this call.
void LoadValue(std::string& value, const Node& node, Object*) { value = node.Text(""); }
void LoadValue(Vec2& value, const Node& node, Object*) { value = node.ToVec2(value); }
void LoadValue(Vec3& value, const Node& node, Object*) { value = node.ToVec3(value); }
void LoadValue(Vec4& value, const Node& node, Object*) { value = node.ToVec4(value); }
void LoadValue(Quat& value, const Node& node, Object*) { value = Euler(node.ToVec3()); }
void LoadValue(Color& value, const Node& node, Object*) { value = node.ToColor(value); }
void LoadValue(Node& value, const Node& node, Object*) { value = node; }
void LoadValue(Ref<Object>& value, const Node& node, Object* scope) {
  // An empty node clears the link, but a path that leads nowhere fails instead of giving null.
  value = node ? &ResolveObject(node, scope) : nullptr;
}

}  // namespace detail
}  // namespace lumora
