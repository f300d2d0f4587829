/*
 * Plays particle systems frame by frame and checks how many particles live and where. Counts at
 * chosen times show when bursts and steady emission happen, how the emission switches, Stop and
 * Play reach a child system, and when a finished effect takes its node away.
 */
#include "engine/render/particle_system_utility.h"
#include "engine/scene/random.h"
#include "support/world_test.h"

namespace eggshelf {
namespace {

using ParticleSystemTest = WorldTest;

TEST_F(ParticleSystemTest, ACopyRemovesItselfAfterItsLastChildAndLeavesTheGamesChanceAlone) {
  // A copy of the game's random source as it stands now. Had the effect drawn from the shared one,
  // the two would give different numbers at the end.
  RandomSource untouched = Random::Source();
  const Ref<Node> copy =
      Instantiate({"pop", [](Node* root) {
                     auto* flash = root->Add<ParticleSystem>();
                     flash->removesItself = true;
                     flash->bursts = {{0, 3}};
                     root->AddChild("late")->Add<ParticleSystem>()->bursts = {{1.5f, 5}};
                   }});
  RunFrames();
  EXPECT_EQ(copy->Get<ParticleSystem>()->particleCount(), 3);
  RunFor(2);
  EXPECT_EQ(copy->Find("late")->Get<ParticleSystem>()->particleCount(), 5);
  RunFor(0.6f);
  EXPECT_FALSE(copy);
  EXPECT_EQ(Random::Source().Next(), untouched.Next());
}

TEST_F(ParticleSystemTest, EmissionFollowsItsSwitchesWhileTheParticlesLiveOn) {
  const auto steady = [](ParticleSystem& system) {
    system.loops = true;
    system.duration = 0.5f;
    system.bursts = {{0.25f, 5}};
    system.rate = 10;
    system.lifetime = 99;
  };
  auto* parent = CreateNode("parent")->Add<ParticleSystem>(steady);
  auto* child = parent->node()->AddChild("child")->Add<ParticleSystem>(steady);
  RunFor(1.05f);
  // In 1.05 seconds the rate gives 10 and the bursts at 0.25 and 0.75 give 5 each, 20 in all. The
  // lifetime of 99 keeps deaths out of the sum.
  EXPECT_EQ(parent->particleCount(), 20);

  ParticleSystemUtility::SetEmission(parent, false, false);
  RunFor(1);
  EXPECT_EQ(parent->particleCount(), 20);
  EXPECT_EQ(child->particleCount(), 40);

  ParticleSystemUtility::SetEmission(parent, false, true);
  RunFor(1);
  child->Emit(2);
  EXPECT_EQ(child->particleCount(), 42);

  ParticleSystemUtility::SetEmission(parent, true, true);
  parent->Stop();
  // Stop has reached the child too, and Play(false) starts the parent alone: it gains another 20,
  // while the child stays at 42 although its emission is on again.
  parent->Play(false);
  RunFor(1.05f);
  EXPECT_EQ(parent->particleCount(), 40);
  EXPECT_EQ(child->particleCount(), 42);
}

TEST_F(ParticleSystemTest, WorldParticlesStayBehindAndLocalOnesComeAlong) {
  for (Space space : {Space::World, Space::Local}) {
    auto* jet = CreateNode("jet")->Add<ParticleSystem>();
    jet->space = space;
    jet->shape = EmitterShape::Cone;
    // With no spread the single particle flies straight along z, so the centre of the bounds is
    // its exact place.
    jet->coneAngle = 0;
    jet->node()->SetLocalScale(2);
    jet->Emit(1);
    jet->node()->SetPosition(kRight);
    RunFrames(30);
    EXPECT_THAT(jet->bounds().Center(), IsNear({space == Space::Local ? 1 : 0, 0, 1}));
  }
}

}  // namespace
}  // namespace eggshelf
