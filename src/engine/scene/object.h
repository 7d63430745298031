// A thing in the scene: a name, a place in the hierarchy and in space, and its components.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace lumora {

class Behaviour;

// The number of a layer, from 0 ("Default") to 31; a new name takes the next free one.
int LayerByName(std::string_view name);
inline uint32_t LayerBit(std::string_view name) { return 1u << LayerByName(name); }

class Object final : public Tracked {
 public:
  static Ref<Object> Create(std::string name, Ref<Object> parent = {});

  std::string name;
  std::string tag;
  int layer() const { return layer_; }
  void SetLayer(int layer, bool withChildren = false);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  // Part of a template: never active, there to be cloned.
  bool IsTemplate() const;

  // Hierarchy. An object at the top of the scene has no parent.
  Ref<Object> parent() const;
  void SetParent(Ref<Object> parent, bool keepWorldPlace = true);
  // Valid until a child is added, moved or removed (destruction waits for the frame's end).
  std::span<Object* const> children() const { return children_; }
  int childCount() const { return int(children_.size()); }
  Ref<Object> child(int index) const;
  int siblingIndex() const;
  void SetSiblingIndex(int index);  // Clamped.
  void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }
  bool IsWithin(const Object* ancestor) const;  // An object is within itself.
  std::string Path() const;
  // These find inactive objects too. `At` makes a missing one a Fault that names the path.
  Ref<Object> Find(std::string_view path) const;
  Ref<Object> FindDeep(std::string_view name) const;
  Ref<Object> At(std::string_view path) const;

  // Place, relative to the parent.
  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localEulerAngles() const { return EulerAngles(localRotation_); }
  Vec3 localScale() const { return localScale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
  void SetLocalScale(Vec3 scale);

  // Place in the world.
  const Mat4& worldMatrix() const {
    if (stale_) UpdateWorld();
    return world_;
  }
  Vec3 position() const { return worldMatrix()[3]; }
  Quat rotation() const;
  Vec3 eulerAngles() const { return EulerAngles(rotation()); }
  Vec3 worldScale() const;
  Vec3 forward() const { return rotation() * kForward; }
  Vec3 up() const { return rotation() * kUp; }
  Vec3 right() const { return rotation() * kRight; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
  void LookAt(Vec3 point, Vec3 worldUp = kUp);
  void Rotate(Vec3 degrees);  // About its own axes.
  void RotateAround(Vec3 point, Vec3 axis, float degrees);
  Vec3 TransformPoint(Vec3 local) const { return worldMatrix() * Vec4(local, 1); }
  // An axis scaled to nothing gives 0.
  Vec3 InverseTransformPoint(Vec3 world) const;

  // Components.
  std::span<const std::unique_ptr<Component>> components() const { return components_; }
  template <class T>
  Ref<T> Add() {
    T* component = new T;
    Attach(std::unique_ptr<Component>(component));
    return component;
  }
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return {};
  }
  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> existing = Get<T>();
    return existing ? existing : Add<T>();
  }
  // The component of the object at `path` ("" for this one); a Fault when either is missing.
  template <class T>
  Ref<T> At(std::string_view path) const {
    const Ref<T> component = At(path)->Get<T>();
    if (!component) FailMissing(path, typeid(T));
    return component;
  }
  // These three look at this object first. Unless asked, they pass over hidden children.
  template <class T>
  Ref<T> GetInParent() const {
    for (const Object* at = this; at; at = at->parent_) {
      if (const Ref<T> match = at->Get<T>()) return match;
    }
    return {};
  }
  template <class T>
  Ref<T> GetInChildren(bool includeInactive = false) const {
    Ref<T> match = Get<T>();
    for (size_t i = 0; !match && i < children_.size(); ++i) {
      if (includeInactive || children_[i]->activeSelf_) {
        match = children_[i]->GetInChildren<T>(includeInactive);
      }
    }
    return match;
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) const {
    std::vector<Ref<T>> found;
    Collect(found, includeInactive);
    return found;
  }

 private:
  friend class Component;
  friend class ObjectBuilder;
  friend class Reaper;
  friend Object& SceneRoot();
  friend Object& TemplateRoot();

  Object(std::string name, Object* parent);
  ~Object() override;

  template <class T>
  void Collect(std::vector<Ref<T>>& found, bool includeInactive) const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    for (const Object* child : children_) {
      if (includeInactive || child->activeSelf_) child->Collect(found, includeInactive);
    }
  }
  [[noreturn]] void FailMissing(std::string_view path, const std::type_info& type) const;
  void Attach(std::unique_ptr<Component> component);
  Component& AttachQuietly(std::unique_ptr<Component> component);
  void Detach();
  void Settle();
  void SpreadActivity(std::vector<Ref<Component>>& affected, bool everywhere);
  static void Notify(const std::vector<Ref<Component>>& affected);
  void MarkStale();
  void UpdateWorld() const;

  Object* parent_;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 localPosition_{0};
  Quat localRotation_;
  Vec3 localScale_{1};
  mutable Mat4 world_{1};
  int layer_ = 0;
  mutable bool stale_ = true;
  bool watched_ = false;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
};

// The hidden objects above everything in the scene and above every template.
Object& SceneRoot();
Object& TemplateRoot();

// The object at a path from the top of the scene, such as "UI/Camera"; active or not.
inline Ref<Object> FindObject(std::string_view path) { return SceneRoot().Find(path); }

// A copy of an object or a template with all below it, named "...(Clone)". It keeps the original's
// local place unless it is given one in the world.
Ref<Object> Instantiate(Ref<Object> original, Ref<Object> parent = {});
Ref<Object> Instantiate(Ref<Object> original, Vec3 position, Quat rotation,
                        Ref<Object> parent = {});
// The same by way of a component; the answer is the copy's component of that class.
template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> original, Ref<Object> parent = {}) {
  return Instantiate(original->object(), parent)->template Get<T>();
}
template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> original, Vec3 position, Quat rotation, Ref<Object> parent = {}) {
  return Instantiate(original->object(), position, rotation, parent)->template Get<T>();
}

// At the end of the frame. Null, and asking twice, are harmless.
void Destroy(Object* object);
void Destroy(Component* component);
void DestroyAfter(Object* object, float seconds);
// Carries out the destruction asked for so far; the frame loop calls it last.
void FlushDestroyed();

}  // namespace lumora
