/*
 * Tests how localized texts are loaded, cached and replaced, first with a source that answers on
 * command and then with the shipped tables. The fixture swaps the slow source into the shared
 * Localization and puts the real one back afterwards. Loading requests each key and counts the
 * answers, so a test can give them late, out of order or not at all. The shipped part checks that
 * the texts agree with the design tables and keep the placeholders that callers fill.
 */
#include "services/localization/localization.h"

#include <gtest/gtest.h>

#include "data/design/game_design.h"
#include "engine/base/format.h"
#include "services/localization/localized_resources_manager.h"
#include "services/localization/localized_string_ref_extend.h"

namespace lumora {
namespace {

// Holds its answers back until the test gives them.
struct SlowSource : TextSource {
  void Fetch(const Request& request, Answer answer) override {
    // A throwing key never enters waiting, so the indices there skip it.
    if (request.key == throwsFor) throw Fault("broken table");
    waiting.push_back(std::move(answer));
  }
  std::vector<Answer> waiting;
  std::string throwsFor;
};

class SlowStrings : public testing::Test {
 protected:
  void TearDown() override {
    // Localization outlives the fixture, so its event must let go of strings before that is
    // destroyed.
    localization.selectedLocaleChanged.RemoveAll(&strings);
    localization.source = std::move(baked);
    // Comes after the real source is back, so that a load caused by the change of locale does not
    // go to the slow one.
    localization.SelectLocale({"zh-CN"});
  }

  Localization& localization = Localization::Instance();
  // Owned by localization.source once baked is initialized, and valid until TearDown puts the old
  // source back. Both must be declared before baked, whose initializer uses them.
  SlowSource* source = new SlowSource;
  std::unique_ptr<TextSource> baked =
      std::exchange(localization.source, std::unique_ptr<TextSource>(source));
  LocalizedResourcesManager strings;
};

TEST_F(SlowStrings, AFailedKeyCountsAsAnswered) {
  source->throwsFor = "MAP_ICE_NAME";
  strings.Initialize();
  source->waiting[0](std::nullopt);
  source->waiting[1]("");
  // Finished may turn true only with the last answer. The source delivers a backslash followed by
  // n, which has to become a real line break.
  for (size_t i = 2; i < source->waiting.size(); ++i) {
    ASSERT_FALSE(strings.LoadFinished());
    source->waiting[i]("一\\n二");
  }
  EXPECT_TRUE(strings.LoadFinished());
  // No answer falls back on the key's name, as does a throwing source, whereas an empty text is a
  // valid translation and stays empty.
  EXPECT_EQ(strings.GetText(UI_TextKey::SPLASH_BTN_START), "SPLASH_BTN_START");
  EXPECT_EQ(strings.GetText(UI_TextKey::SPLASH_TXT_POLICY), "");
  EXPECT_EQ(strings.GetMapName(WorldMap::Ice), "MAP_ICE_NAME");
  EXPECT_EQ(strings.GetMapName(WorldMap::Dark), "一\n二");
}

TEST_F(SlowStrings, AnswersOfASupersededLoadAreIgnored) {
  strings.Initialize();
  strings.Initialize();
  const auto old = std::exchange(source->waiting, {});
  localization.SelectLocale({"zh-TW"});
  // One request for each key: calling Initialize twice must not make a change of locale load
  // twice.
  ASSERT_EQ(source->waiting.size(), UITextKeyNames().size());

  for (size_t i = 1; i < old.size(); ++i) old[i]("旧");
  EXPECT_FALSE(strings.LoadFinished());
  for (const auto& answer : source->waiting) answer("新");
  // One old answer is held back until the new load is done, to show that it cannot overwrite a
  // finished text either.
  old[0]("旧");
  EXPECT_TRUE(strings.LoadFinished());
  EXPECT_EQ(strings.GetText(UI_TextKey::SPLASH_BTN_START), "新");
}

TEST_F(SlowStrings, AReferenceAnswersFromItsCacheAndReloadsOnlyWhenForced) {
  const auto reference = std::make_shared<LocalizedStringRefExtend>("Table", "KEY");
  std::string heard;
  const auto quick = [&](const std::string& text) { heard += text; };
  reference->GetCacheString(
      quick, [&](auto&, auto&, bool reloaded) { heard += reloaded ? "+" : "-"; }, false, 1);
  source->waiting.at(0)("a");
  reference->GetCacheString(quick, nullptr, false, 1);
  EXPECT_EQ(source->waiting.size(), 1u);
  reference->GetCacheString(quick, nullptr, true, 1);
  source->waiting.at(1)("b");
  // Reads as "+a" from the first load, "-a" from the cache without a new request, then "+a" and
  // "+b" from the forced reload. The signs continue although later calls pass no second callback,
  // so the first one stays in use.
  EXPECT_EQ(heard, "+a-a+a+b");
}

TEST(ShippedStrings, AgreeWithTheTablesAndTheirCallers) {
  GameDesign& tables = GameDesign::Instance();
  tables.SetPathLoad("Design/");
  ASSERT_TRUE(tables.LoadAllData());
  LocalizedResourcesManager strings;
  strings.LoadAllText();
  // No frames are run, so the shipped source has to answer within the call.
  ASSERT_TRUE(strings.LoadFinished());

  for (int i = 0; i < tables._FileLumora_Character._SheetCharacter.totalData; ++i) {
    EXPECT_EQ(strings.GetCharacterName(i), tables._FileLumora_Character._SheetCharacter[i].name);
    // Each quest must have room for both the amount and the name, or one of them would be missing
    // from the result.
    const std::string quest = Format(strings.GetRelicQuest(i), 42, "甲");
    EXPECT_TRUE(quest.find("42") != quest.npos && quest.find("甲") != quest.npos) << quest;
  }
  // Indices out of range are clamped to the first and last name.
  EXPECT_EQ(strings.GetCharacterName(-5), strings.GetText(UI_TextKey::CHARACTER_NAME_0));
  EXPECT_EQ(strings.GetCharacterName(1000), strings.GetText(UI_TextKey::CHARACTER_NAME_38));
  EXPECT_EQ(strings.GetLocalizedHintText(tables._FileLumora_Overall._SheetTip.totalData - 1),
            strings.GetText(UI_TextKey::SPLASH_TXT_HINT_9));
  EXPECT_EQ(strings.GetLocalizedShopItemNameText("coin", "lmr_c_1"), "一把金币");
  for (UI_TextKey key :
       {UI_TextKey::BOOSTERMENU_YOU_HAVE, UI_TextKey::BOOST_UPGRADE_COIN_MAGNET_DESC,
        UI_TextKey::BOOST_UPGRADE_SLO_MO_DESC, UI_TextKey::BOOST_UPGRADE_HEAD_START_DESC,
        UI_TextKey::UI_DANCERS_NEED_UNLOCK, UI_TextKey::UI_DANCERS_COLLECT_MORE}) {
    EXPECT_NE(strings.GetText(key).find("{0}"), std::string::npos) << strings.GetText(key);
  }
}

}  // namespace
}  // namespace lumora
