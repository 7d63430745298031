// Making objects, from content and from one another.
#include "engine/scene/template.h"

#include <map>

#include "engine/resources/resources.h"
#include "engine/scene/fields.h"

namespace lumora {

// Works in passes: the whole tree first, so that a field may point anywhere in it; then the fields;
// and only then does any component hear of it.
class ObjectBuilder : Twins {
 public:
  Object& Build(const Node& node, Object& parent) {
    if (!node.IsMap()) node.Fail("expected an object");
    const Node& base = node["template"];
    // A template's copy comes first and the node's own members are applied over it. Without a
    // template the object starts with its parent's layer, which a "layer" member may still change.
    Object& object = base ? CopyTemplate(base, parent) : *new Object("", &parent);
    if (!base) object.layer_ = parent.layer_;
    Apply(node, object);
    return object;
  }

  Object& Copy(Object& original, Object& parent) {
    // The pairs belong to one copy, while made_ and unloaded_ go on growing until LoadFields.
    // Sorting serves the search in Of. Fields are copied only when the whole tree has its twins,
    // so that a reference into the original can be turned to its counterpart in the copy.
    pairs_.clear();
    Object& copy = CopyTree(original, parent);
    std::ranges::sort(pairs_);
    for (const auto& [from, to] : std::exchange(copied_, {})) {
      const Fields fields = Fields::Of(*to);
      fields.CopyFrom(Fields::Of(*from));
      fields.Relink(*this);
    }
    return copy;
  }

  void LoadFields() {
    // The list points at nodes, so the content must outlive this call. Neither list is emptied, so
    // call it once for a builder, after the last Build or Copy.
    for (auto& [component, node] : unloaded_) {
      Fields fields = Fields::Of(*component);
      if (!fields.Find("enabled")) fields("enabled", component->enabled_);
      fields.Load(*node, component->object_);
    }
    // A separate loop, so that the fields of all the components are in place before the first
    // OnLoaded. This list also holds the copied components, which may have no node.
    for (Component* component : made_) component->OnLoaded();
  }

  // `everyChild` is for new objects below a parent whose own activity does not change: under the
  // active scene root the walk would otherwise stop at once. A fresh clone is itself still
  // inactive and needs no such push.
  static void Wake(Object& object, bool everyChild) {
    std::vector<Ref<Component>> affected;
    object.SpreadActivity(affected, everyChild);
    Object::Notify(affected);
  }

 private:
  void Apply(const Node& node, Object& object) {
    for (const Node& member : node) {
      const std::string& key = member.key();
      // A capital first letter marks a component, any other key a property of the object. The cast
      // is needed because isupper is undefined for negative values.
      if (std::isupper(static_cast<unsigned char>(key[0])))
        AddComponent(member, object);
      else if (key == "name")
        object.name = member.Text();
      else if (key == "tag")
        object.tag = member.Text("");
      else if (key == "active")
        object.activeSelf_ = member.Bool();
      else if (key == "position")
        object.SetLocalPosition(member.ToVec3());
      else if (key == "rotation")
        object.SetLocalRotation(Euler(member.ToVec3()));
      else if (key == "scale")
        object.SetLocalScale(member.ToVec3(Vec3{1}));
      else if (key == "layer")
        object.SetLayer(LayerByName(member.Text()), true);
      else if (key != "children" && key != "template" && key != "override") {
        member.Fail(fmt::format("an object has no '{}'", key));
      }
    }
    detail::RequireList(node["children"]);
    // Built after the loop over the members, wherever "children" stands in the node, so a child
    // without a template starts with the layer set there.
    for (const Node& child : node["children"]) Build(child, object);
    // Last of all, so that a path can reach the children just built as well as those from the
    // template.
    for (const Node& change : node["override"]) {
      const Ref<Object> target = object.Find(change.key());
      if (!target) change.Fail(fmt::format("no object at '{}'", change.key()));
      Apply(change, *target);
    }
  }

  // "Class" sets the object's component of that class, adding one if need be; "Class#2" adds one.
  void AddComponent(const Node& node, Object& object) {
    const std::string_view name = std::string_view(node.key()).substr(0, node.key().find('#'));
    const ComponentType* type = ComponentType::Find(name);
    if (!type) node.Fail(fmt::format("unknown component '{}'", name));
    for (const auto& existing : object.components_) {
      // For the key "Light#2" the name is "Light", which differs from the key, so nothing matches
      // and a new component is added. The class must be the same; a derived one does not count.
      if (name == node.key() && ComponentType::Find(typeid(*existing)) == type) {
        return unloaded_.push_back({existing.get(), &node});
      }
    }
    made_.push_back(&object.AttachQuietly(type->create()));
    unloaded_.push_back({made_.back(), &node});
  }

  Object& CopyTemplate(const Node& path, Object& parent) {
    try {
      return Copy(*RequireTemplate(path.Text()), parent);
    } catch (const Fault& fault) {
      detail::FailAt(path, fault);
    }
  }

  Object& CopyTree(Object& original, Object& parent) {
    // When an object is cloned directly under itself, the constructor adds the copy to the list
    // walked below. Going by the live size would then copy the copy, and so on without end.
    const size_t childCount = original.children_.size();  // The copy may become one more.
    Object& copy = *new Object(original.name, &parent);
    copy.tag = original.tag;
    copy.layer_ = original.layer_;
    copy.activeSelf_ = original.activeSelf_;
    // Written straight to the fields, as a new object is stale already and has no matrix to give
    // up.
    copy.localPosition_ = original.localPosition_;
    copy.localRotation_ = original.localRotation_;
    copy.localScale_ = original.localScale_;
    pairs_.push_back({&original, &copy});
    for (const auto& component : original.components_) {
      const ComponentType* type = ComponentType::Find(typeid(*component));
      if (!type) continue;  // Made in code for this one object.
      Component& twin = copy.AttachQuietly(type->create());
      twin.enabled_ = component->enabled_;
      pairs_.push_back({component.get(), &twin});
      copied_.push_back({component.get(), &twin});
      made_.push_back(&twin);
    }
    for (size_t i = 0; i < childCount; ++i) CopyTree(*original.children_[i], copy);
    return copy;
  }

  // Needs pairs_ sorted. Whatever lies outside the copied tree comes back as it is, so the copy
  // shares it with the original.
  Tracked* Of(Tracked* original) override {
    const auto found = std::ranges::lower_bound(pairs_, original, {}, &Pair::first);
    return found != pairs_.end() && found->first == original ? found->second : original;
  }

  using Pair = std::pair<Tracked*, Tracked*>;
  std::vector<Pair> pairs_;
  std::vector<std::pair<Component*, Component*>> copied_;
  std::vector<std::pair<Component*, const Node*>> unloaded_;
  std::vector<Component*> made_;
};

namespace {

constexpr std::string_view kTemplateKind = "Template";

std::map<std::string, Ref<Object>, std::less<>>& Templates() {
  static std::map<std::string, Ref<Object>, std::less<>> templates;
  return templates;
}

Object& Clone(Ref<Object> original, Ref<Object> parent) {
  ObjectBuilder builder;
  Object& clone = builder.Copy(*original, parent ? *parent : SceneRoot());
  clone.name += "(Clone)";
  builder.LoadFields();
  return clone;
}

}  // namespace

bool TemplateExists(std::string_view path) { return ResourceExists(path, kTemplateKind); }

Ref<Object> RequireTemplate(std::string_view path) {
  auto& templates = Templates();
  // An entry can be empty, as after a failed load, and the template is then read anew.
  if (const auto known = templates.find(path); known != templates.end() && known->second) {
    return known->second;
  }
  const Node node = ReadResourceNode(path, kTemplateKind);
  ObjectBuilder builder;
  Object& root = builder.Build(node, TemplateRoot());
  // "props/Crate" gives "Crate". Without a slash rfind returns npos, and adding 1 wraps to 0, so
  // the whole path is the name.
  if (!node.Has("name")) root.name = path.substr(path.rfind('/') + 1);
  // Known before its fields are read, since templates may point at each other.
  Ref<Object>& entry = templates[std::string(path)] = &root;
  try {
    builder.LoadFields();
  } catch (...) {
    // Emptied so that the next request does not get a template with half its fields. The reference
    // is still good if other templates were added meanwhile, since a std::map does not move its
    // entries.
    entry = nullptr;
    throw;
  }
  return &root;
}

void ForgetTemplate(std::string_view path) {
  const auto known = Templates().find(path);
  if (known == Templates().end()) return;
  // The object goes at the end of the frame but its entry at once, so a request in between already
  // builds a new one.
  Destroy(known->second);
  Templates().erase(known);
}

Ref<Object> LoadTemplate(std::string_view path) {
  Ref<Object> root;
  Guarded([&] { root = RequireTemplate(path); });
  return root;
}

void BuildObjects(const Node& list, Object& parent) {
  // One builder for the whole list, so that fields are loaded when all its objects exist and may
  // point at one another.
  ObjectBuilder builder;
  for (const Node& node : list) builder.Build(node, parent);
  builder.LoadFields();
  ObjectBuilder::Wake(parent, true);
}

Ref<Object> Instantiate(Ref<Object> original, Ref<Object> parent) {
  Object& clone = Clone(original, parent);
  ObjectBuilder::Wake(clone, false);
  return &clone;
}

Ref<Object> Instantiate(Ref<Object> original, Vec3 position, Quat rotation, Ref<Object> parent) {
  Object& clone = Clone(original, parent);
  // Placed before Wake, so that components wake in their final place; OnLoaded has already run by
  // then, inside Clone.
  clone.SetPosition(position);
  clone.SetRotation(rotation);
  ObjectBuilder::Wake(clone, false);
  return &clone;
}

}  // namespace lumora
