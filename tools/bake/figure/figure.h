// A jointed figure in one of its skins: pieces of model hung on named joints (docs/content.md).
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/base/node.h"

namespace lumora {

class Figure {
 public:
  // Stores the model of a joint (unnamed for the root), and answers the path to load it by.
  using KeepModel = std::function<std::string(const std::string& joint, Node parts)>;

  // Skins count from 1. Throws a ContentError at any mistake.
  Figure(const Node& description, int skin);

  // The figure as a template's tree of objects.
  Node ToObject(const KeepModel& keep) const;
  // A copy in which the names of the skin's colours have become colours.
  Node Coloured(Node node) const;

 private:
  struct Joint {
    std::string name;
    const Joint* parent = nullptr;
    Node object = Node::Map();
    Node parts = Node::List();
  };
  // A name that ends in "_" stands for a pair: the right one as written, the left its mirror image.
  enum class Side { Right, Left };

  void Add(const Node& piece);
  void AddJoint(const Node& piece, Side side);
  void AddPart(const Node& piece, Side side);
  Joint& Holder(const Node& piece, Side side);
  Joint* Find(const std::string& name);
  void Colour(Node& node, bool isColor) const;
  Node ToObject(const Joint& joint, const KeepModel& keep) const;

  int skin_;
  Node colors_;
  std::deque<Joint> joints_;  // The first is the root.
};

}  // namespace lumora
