// The list of settable fields that a component, an asset or a record gives in its Describe:
//
//   void Describe(Fields& f) { f("_speed", _speed)("_target", _target); }
//
// A field is a bool, a number, a string, an enumeration, a vector, a Quat (written as Euler
// angles), a Color, a raw Node, a Ref to an object or a component, an Asset, a record with a
// Describe or a `void Read(const Node&)`, or a std::vector, std::array or std::optional of those.
// The class behind a Ref or an Asset must be complete where Describe is defined.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/node.h"
#include "engine/resources/asset.h"
#include "engine/scene/object.h"

namespace lumora {

// Gives the copy of an object or component that was cloned along, or else the thing itself.
class Twins {
 public:
  virtual Tracked* Of(Tracked* original) = 0;
};

struct FieldType {
  // Paths to objects are looked up from `scope`, which is null in an asset.
  void (*load)(void* value, const Node& node, Object* scope);
  void (*assign)(void* value, const void* from);
  void (*relink)(void* value, Twins& twins);
  const std::type_info& type;
};

struct Field {
  // Null unless the field is a T.
  template <class T>
  T* As() const {
    return type->type == typeid(T) ? static_cast<T*>(value) : nullptr;
  }

  std::string_view name;
  void* value;
  const FieldType* type;
};

class Fields {
 public:
  template <class T>
  static Fields Of(T& described) {
    Fields fields;
    described.Describe(fields);
    return fields;
  }

  template <class T>
  Fields& operator()(const char* name, T& value);

  const Field* Find(std::string_view name) const;
  // Sets the fields that `node` names; an unknown name is a ContentError.
  void Load(const Node& node, Object* scope) const;
  void CopyFrom(const Fields& original) const;
  void Relink(Twins& twins) const;

 private:
  Fields& Add(const char* name, void* value, const FieldType& type);

  std::vector<Field> fields_;
};

namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIs<Template<Args...>, Template> = true;
template <class T>
inline constexpr bool kIsArray = false;
template <class T, size_t N>
inline constexpr bool kIsArray<std::array<T, N>> = true;
template <class T>
concept Described = requires(T value, Fields fields) {
  value.Describe(fields);
};
template <class T>
concept Readable = requires(T value, Node node) {
  value.Read(node);
};

// "@Path" or "@Path:Child" is a template; any other path is tried from `scope`, then from each of
// its ancestors.
Object& ResolveObject(const Node& path, Object* scope);
int LoadEnum(const Node& node, const EnumNames& names);
void RequireList(const Node& node, size_t most = SIZE_MAX);
[[noreturn]] void FailNoComponent(const Node& path, const std::type_info& type);
[[noreturn]] void FailAt(const Node& node, const std::exception& fault);

void LoadValue(bool& value, const Node& node, Object*);
void LoadValue(int& value, const Node& node, Object*);
void LoadValue(float& value, const Node& node, Object*);
void LoadValue(double& value, const Node& node, Object*);
void LoadValue(std::string& value, const Node& node, Object*);
void LoadValue(Vec2& value, const Node& node, Object*);
void LoadValue(Vec3& value, const Node& node, Object*);
void LoadValue(Vec4& value, const Node& node, Object*);
void LoadValue(Quat& value, const Node& node, Object*);
void LoadValue(Color& value, const Node& node, Object*);
void LoadValue(Node& value, const Node& node, Object*);
void LoadValue(Ref<Object>& value, const Node& node, Object* scope);

template <class T>
void LoadValue(T& value, const Node& node, Object* scope) {
  if constexpr (std::is_enum_v<T>) {
    value = static_cast<T>(LoadEnum(node, NamesOf<T>()));
  } else if constexpr (std::is_integral_v<T>) {
    value = static_cast<T>(node.Number());
  } else if constexpr (kIs<T, Ref>) {
    using Target = std::remove_pointer_t<decltype(value.get())>;
    value = node ? ResolveObject(node, scope).template Get<Target>() : T();
    if (node && !value) FailNoComponent(node, typeid(Target));
  } else if constexpr (kIs<T, std::shared_ptr>) {
    using Target = typename T::element_type;
    if constexpr (Described<Target> || Readable<Target>) {
      if (node && !node.IsScalar()) {  // Written in place rather than named.
        value = std::make_shared<Target>();
        return ReadAsset(*value, node);
      }
    }
    try {
      value = node ? lumora::RequireAsset<Target>(node.Text()) : nullptr;
    } catch (const Fault& fault) {
      FailAt(node, fault);
    }
  } else if constexpr (kIs<T, std::optional>) {
    node ? LoadValue(value.emplace(), node, scope) : value.reset();
  } else if constexpr (kIs<T, std::vector>) {
    RequireList(node);
    // A fresh list holds no more room than it needs, whatever its default was.
    T list;
    list.reserve(node.size());
    for (const Node& item : node) LoadValue(list.emplace_back(), item, scope);
    value = std::move(list);
  } else if constexpr (kIsArray<T>) {
    RequireList(node, value.size());
    for (size_t i = 0; i < node.size(); ++i) LoadValue(value[i], node[int(i)], scope);
  } else if constexpr (Readable<T>) {
    value.Read(node);
  } else {
    static_assert(Described<T>, "this type cannot be a field");
    Fields::Of(value).Load(node, scope);
  }
}

template <class T>
void RelinkValue([[maybe_unused]] T& value, [[maybe_unused]] Twins& twins) {
  if constexpr (kIs<T, Ref>) {
    if (value) value = static_cast<decltype(value.get())>(twins.Of(value.get()));
  } else if constexpr (kIs<T, std::optional>) {
    if (value) RelinkValue(*value, twins);
  } else if constexpr (kIs<T, std::vector> || kIsArray<T>) {
    if constexpr (std::is_class_v<typename T::value_type>) {
      for (auto& item : value) RelinkValue(item, twins);
    }
  } else if constexpr (Described<T>) {
    Fields::Of(value).Relink(twins);
  }
}

template <class T>
inline constexpr FieldType kFieldType{
    [](void* value, const Node& node, Object* scope) { LoadValue(*(T*)value, node, scope); },
    [](void* value, const void* from) { *(T*)value = T(*(const T*)from); },
    [](void* value, Twins& twins) { RelinkValue(*(T*)value, twins); }, typeid(T)};

}  // namespace detail

template <class T>
Fields& Fields::operator()(const char* name, T& value) {
  return Add(name, &value, detail::kFieldType<T>);
}

// Reads one value of any field type; for classes that parse their own content.
template <class T>
void ReadValue(T& value, const Node& node, Object* scope = nullptr) {
  detail::LoadValue(value, node, scope);
}

template <class T>
void ReadAsset(T& asset, const Node& node) {
  ReadValue(asset, node);
  if constexpr (requires { asset.OnLoaded(); }) asset.OnLoaded();
}

}  // namespace lumora
