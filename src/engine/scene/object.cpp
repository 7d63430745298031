/*
 * Keeps the object tree consistent: who is whose child, who is active in the hierarchy, and which
 * components must hear of a change. Two hidden roots stand on top, and only the scene's is active,
 * so everything below the template root stays inactive. Create, SetActive and SetParent all end in
 * Settle, which spreads the new activity through the subtree before it calls any component. A
 * parent deletes its children through plain pointers, so a child that is deleted on its own must
 * be detached first.
 */
#include "engine/scene/object.h"

#include "engine/base/log.h"

namespace lumora {
namespace {

constexpr int kLayerCount = 32;

}  // namespace

// The table lives as long as the program, so a number once given stays. After "Default" the first
// new name gets 1, the next 2; the assert stops at 32 names because LayerBit shifts a 32-bit one
// by the result.
int LayerByName(std::string_view name) {
  static std::vector<std::string> names{"Default"};
  const auto known = std::ranges::find(names, name);
  if (known != names.end()) return int(known - names.begin());
  LUMORA_ASSERT(names.size() < kLayerCount);
  names.emplace_back(name);
  return int(names.size()) - 1;
}

// The roots are never deleted: at exit, components would outlive the services they refer to.
Object& SceneRoot() {
  static Object* const root = [] {
    auto* object = new Object("", nullptr);
    // Set by hand, since SpreadActivity takes the activity of an object without a parent as it
    // stands.
    object->activeInHierarchy_ = true;
    return object;
  }();
  return *root;
}

Object& TemplateRoot() {
  static Object* const root = new Object("", nullptr);
  return *root;
}

// The new object is linked as the last child but counts as inactive until Settle or
// ObjectBuilder::Wake reaches it.
Object::Object(std::string name, Object* parent) : name(std::move(name)), parent_(parent) {
  if (parent) parent->children_.push_back(this);
}

Object::~Object() {
  for (Object* child : children_) delete child;
  components_.clear();
}

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
  auto* object = new Object(std::move(name), parent ? parent.get() : &SceneRoot());
  object->Settle();
  return object;
}

void Object::SetLayer(int layer, bool withChildren) {
  if (std::exchange(layer_, layer) != layer) {
    for (const auto& component : components_) component->OnLayerChanged();
  }
  if (!withChildren) return;
  for (Object* child : children_) child->SetLayer(layer, true);
}

void Object::SetActive(bool active) {
  // Below a hidden parent this only records the wish: Settle finds activeInHierarchy_ unchanged
  // and stops, and the object appears once the parent is shown.
  if (std::exchange(activeSelf_, active) == active) return;
  Settle();
}

// Brings this subtree's activity, and so its components, in line with its parent's.
void Object::Settle() {
  std::vector<Ref<Component>> affected;
  SpreadActivity(affected, false);
  Notify(affected);
}

// Only collects the components, so no component code runs during the walk. Where an object's
// activity stays the same, nothing below it can change and the walk stops; `everywhere` lifts that
// stop for the first object alone. Showing A, with B switched on and C switched off below it,
// flips A and B and skips all of C.
void Object::SpreadActivity(std::vector<Ref<Component>>& affected, bool everywhere) {
  const bool due = parent_ ? activeSelf_ && parent_->activeInHierarchy_ : activeInHierarchy_;
  if (std::exchange(activeInHierarchy_, due) != due) {
    for (const auto& component : components_) affected.push_back(component.get());
  } else if (!everywhere) {
    return;
  }
  for (Object* child : children_) child->SpreadActivity(affected, false);
}

// Any of these calls may show or hide objects again, so each looks at the state as it is by then.
void Object::Notify(const std::vector<Ref<Component>>& affected) {
  for (const auto& component : affected) {
    if (!component) continue;
    if (!component->object_->activeInHierarchy_) component->OnObjectDeactivated();
    component->WakeIfDue();
  }
  // A second pass, so that the whole list has been told of hiding or woken before the first
  // UpdateRunning.
  for (const auto& component : affected) {
    if (component) component->UpdateRunning();
  }
}

bool Object::IsTemplate() const { return IsWithin(&TemplateRoot()); }

Ref<Object> Object::parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }

// Leaves parent_ pointing at the old parent, so the caller must link the object again or delete
// it.
void Object::Detach() { std::erase(parent_->children_, this); }

void Object::SetParent(Ref<Object> parent, bool keepWorldPlace) {
  Object* target = parent ? parent.get() : &SceneRoot();
  if (target == parent_) return;
  // A target inside this subtree would close a loop, and walks up the parents would never end.
  LUMORA_ASSERT(!target->IsWithin(this));
  if (keepWorldPlace) {
    const Vec3 scale = worldScale(), parentScale = target->worldScale();
    localPosition_ = target->InverseTransformPoint(position());
    localRotation_ = glm::inverse(target->rotation()) * rotation();
    for (int axis = 0; axis < 3; ++axis) {
      // A world scale of 6 under a parent scaled by 2 gives 3. Where the new parent is flattened,
      // the old local scale stays.
      if (parentScale[axis] != 0) localScale_[axis] = scale[axis] / parentScale[axis];
    }
  }
  Detach();
  parent_ = target;
  target->children_.push_back(this);
  // Comes after the relinking, so that a component asking for the matrix in OnTransformChanged
  // gets it through the new parent.
  MarkStale();
  for (const auto& component : components_) component->OnParentChanged(keepWorldPlace);
  Settle();
}

Ref<Object> Object::child(int index) const {
  if (index < 0 || index >= childCount()) {
    throw Fault(fmt::format("'{}' has no child {}", Path(), index));
  }
  return children_[index];
}

int Object::siblingIndex() const {
  return int(std::ranges::find(parent_->children_, this) - parent_->children_.begin());
}

void Object::SetSiblingIndex(int index) {
  // The index counts without this object: in [A, B, C], moving A to 1 gives [B, A, C].
  Detach();
  auto& siblings = parent_->children_;
  siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
}

bool Object::IsWithin(const Object* ancestor) const {
  for (const Object* at = this; at; at = at->parent_) {
    if (at == ancestor) return true;
  }
  return false;
}

std::string Object::Path() const { return parent() ? parent_->Path() + "/" + name : name; }

Ref<Object> Object::Find(std::string_view path) const {
  if (path.empty()) return const_cast<Object*>(this);
  const std::string_view head = path.substr(0, path.find('/'));
  // For "UI/Camera" this is "Camera". For "Camera" alone, min gives 6 instead of 7, as substr
  // throws when it starts past the end.
  const std::string_view rest = path.substr(std::min(path.size(), head.size() + 1));
  if (head == ".") return Find(rest);
  // Goes through parent_ and not parent(), so "../B" also works between two objects at the top.
  if (head == "..") return parent_ ? parent_->Find(rest) : nullptr;
  for (const Object* child : children_) {
    // Siblings may share a name, so the search goes on when the first match lacks the rest of the
    // path.
    if (child->name != head) continue;
    if (const Ref<Object> found = child->Find(rest)) return found;
  }
  return {};
}

Ref<Object> Object::FindDeep(std::string_view wanted) const {
  for (Object* child : children_) {
    if (child->name == wanted) return child;
    if (const Ref<Object> found = child->FindDeep(wanted)) return found;
  }
  return {};
}

Ref<Object> Object::At(std::string_view path) const {
  const Ref<Object> found = Find(path);
  if (!found) throw Fault(fmt::format("'{}' has no child '{}'", Path(), path));
  return found;
}

void Object::FailMissing(std::string_view path, const std::type_info& type) const {
  const ComponentType* known = ComponentType::Find(type);
  throw Fault(fmt::format("'{}' has no {}", At(path)->Path(), known ? known->name : type.name()));
}

Component& Object::AttachQuietly(std::unique_ptr<Component> component) {
  component->object_ = this;
  return *components_.emplace_back(std::move(component));
}

void Object::Attach(std::unique_ptr<Component> component) {
  Component& attached = AttachQuietly(std::move(component));
  // The reference holds even if OnLoaded adds components, since the list stores pointers to them.
  attached.OnLoaded();
  attached.WakeIfDue();
  attached.UpdateRunning();
}

}  // namespace lumora
