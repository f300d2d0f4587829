/*
 * Breaks rows of egg parts and checks which parts go, how they move and when an egg reports its
 * end. MakeRow builds an egg and fills parts; Standing then draws the row with # for a part still
 * in place and a dot for a killed one. Killing one part can bring down others, as its followers,
 * as parts left without support or as the last few of the egg, so the tests compare whole rows
 * instead of single parts.
 */
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/egg/chocolate_egg.h"
#include "game/egg/egg_spot.h"
#include "game/egg/intersect_sphere.h"
#include "game/egg/voxel_egg.h"
#include "game/phases/crash/first_side_turn.h"
#include "support/shell_test.h"

namespace eggshelf {
namespace {

using BreakableEggTest = ShellTest;

TEST_F(BreakableEggTest, AKilledPartFliesOutwardUnderThePhaseAndTakesItsFollowersAlong) {
  MakeRow<ChocolateEgg>(5);
  parts[4]->autoKillParts = {parts[0]};
  int kills = 0;
  EggPart::OnKillPart.Subscribe(phase, [&] { ++kills; });

  // False means without force: the part is released but stays at x = -1, where it stood.
  parts[1]->Kill(false);
  parts[4]->Kill(true);
  // A second kill of the same part is ignored. Parts 1 and 4 and the follower 0 make three kills.
  parts[4]->Kill(true);
  EXPECT_EQ(Standing(), "..##.");
  EXPECT_EQ(kills, 3);
  EXPECT_EQ(parts[4]->node()->parent(), phase);
  EXPECT_EQ(parts[4]->node()->layer, Layer::IgnoreRaycast);
  // Part 4 stands to the right of the middle and flies right; part 0, on the left, must pass x =
  // -3 on its own side.
  EXPECT_THAT(parts[4]->node()->Get<RigidBody>()->velocity, IsNear({2.25f, 0, 0}));

  RunFor(0.5f);
  EXPECT_LT(parts[0]->node()->position().x, -3);
  EXPECT_THAT(parts[4]->node()->Get<RigidBody>()->angularVelocity, IsNear({-5, 0, 0}, 0.2f));
  EXPECT_THAT(parts[1]->node()->position(), IsNear({-1, 0, 0})) << "killed without force";
  EXPECT_FALSE(parts[1]->node()->Get<Collider>()->enabled());
}

TEST_F(BreakableEggTest, PartsFallWithTheirSupportAndTheLastFewAllAtOnce) {
  auto* egg = MakeRow<ChocolateEgg>(8);
  egg->destroyableCount = 1;
  egg->checkForMinimum = true;
  // Killing part 1 isolates part 0, which falls too, and six remain. Killing part 6 likewise takes
  // part 7, leaving four. Killing part 2 leaves three, the minimum, so the rest go at once and the
  // egg ends.
  egg->minimumCount = 3;
  int ends = 0;
  egg->OnAllPartKilled.Subscribe(egg, [&] { ++ends; });

  parts[1]->Kill(true);
  EXPECT_EQ(Standing(), "..######");
  parts[6]->Kill(true);
  EXPECT_EQ(Standing(), "..####..");
  EXPECT_EQ(ends, 0);
  parts[2]->Kill(true);
  EXPECT_EQ(Standing(), "........");

  MakeRow<ChocolateEgg>(2);
  parts[0]->Kill(true);
  EXPECT_EQ(ends, 1) << "another egg's parts do not end it again";
}

TEST_F(BreakableEggTest, FriendsArePickedAmongTheFirstNeighboursOnly) {
  bool hasRepeated = false;
  for (int round = 0; round < 10; ++round) {
    MakeRow<ChocolateEgg>(7);
    parts[0]->connectedEggs.assign(parts.begin() + 1, parts.end());
    EXPECT_TRUE(parts[0]->DestroyFreinds(0, true).empty());
    // Asked for three, it draws from the first three neighbours and may draw one twice, so the
    // result can be shorter. The count of dots must match the parts returned.
    const auto picked = parts[0]->DestroyFreinds(3, true);
    EXPECT_THAT(Standing(), testing::MatchesRegex("#...###"));
    EXPECT_EQ(std::ranges::count(Standing(), '.'), std::ssize(picked));
    // Random draws make a repeat uncertain in a single round, so one among the ten rounds is
    // enough.
    hasRepeated |= picked.size() < 3;

    // This variant never draws the same neighbour twice, so four means exactly the first four,
    // including those already killed above. A request for 99 is cut to the six there are.
    EXPECT_EQ(parts[0]->DestroyFreindsBetterRandom(4, true).size(), 4u);
    EXPECT_EQ(Standing(), "#....##");
    EXPECT_EQ(parts[0]->DestroyFreindsBetterRandom(99, true).size(), 6u);
  }
  EXPECT_TRUE(hasRepeated);
}

TEST_F(BreakableEggTest, ADissolvedPartFadesAloneOnAMaterialOfItsOwn) {
  MakeRow<ChocolateEgg>(2);
  const auto shared = Material::Create("Dissolve");
  MeshRenderer* renderer = AddMesh(parts[0]->node(), nullptr, shared);
  // Dissolving does not take followers along, so part 1 must still stand.
  parts[0]->autoKillParts = {parts[1]};
  parts[0]->DissolveKill();
  RunFor(0.35f);
  EXPECT_EQ(Standing(), ".#");
  // The fade ran on a copy; had it used the shared material, other parts drawn with it would fade
  // as well.
  EXPECT_EQ(renderer->sharedMaterial()->GetFloat("_Level"), 1);
  EXPECT_EQ(shared->GetFloat("_Level"), 0);
}

TEST_F(BreakableEggTest, TheBackComesIntoReachWhenTheClearedFrontTurnsAway) {
  // Turns the row a quarter about the vertical axis, so its ends lie in front and behind instead
  // of left and right.
  MakeRow<ChocolateEgg>(3)->node()->SetLocalEuler({0, -90, 0});
  FirstSideTurn turn;
  turn.intersectSphere = phase->AddChild("probe", kBack)->Add<IntersectSphere>();
  turn.intersectSphere->radius = 0.2f;
  auto* spot = stand->Add<EggSpot>();
  // The turn is a plain object that nothing updates by itself, so it is ticked in the layout stage
  // of each frame.
  World::Current().Schedule(Stage::Layout, [&] { turn.Tick(*spot); });
  const Collider* back = parts[2]->node()->Get<Collider>();
  RunFor(0.5f);
  EXPECT_TRUE(turn.isFirstSide());
  EXPECT_FALSE(back->enabled());

  // Clears what faced the probe. The stand then turns until part 2 is at the probe's place, and
  // only then does its collider come on.
  parts[0]->Kill(true);
  RunFor(0.5f);
  EXPECT_THAT(back->node()->position(), IsNear(kBack));
  EXPECT_TRUE(back->enabled());
}

TEST_F(BreakableEggTest, AVoxelEggMayGoAllAtOnceWhenMoreThanItsShareIsDown) {
  auto* egg = MakeRow<VoxelEgg>(6);
  // The share has to be exceeded, not just met: with 0, 1 or 2 parts down the answer is no, with 3
  // it is yes.
  egg->maxDestroyedParts = 2;
  int ends = 0;
  egg->OnAllPartKilled.Subscribe(egg, [&] { ++ends; });
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(egg->CanDestroyOther());
    parts[i]->Kill(true);
  }
  EXPECT_TRUE(egg->CanDestroyOther());
  egg->DestroyAll();
  EXPECT_EQ(ends, 1);
}

TEST_F(BreakableEggTest, TheNeighbourSearchListsWhatTouchesAndPutsEverythingBack) {
  frameTime = 1 / 240.f;
  // The search runs over several frames, so its lists are read after a wait. An end part must find
  // one neighbour and an inner part two.
  MakeRow<ChocolateEgg>(4)->FindConnectedParts(true);
  RunFor(0.2f);
  EXPECT_THAT(parts[0]->connectedEggs, testing::ElementsAre(parts[1]));
  EXPECT_THAT(parts[1]->connectedEggs, testing::UnorderedElementsAre(parts[0], parts[2]));
  EXPECT_THAT(messages, testing::Contains("part0 adding part1"));
  // Size and collider must be as before, or the egg would be left altered by the search.
  EXPECT_EQ(parts[1]->node()->localScale(), kOne);
  EXPECT_FALSE(parts[1]->node()->Get<Collider>()->isTrigger);
}

}  // namespace
}  // namespace eggshelf
