// The console's page of debug options, by category.
#pragma once

#include "services/debug/debug_options.h"

namespace lumora {

// The ShowOption overloads must cover every alternative of DebugOption's control, or the
// std::visit over them will not compile.
class OptionsPage {
 public:
  void Show();

 private:
  void ShowCategory(const DebugCategory& category);
  // The one overload that is not static, since it records the result in outcome_.
  void ShowOption(const std::string& label, const DebugOption::Action& action);
  static void ShowOption(const std::string& label, const DebugOption::Whole& whole);
  static void ShowOption(const std::string& label, const DebugOption::Number& number);
  static void ShowOption(const std::string& label, const DebugOption::World& world);
  static void ShowOption(const std::string& label, const DebugOption::Fact& fact);

  // Fetched once, when the page is made; later changes to the set of categories do not show.
  const std::vector<DebugCategory> categories_ = DebugOptions::Instance().Categories();
  std::string search_;
  std::string outcome_;  // Of the latest action.
};

}  // namespace lumora
