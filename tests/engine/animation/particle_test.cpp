/*
 * Checks particles and trails by what they would draw or keep after a known time. Play and Stop on
 * a parent act on its child system too, and objects are moved one unit a frame so that age can be
 * read as distance.
 */
#include "engine/animation/particle_system.h"
#include "engine/animation/trail_renderer.h"
#include "engine/base/random.h"
#include "support/scene_test.h"

namespace lumora {
namespace {

class ParticleTest : public SceneTest {
 protected:
  static DrawList Drawn(Renderer& renderer) {
    DrawList list;
    renderer.Draw(list, View());
    return list;
  }
  // Each particle is drawn as four vertices.
  static size_t Count(ParticleSystem& system) { return Drawn(system).vertices().size() / 4; }

  static void Travel(Object& object, int frames) {
    while (frames-- > 0) {
      object.SetPosition(object.position() + kRight);
      RunFrames(1);
    }
  }
};

TEST_F(ParticleTest, ABurstEndsByItselfAndAStoppedStreamLivesOut) {
  const Ref<Object> object = Build(R"(
ParticleSystem: {burst: 7, loop: false, duration: 0.1, life: 0.5, playOnEnable: false}
children: [{name: Stream, ParticleSystem: {rate: 20, life: 1, playOnEnable: false}}]
)");
  ParticleSystem& burst = *object->Get<ParticleSystem>();
  ParticleSystem& stream = *object->At<ParticleSystem>("Stream");
  EXPECT_FALSE(burst.playing());
  burst.Play();
  RunFor(0.3);
  EXPECT_EQ(Count(burst), 7u);
  RunFor(2);
  EXPECT_FALSE(burst.playing());
  // At 20 a second and a life of one second, about 20 are alive at once. Half a second after the
  // stop, half of them are left.
  EXPECT_NEAR(Count(stream), 20, 1);

  burst.Stop();
  RunFor(0.5);
  EXPECT_NEAR(Count(stream), 10, 1);
  RunFor(0.6);
  EXPECT_FALSE(stream.playing());
}

TEST_F(ParticleTest, AWakeIsThereAtTheFirstDrawAndLeavesTheGamesRandomAlone) {
  Random::Seed(5);
  const Ref<Object> object = Build(R"(
ParticleSystem: {rate: 30, life: 0.5, size: 0, worldSpace: true}
TrailRenderer: {seconds: 0.2}
)");
  Travel(*object, 30);
  // At size 0 a particle's corners all lie on its position. The oldest is 0.5 seconds or about 15
  // steps behind x = 30; the trail's 0.2 seconds are 6 steps, hence 24.
  EXPECT_NEAR(Drawn(*object->Get<ParticleSystem>()).vertices().front().position.x, 15.5, 1);
  const Ref<TrailRenderer> trail = object->Get<TrailRenderer>();
  EXPECT_NEAR(trail->points().front().x, 24, 0.1);
  // The next number equals the first of a fresh stream with the same seed, so the effects drew
  // none.
  EXPECT_EQ(Random::Stream().Next(), RandomStream(5).Next());

  object->SetPosition({-500, 0, 0});
  Travel(*object, 2);
  EXPECT_EQ(trail->points().size(), 2u) << "a teleport leaves no streak";
}

}  // namespace
}  // namespace lumora
