/*
 * Shows the debug options as widgets, category by category, and applies what is changed in them.
 * Show goes through the categories, ShowCategory drops what the search does not match, and
 * std::visit picks the ShowOption overload for the kind of control. Values are read again on each
 * drawing, so they follow the game. A Fault on reading greys out one line, while the result of an
 * action stays in outcome_ below the list.
 */
#include "services/debug/console/options_page.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "core/engine_ext.h"

namespace lumora {
namespace {

constexpr float kFieldWidth = 7;  // In heights of the font.
constexpr float kDragShare = 0.005f, kSlowestDrag = 0.001f;

bool IsAction(const DebugOption& option) {
  return std::holds_alternative<DebugOption::Action>(option.control);
}

// Keeps a button on the line of the one before, while there is room.
void Flow(const std::string& label) {
  const ImGuiStyle& style = ImGui::GetStyle();
  const float width = ImGui::CalcTextSize(label.c_str()).x + 2 * style.FramePadding.x;
  // The room left is measured from the cursor, so the cursor first moves behind the previous
  // button; NewLine takes that back if the label and its padding do not fit.
  ImGui::SameLine();
  if (width > ImGui::GetContentRegionAvail().x) ImGui::NewLine();
}

}  // namespace

void OptionsPage::Show() {
  ImGui::SetNextItemWidth(-1);
  ImGui::InputTextWithHint("##Search", "Search", &search_);
  // The negative height leaves one row free at the bottom for the outcome.
  ImGui::BeginChild("Options", {0, -ImGui::GetFrameHeightWithSpacing()});
  ImGui::PushItemWidth(ImGui::GetFontSize() * kFieldWidth);
  for (const DebugCategory& category : categories_) ShowCategory(category);
  ImGui::PopItemWidth();
  ImGui::EndChild();
  ImGui::Separator();
  ImGui::TextUnformatted(outcome_.c_str());
}

void OptionsPage::ShowCategory(const DebugCategory& category) {
  // A match on the category's name shows all of its options. An empty search matches everything.
  const auto wanted = [&](const DebugOption& option) {
    return option.label.find(search_) != search_.npos ||
           category.name.find(search_) != search_.npos;
  };
  if (std::ranges::none_of(category.options, wanted) ||
      !ImGui::CollapsingHeader(std::string(category.name).c_str(),
                               ImGuiTreeNodeFlags_DefaultOpen)) {
    return;
  }
  bool afterAction = false;
  for (const DebugOption& option : category.options) {
    if (!wanted(option)) continue;
    const std::string label(option.label);
    // The exchange stores this option's kind and answers that of the one drawn before. In the run
    // button, button, number, button only the second button may join a line; options hidden by the
    // search do not break a run.
    if (std::exchange(afterAction, IsAction(option)) && IsAction(option)) Flow(label);
    try {
      std::visit([&](const auto& control) { ShowOption(label, control); }, option.control);
    } catch (const Fault& missing) {
      ImGui::TextDisabled("%s: %s", label.c_str(), missing.what());
    }
  }
  ImGui::Spacing();
}

void OptionsPage::ShowOption(const std::string& label, const DebugOption::Action& action) {
  if (!ImGui::Button(label.c_str())) return;
  // Caught here rather than in ShowCategory, whose message would vanish with the next frame, and
  // for every std::exception, not only a Fault.
  try {
    action();
    outcome_ = label + ": done";
  } catch (const std::exception& fault) {
    outcome_ = label + ": " + fault.what();
  }
}

void OptionsPage::ShowOption(const std::string& label, const DebugOption::Whole& whole) {
  int value = whole.get();
  // Out of range input is pulled to the nearer limit: with limits 1 and 50, typing 80 sets 50.
  if (ImGui::InputInt(label.c_str(), &value)) whole.set(std::clamp(value, whole.least, whole.most));
}

void OptionsPage::ShowOption(const std::string& label, const DebugOption::Number& number) {
  float& value = number();
  // The speed grows with the value: 200 moves by 1 per pixel. The lower bound lets a value of 0 be
  // dragged at all.
  ImGui::DragFloat(label.c_str(), &value, std::max(std::abs(value) * kDragShare, kSlowestDrag));
}

void OptionsPage::ShowOption(const std::string& label, const DebugOption::World& world) {
  WorldMap& chosen = world();
  if (!ImGui::BeginCombo(label.c_str(), std::string(EnumName(chosen)).c_str())) return;
  for (const WorldMap map : EnumUtil::GetValues<WorldMap>()) {
    if (ImGui::Selectable(std::string(EnumName(map)).c_str(), map == chosen)) chosen = map;
  }
  ImGui::EndCombo();
}

void OptionsPage::ShowOption(const std::string& label, const DebugOption::Fact& fact) {
  ImGui::TextWrapped("%s%s", label.c_str(), fact().c_str());
}

}  // namespace lumora
