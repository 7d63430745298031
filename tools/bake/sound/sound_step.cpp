// Each Sound is played into a sound file, beside which goes the time that it keeps.
#include "bake/bake.h"
#include "bake/sound/mixdown.h"

namespace lumora {
namespace {

void BakeSound(Bake& bake, const Entry& entry) {
  const Score score = Score::Read(entry.body);
  const Node timing = Node::Map({{"beat", score.barSeconds / Score::kBeatsPerBar},
                                 {"grid", score.barSeconds / score.gridPerBar}});
  bake.Write(entry.path, "Sound", timing.Serialize(false));
  try {
    bake.Write(entry.path, "wav", EncodeWave(MixDown(score)));
  } catch (const Fault& fault) {
    entry.body.Fail(fault.what());
  }
}

void BakeSounds(Bake& bake) {
  for (const Entry* entry : bake.Entries("Sound")) {
    bake.Job("Sound " + entry->path, entry->body.Serialize(false),
             [&bake, entry] { BakeSound(bake, *entry); });
  }
}

LUMORA_BAKE_STEP(Produce, BakeSounds);

}  // namespace
}  // namespace lumora
