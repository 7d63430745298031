// What a stage of rebuilding the current realm costs: showing the price, and paying it.
#pragma once

#include <functional>

#include "engine/base/ref.h"

namespace lumora {

class Image;
class Object;
class Text;

// The rows of a realm's cost sheet.
inline constexpr int kCleanCostRow = 0, kLightUpCostRow = 9;
inline constexpr int CostRowOfStep(int step) { return step + 1; }

class CostLabel {
 public:
  CostLabel() = default;
  // Takes the children "Image" and "TextNum".
  explicit CostLabel(const Object& holder);

  void Show(int row) const;

 private:
  Ref<Image> icon_;
  Ref<Text> amount_;
};

// A shortage opens a dialog instead.
void PayRealmCost(int row, const std::function<void()>& onPaid);

}  // namespace lumora
