/*
 * Parses one-track tunes from YAML text and checks the notes, the error messages and the samples
 * mixed from them. The tests share one helper that puts the whole tune on a single line, so
 * mistakes are reported at tune.yaml:1.
 */
#include "bake/sound/score.h"

#include <gmock/gmock.h>

#include "bake/core/yaml_reader.h"
#include "bake/sound/mixdown.h"
#include "engine/audio/sound_format.h"

namespace lumora {
namespace {

// `more` is pasted in front of the tracks, so it must be empty or end with a comma.
Score ScoreOf(const std::string& track, const std::string& more = "") {
  return Score::Read(ReadYaml("{bar: 2, " + more + "tracks: [{" + track + "}]}", "tune.yaml"));
}

TEST(Score, SharesBarsAmongStepsAndHoldsAcrossThem) {
  // The first bar's four steps get 2 / 4 = 0.5 each, and the group halves its own to 0.25. The
  // chord starts at 1.5 with 0.5, and the dash adds 1 from the next bar, hence 1.5.
  const Score score = ScoreOf("instrument: harp, key: 60, notes: \"1 [2' 6,] . 3+5 | - 1\"");
  std::vector<std::tuple<double, double, int>> notes;
  for (const Score::Note& note : score.tracks[0].notes) {
    notes.emplace_back(note.start, note.length, note.key);
  }
  EXPECT_EQ(notes, (decltype(notes){{0, 0.5, 60},
                                    {0.5, 0.25, 74},
                                    {0.75, 0.25, 57},
                                    {1.5, 1.5, 64},
                                    {1.5, 1.5, 67},
                                    {3, 1, 60}}));
  EXPECT_EQ(score.length, 4);
}

TEST(Score, NamesTheMistakeAndItsPlace) {
  const std::pair<const char*, const char*> cases[] = {
      {"instrument: kazoo, notes: '1'", "no instrument"},
      {"instrument: harp, notes: '1 | 8'", "bar 2: \"8\" is not a note"},
      {"instrument: harp, notes: '12'", "not a note"},
      {"instrument: harp, notes: '1 [2'", "brackets"},
      {"instrument: harp, notes: '1 | | 2'", "bar 2: nothing"},
      {"instrument: harp, notes: '1 | 2 | 3'", "past the end"},
  };
  for (const auto& [track, mistake] : cases) {
    EXPECT_THAT([text = track] { ScoreOf(text, "loop: 2, "); },
                testing::ThrowsMessage<ContentError>(testing::AllOf(
                    testing::HasSubstr("tune.yaml:1"), testing::HasSubstr(mistake))));
  }
}

TEST(MixDown, ALoopRingsOnAcrossItsSeamAndKeepsToItsPeak) {
  // The note starts at 1.75 of 2 seconds, so its ring must wrap to the start.
  const Samples loop =
      MixDown(ScoreOf("instrument: harp, ring: 1, notes: '. . . [. 1]'", "loop: 1, peak: -6, "));
  ASSERT_EQ(loop.size(), 2u * audio::kSampleRate);
  float peak = 0, peakAtStart = 0, stepAtEnd = 0;
  for (size_t i = 1; i < loop.size(); ++i) {
    peak = std::max({peak, std::abs(loop[i].x), std::abs(loop[i].y)});
    if (i < 500) peakAtStart = peak;
    if (i > loop.size() - 500) stepAtEnd = std::max(stepAtEnd, std::abs(loop[i].x - loop[i - 1].x));
  }
  // -6 dB is 10^(-6/20), about 0.5.
  EXPECT_NEAR(peak, 0.5f, 0.01f);
  EXPECT_GT(peakAtStart, 0.05f);
  EXPECT_LE(std::abs(loop.front().x - loop.back().x), stepAtEnd * 1.1f);
}

}  // namespace
}  // namespace lumora
