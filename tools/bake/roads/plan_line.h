// One line of a road's plan, such as "door 40,-2 w=3.5": a verb, then words, points and options.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/node.h"

namespace lumora::bake {

// Every reader fails with the line's place in its file.
class PlanLine {
 public:
  explicit PlanLine(const Node& source);

  const std::string& verb() const { return verb_; }
  // The next word that has not been read yet.
  std::string Word();
  // The points that follow, each written "z", "z,x" or "z,x,y". There is at least one.
  std::vector<Vec3> Points();
  // Takes a bare word from anywhere in the line.
  bool Flag(std::string_view name);
  // Takes "name=1" or "name=1,2".
  std::optional<float> Option(std::string_view name);
  std::optional<Vec2> Pair(std::string_view name);
  // Takes "9x40".
  Vec2 Size();
  // Fails on whatever has not been read: the guard against misspellings.
  void Finish() const;

  const Node& source() const { return source_; }
  [[noreturn]] void Fail(std::string_view message) const { source_.Fail(message); }

 private:
  std::vector<float> Numbers(std::string_view text, char separator) const;
  std::vector<float> TakeOption(std::string_view name, size_t count);

  const Node& source_;
  std::string verb_;
  std::vector<std::string> words_;
};

}  // namespace lumora::bake
