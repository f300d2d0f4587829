/*
 * Plays the capsule opening with simulated fingers and checks what it leaves behind. Holding
 * drives an animation forward and letting go lets it sink back; past a set time the capsule counts
 * as opened, the toy goes to the stash and the phase completes. An epic toy adds a step in
 * between, in which the stash stays empty until the advertisement offer is answered. The last
 * tests leave the phase out and feed animation times or collisions straight to the capsule's
 * components.
 */
#include "game/phases/capsule/capsule_phase.h"

#include "content/catalogue/catalogue_parts.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "game/loading/asset_load_utility.h"
#include "game/phases/capsule/capsule_color_changer.h"
#include "game/phases/capsule/capsule_exploder.h"
#include "game/phases/capsule/rocket_capsule_phase.h"
#include "game/phases/capsule/standart_capsule_phase.h"
#include "game/phases/capsule/voxel_capsule_explosion_animator.h"
#include "game/props/rocket_wick_controller.h"
#include "game/save/player_data.h"
#include "game/toy/link_model.h"
#include "kit/quor_kit.h"
#include "support/phase_test.h"

namespace eggshelf {
namespace {

using enum AdsMediator::ResultMediator;
using testing::Contains;

// Fills the epic screen's role with empty methods, so that a test can answer the offer through the
// mediator without a real screen.
class BareEpicScreen : public Component, public IScreenElement, public IEpicToyScreen {
 public:
  void Show(bool) override {}
  void Hide(bool) override {}
  void SetupShelf(std::shared_ptr<ModelSet>) override {}
};

class CapsulePhaseTest : public PhaseTest {
 protected:
  CapsulePhaseTest() {
    Instantiate({"Interface", [this](Node* root) {
                   InterfaceTemplate().build(root);
                   Node* screen = root->GetInChildren<UIScreens>()->node()->AddChild("Epic");
                   // At index 0 the screen comes before its siblings, so a search in sibling order
                   // meets it first.
                   screen->SetSiblingIndex(0);
                   // The right side runs first: the mediator is added, then the screen, and both
                   // the screen and the fixture end up pointing to the same mediator.
                   offer = screen->Add<BareEpicScreen>()->adsMediator = screen->Add<AdsMediator>();
                 }});
    PlayerData::Instance().globalLevel.Value = 1;
  }

  template <class Phase>
  Phase* StartVariant(const std::string& name) {
    // An unknown name makes at() throw instead of starting some other variant.
    Phase* phase = Start<Phase>(*AssetLoadUtility::GetPreloadedAsset(CapsuleVariants().at(name)));
    RunFrames(2);
    return phase;
  }
  void Hold(float seconds) {
    pointers().Press(kOpenSpace);
    RunFor(seconds);
    pointers().Release();
    RunFrames();
  }
  /// Opens the capsule of a level whose toy is epic, and answers the offer twice over.
  void AnswerOffer(AdsMediator::ResultMediator answer) {
    PlayerData::Instance().globalLevel.Value = 3;
    auto* host = Start<CapsulePhase>(CapsulePhaseTemplate());
    // The phase is the owner of the subscription, so the host must exist before this line.
    CapsulePhase::OnEpicDiscard.Subscribe(host, [this] { ++discards; });
    RunFrames(2);
    Hold(5);
    EXPECT_THAT(messages, Contains("chunk close"));
    // The capsule is open by now, but the toy is withheld until the offer is answered.
    EXPECT_FALSE(GameStash::Get().linkModel);
    offer->callbackResult(answer);
    // A second answer must change nothing: after a kept toy it may not discard, and after a lost
    // one it may not discard again.
    offer->callbackResult(NoThanks);
    RunFor(1);
  }

  Ref<AdsMediator> offer;
  int discards = 0;
};

TEST_F(CapsulePhaseTest, AShortHoldSinksBackAndALongOneSpillsTheToy) {
  auto* phase = StartVariant<StandartCapsulePhase>("Standart");
  Hold(0.6f);
  // Animation time grows by animationSpeedRise per second held, so 0.6 seconds gives 0.6 times
  // that speed.
  EXPECT_NEAR(phase->capsule->CurrentAnimationTime(), 0.6f * phase->animationSpeedRise, 0.02f);
  RunFor(2);
  EXPECT_EQ(phase->capsule->CurrentAnimationTime(), 0);

  // Dividing by the speed turns the animation time of the opening into seconds of holding; the
  // extra 0.05 carries it just past the threshold.
  Hold(phase->openDetectTime / phase->animationSpeedRise + 0.05f);
  ASSERT_TRUE(RunUntil([&] { return completions == 1; }, 2));
  const GameStash& stash = GameStash::Get();
  EXPECT_EQ(stash.linkModel->node()->name, stash.currentModelInfo->Name());
  for (const auto& part : stash.linkModel->useableParts) {
    EXPECT_TRUE(part->node()->IsActiveInHierarchy());
    // The parts must come out at the capsule's own toy point, not at the origin of the scene.
    EXPECT_THAT(part->node()->position(), IsNear(phase->capsule->toysPoint->position(), 0.05f));
  }
  // Completion comes first and the phase's node is switched off by this time, so the phase must
  // not be expected to vanish at once.
  RunFor(1.1f);
  EXPECT_FALSE(phase->node()->IsActiveSelf());
}

TEST_F(CapsulePhaseTest, TapsAloneOpenEveryVariant) {
  for (const auto& [name, variant] : CapsuleVariants()) {
    SCOPED_TRACE(name);
    // The count belongs to the fixture and would otherwise carry over from the variant before.
    completions = 0;
    auto* phase = StartVariant<HoldCapsulePhase>(name);
    // Between taps the animation may sink back, so the taps have to gain more than the pauses
    // lose. Any taps left after the opening must not complete the phase again.
    for (int tap = 0; tap < 8; ++tap) {
      Tap(kOpenSpace);
      RunFor(0.25f);
    }
    RunFor(5);
    EXPECT_EQ(completions, 1);
    // Variants without this animator give null and skip the check; where it exists, the first tile
    // must have come to rest at height 0.
    if (const auto* burst = phase->node()->GetInChildren<VoxelCapsuleExplosionAnimator>()) {
      EXPECT_NEAR(burst->tiles.front()->position().y, 0, 1e-3f);
    }
  }
}

TEST_F(CapsulePhaseTest, TheFuseBurnsUnderItsSparkAndGrowsBackWithoutOne) {
  auto* phase = StartVariant<RocketCapsulePhase>("Rocket");
  const RocketWickController& wick = *phase->capsule->wickController;
  // Taken before the press, because the spark wanders along the fuse as it burns.
  const Vec3 tip = wick.wickParticle->node()->localPosition();
  pointers().Press(kOpenSpace);
  RunFor(1);
  // The fill falls one for one with animation time: after one second held, the animation stands at
  // animationSpeedRise and the fill at 1 minus that.
  EXPECT_NEAR(wick.wickMaterial->GetFloat("_UVFillAmount"), 1 - phase->animationSpeedRise, 0.02f);
  EXPECT_TRUE(wick.wickParticle->IsEmitting());
  EXPECT_GT(glm::distance(wick.wickParticle->node()->localPosition(), tip), 0.4f);
  pointers().Release();
  RunFor(0.2f);
  // While the fuse grows back the spark is out. It is lit again once it sits at the tip.
  EXPECT_FALSE(wick.wickParticle->IsEmitting());
  RunFor(2);
  EXPECT_TRUE(wick.wickParticle->IsEmitting());
  EXPECT_THAT(wick.wickParticle->node()->localPosition(), IsNear(tip));
}

TEST_F(CapsulePhaseTest, ASkippedCapsuleReleasesNothingLater) {
  auto* phase = StartVariant<StandartCapsulePhase>("Standart");
  pointers().Press(kOpenSpace);
  // Stops in the gap between the detected opening and the release of the toy, where a delayed step
  // could still fire after End.
  ASSERT_TRUE(RunUntil([&] { return phase->IsOpenDetected(); }));
  phase->End();
  RunFor(2);
  EXPECT_FALSE(GameStash::Get().linkModel);
  EXPECT_EQ(completions, 0);
}

TEST_F(CapsulePhaseTest, AToyIsEpicByItsMarkOrByTheLevel) {
  const struct {
    int flowType, period, level;
    bool isMarked, isEpic;
  } cases[] = {{1, 3, 6, false, true},  {1, 3, 7, false, false}, {1, 3, 7, true, true},
               {0, 3, 6, false, false}, {1, 0, 6, false, false}, {1, -1, 6, false, false}};
  // Type 1 makes each level that the period divides epic: 6 % 3 is 0, 7 % 3 is 1. A mark wins
  // regardless. Periods of 0 and -1 must be refused before the division, since the first cannot
  // divide and the second divides every level.
  for (const auto& row : cases) {
    QuorKit::gameConfig().epicFlowType = row.flowType;
    QuorKit::gameConfig().epicLevelsType1 = row.period;
    PlayerData::Instance().globalLevel.Value = row.level;
    EXPECT_EQ(IsEpicNow({.isEpic = row.isMarked}), row.isEpic) << "case " << &row - cases;
  }
}

TEST_F(CapsulePhaseTest, WatchingTheAdvertisementKeepsAnEpicToy) {
  AnswerOffer(AdsDone);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(discards, 0);
}

TEST_F(CapsulePhaseTest, RefusingItLosesTheToy) {
  AnswerOffer(AdsAbort);
  EXPECT_EQ(discards, 1);
  EXPECT_FALSE(GameStash::Get().linkModel);
  EXPECT_THAT(messages, Contains("Level fail 3"));
}

TEST_F(CapsulePhaseTest, TheConfigurationCanLetARefusedToyBeKept) {
  // With this setting a refusal takes the same way as a watched advertisement: the phase completes
  // and nothing is discarded.
  QuorKit::gameConfig().noThanksEpic = 1;
  AnswerOffer(NoThanks);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(discards, 0);
}

using CapsuleBehaviourTest = WorldTest;

TEST_F(CapsuleBehaviourTest, EachFollowsTheOpeningUpToItsOwnTimeAndNeverAgain) {
  const MaterialPtr material = Material::Create("Unlit");
  RigidBody* piece = nullptr;
  const Node* root = Instantiate({"Capsule", [&](Node* node) {
                                    node->Add<Capsule>();
                                    node->Add<CapsuleExploder>();
                                    node->Add<CapsuleColorChanger>()->materialProperties = {
                                        {.material = material, .startColor = kBlack}};
                                    // Placed to the right of the capsule, so that an outward push
                                    // shows as velocity along kRight.
                                    piece = node->AddChild("Piece", kRight)->Add<RigidBody>();
                                    piece->isKinematic = true;
                                  }});
  Capsule* capsule = root->Get<Capsule>();
  capsule->UpdateBehaviour(0.5f);
  EXPECT_FLOAT_EQ(material->GetColor("_Color").r, 0.5f);
  EXPECT_TRUE(piece->isKinematic);
  // The colour still follows at exactly 0.7; the piece is thrown at 0.71.
  capsule->UpdateBehaviour(0.7f);
  EXPECT_FLOAT_EQ(material->GetColor("_Color").r, 0.7f);
  capsule->UpdateBehaviour(0.71f);
  EXPECT_THAT(piece->velocity, IsNear(5.f * kRight));
  RunFor(0.2f);
  // Going back to 0.5 must not bring back the half-bright red from before: the material now holds
  // its start colour.
  capsule->UpdateBehaviour(0.5f);
  EXPECT_EQ(material->GetColor("_Color"), kBlack);
}

TEST_F(CapsuleBehaviourTest, OnlyThePressBurstsACell) {
  Node* cell = CreateNode("Cell");
  cell->Add<SphereCollider>()->isTrigger = true;
  RigidBody* body = cell->Add<RigidBody>([](RigidBody& made) { made.isKinematic = true; });
  cell->Add<CapsuleCell>();
  for (const char* tag : {"other", "cellPress"}) {
    // Checked before each visitor, so on the second pass it proves that the first one, with the
    // other tag, left the cell alone.
    EXPECT_TRUE(body->isKinematic);
    Node* visitor = CreateNode("Visitor");
    visitor->tag = tag;
    visitor->SetPosition(0.5f * kLeft);
    visitor->Add<SphereCollider>();
    RunFor(0.1f);
  }
  EXPECT_GT(body->velocity.x, 4);
}

}  // namespace
}  // namespace eggshelf
