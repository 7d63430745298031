// Names and formats. The realm operations are in config_util_realms.cpp.

#include "data/config/config_util.h"

#include "data/design/game_design.h"
#include "engine/scene/object.h"
#include "track/segments/diff_seg_params.h"

namespace lumora::ConfigUtil {
namespace {

int CharacterNumber(int index) {
  // `index` is a row of the character sheet; the number used in asset names is a column of that
  // row and may differ from it.
  return GameDesign::Instance()._FileLumora_Character._SheetCharacter[index].Index_In_game;
}

}  // namespace

std::string GetNameModel(int index, int skin) {
  // Skins count from 0 in code and from 1 in names, so skin 0 of character number 3 is
  // "Man_3_Skin_1".
  return fmt::format("Man_{}_Skin_{}", CharacterNumber(index), skin + 1);
}

std::string GetNameAvatar(int index, int skin) {
  return fmt::format("M{}_S{}", CharacterNumber(index), skin + 1);
}

std::string GetFullName(const Object* target) { return target ? target->Path() : ""; }

std::string GetTimeFormat(TimeSpan span) {
  span = std::max(span, TimeSpan());  // A count-down that is read late must not show "00:-1".
  const std::string text = fmt::format("{:02}:{:02}", span.minutes(), span.seconds());
  // Five minutes and nine seconds give "05:09"; the hours go in front only when there are some.
  return span.hours() > 0 ? fmt::format("{:02}:{}", span.hours(), text) : text;
}

Asset<DiffSegParams> GetLevelFromPack(int indexLevelToGen, int& packIndex) {
  log::Info("!!!!!!!!!!!IndexLevelToGen: {}", indexLevelToGen);
  const int number = indexLevelToGen + 1;
  // Assets are named by level number, counted from 1: index 11 loads "LevelBase_12".
  auto pack = LoadAsset<DiffSegParams>(fmt::format("DiffSeg/LevelBaseMode/LevelBase_{}", number));
  // `_fromLevel` is a level number too, so level 12 in a pack that starts at 11 has place 1.
  packIndex = pack ? number - pack->_fromLevel : -1;
  return pack;
}

}  // namespace lumora::ConfigUtil
