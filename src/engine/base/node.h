// A tree of content as it was written: scalars, lists and ordered maps that remember their line.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/math.h"

namespace lumora {

// A mistake in content; its message begins with the file and line.
class ContentError : public Fault {
 public:
  using Fault::Fault;
};

// The readers throw a ContentError when the node is not what was asked for. Those that take a
// fallback return it for a null node, which is what a missing key gives.
class Node {
 public:
  enum class Kind : uint8_t { Null, Scalar, List, Map };

  Node() = default;
  Node(std::string text) : kind_(Kind::Scalar), text_(std::move(text)) {}
  Node(const char* text) : Node(std::string(text)) {}
  Node(double number);
  Node(int number) : Node(double(number)) {}
  Node(bool flag) : Node(flag ? "true" : "false") {}
  Node(Vec3 vector) : Node(List({vector.x, vector.y, vector.z})) {}
  static Node List(std::vector<Node> items = {});
  static Node Map(std::initializer_list<std::pair<std::string, Node>> members = {});

  Kind kind() const { return kind_; }
  bool IsScalar() const { return kind_ == Kind::Scalar; }
  bool IsList() const { return kind_ == Kind::List; }
  bool IsMap() const { return kind_ == Kind::Map; }
  explicit operator bool() const { return kind_ != Kind::Null; }

  // A list's items or a map's members, which carry their key. Null has none.
  std::span<const Node> items() const { return items_; }
  std::span<Node> items() { return items_; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  size_t size() const { return items_.size(); }
  const std::string& key() const { return key_; }
  const Node& operator[](std::string_view key) const;
  const Node& operator[](int index) const;
  const Node& Require(std::string_view key) const;
  bool Has(std::string_view key) const;
  // Fails on a member whose key is not listed: the guard against misspellings.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  const std::string& Text() const;
  std::string Text(std::string_view fallback) const;
  bool IsNumber() const;
  double Number() const;
  float Float() const { return float(Number()); }
  float Float(float fallback) const { return *this ? Float() : fallback; }
  int Int() const;
  int Int(int fallback) const { return *this ? Int() : fallback; }
  bool Bool() const;
  bool Bool(bool fallback) const { return *this ? Bool() : fallback; }
  // A list of numbers, or one number for every axis.
  Vec2 ToVec2(Vec2 fallback = Vec2{0}) const;
  Vec3 ToVec3(Vec3 fallback = Vec3{0}) const;
  Vec4 ToVec4(Vec4 fallback = Vec4{0}) const;
  // "#rrggbb", "#rrggbbaa", or a list of three or four numbers.
  Color ToColor(Color fallback = kWhite) const;

  // Building. Null becomes a list or a map as needed; a new item without a place takes this one's.
  Node& Add(Node item);
  Node& Set(std::string_view key, Node value);
  Node* Find(std::string_view key);
  void Remove(std::string_view key);
  // Gives this node, and those below it that have none, the place of `origin`.
  Node& PlaceAt(const Node& origin);
  void SetPlace(std::string_view file, int line);

  std::string Place() const;  // "file:line"
  [[noreturn]] void Fail(std::string_view message) const;

  // The baked form. Without places, it changes only when the content does.
  std::string Serialize(bool withPlaces = true) const;
  static Node Deserialize(std::string_view bytes);

 private:
  friend class NodeCodec;
  void ReadNumbers(float* numbers, size_t count) const;

  Kind kind_ = Kind::Null;
  int line_ = 0;
  const std::string* file_ = nullptr;
  std::string key_;
  std::string text_;
  std::vector<Node> items_;
};

}  // namespace lumora
