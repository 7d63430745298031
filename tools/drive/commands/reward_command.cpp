// Looking at the reward reveal with any prize.
#include "drive/driver.h"
#include "engine/base/enum.h"
#include "meta/rewards/open_box.h"

namespace lumora {
namespace {

Json ShowReward(Arguments& arguments, bool inChest) {
  // The names in the enumeration begin with an underscore, which the script leaves out: X is
  // looked up as _X.
  const std::optional<TypeReward> kind = ParseEnum<TypeReward>("_" + std::string(arguments.Word()));
  if (!kind) throw Fault("there is no such kind of reward");
  RewardParam reward{.type = *kind, .hasPreChest = inChest};
  // The numbers are taken in this order and those left out keep their defaults, so "5 2" sets the
  // value and the character but not the skin.
  for (int* number : {&reward.value, &reward.charIndex, &reward.skinIndex}) {
    if (!arguments.empty()) *number = int(arguments.Number());
  }
  OpenBox::GetReward(reward);
  return {};
}

Json RewardCommand(Driver&, Arguments& arguments) { return ShowReward(arguments, false); }
Json ChestCommand(Driver&, Arguments& arguments) { return ShowReward(arguments, true); }

LUMORA_DRIVE_COMMAND("reward", RewardCommand);
LUMORA_DRIVE_COMMAND("chest", ChestCommand);

}  // namespace
}  // namespace lumora
