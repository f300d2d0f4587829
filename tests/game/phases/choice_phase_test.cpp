/*
 * Plays the choice of an egg from heap to pedestal and on to the next phase. Save data and the
 * stash are prepared first, because the phase reads them as it lays out the heap; from then on
 * simulated fingers carry eggs about. The pedestal's egg decides whether the accept button works
 * and the bubble shows, and accepting puts that egg into the stash. Several tests interrupt this
 * path, by hiding the heap, locking the grip or throwing eggs wildly, and check that no egg is
 * lost, doubled or swapped.
 */
#include "game/phases/choice/choice_phase.h"

#include "content/catalogue/catalogue_parts.h"
#include "content/stage/stage.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/random.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/collection/model_set_system.h"
#include "game/input/item_chooser_lock.h"
#include "game/phases/choice/choice_container.h"
#include "game/phases/choice/choice_point.h"
#include "game/phases/choice/egg.h"
#include "game/phases/choice/egg_fence.h"
#include "game/phases/choice/epic_bubble.h"
#include "game/phases/choice/item_chooser.h"
#include "game/save/player_data.h"
#include "game/screens/phases/choice_phase_screen.h"
#include "game/screens/tutorials/tutorials_screen.h"
#include "game/wheel/fortune_loot.h"
#include "kit/quor_kit.h"
#include "support/phase_test.h"

namespace eggshelf {
namespace {

using testing::ElementsAre;

class ChoicePhaseTest : public PhaseTest {
 protected:
  ChoicePhaseTest() {
    Service<Catalogue>().AddManagers(CreateNode("Managers"));
    // With no set chosen beforehand, a set found in the stash later must come from the accepted
    // egg.
    GameStash::Get().set = nullptr;
  }

  // Two seconds let the heap settle. Tests that look at the first layout, or at eggs still
  // falling, pass a shorter time.
  void LayOut(float seconds = 2) {
    phase = Start<ChoicePhase>(ChoicePhaseTemplate());
    RunFor(seconds);
  }
  static std::shared_ptr<ModelSet> Set(int position) {
    return ModelSetSystem::Instance().modelSetData.modelSetList.at(position);
  }
  // Marks the first unused toy of the set as won and saves it. Called before LayOut, it puts the
  // prize into the first heap; called after, the prize has to be dropped in.
  static std::shared_ptr<ModelInfo> WinOnTheWheel(const ModelSet& set) {
    const auto prize = set.GetNotUsedModelInfos().at(0);
    set.SaveRewardedModel(prize->Name());
    return prize;
  }
  const std::vector<Ref<Egg>>& eggs() const { return phase->choiceContainer->eggs(); }
  // Null when the pedestal is empty, which the tests use as the sign that nothing is chosen.
  Egg* chosen() const { return dynamic_cast<Egg*>(phase->choicePoint->ChoosedItem()); }
  Egg* held() const { return dynamic_cast<Egg*>(phase->itemChooser->ChoosedItem()); }
  static Button* accept() { return Element<ChoicePhaseScreen>()->acceptButton; }
  bool IsBubbleShown() const { return phase->epicBubble->scaleBody->localScale().x > 0.5f; }

  static Vec2 Basket() { return OnScreen(stage::kChoiceOrigin + 2.f * kUp); }
  Vec2 Pedestal() const { return OnScreen(phase->choicePoint->checkCenter->position()); }
  /// Gives the egg that the finger got, which may be one that lay over it.
  Egg* Grab(const Egg* egg) {
    pointers().Press(At(egg));
    RunFrames(2);
    // Null when the grip took nothing, for example while the chooser is locked.
    return held();
  }
  void LetGo() {
    pointers().Release();
    RunFor(0.7f);
  }
  // Use the returned egg from here on: the one asked for may have been covered by another.
  Egg* Choose(const Egg* egg) {
    Egg* taken = Grab(egg);
    MoveFinger(Pedestal());
    LetGo();
    return taken;
  }
  bool IsInBasket(const Egg* egg) const {
    const Vec3 place = egg->node()->position() - stage::kChoiceOrigin;
    const float radius = phase->choiceContainer->heap->Get<EggFence>()->nestRadius;
    // Height has no upper limit, so an egg on top of a tall heap still counts; one below the
    // origin has fallen through.
    return place.y > 0 && std::hypot(place.x, place.z) < radius;
  }

  Ref<ChoicePhase> phase;
};

TEST_F(ChoicePhaseTest, TheHeapHoldsTheUnopenedEggsOfReachedSetsAndThoseWonOnTheWheel) {
  const auto set = Set(0);
  set->levelModelInfos.resize(4);
  set->epicChanceData = {{10, 20, 30}, {1, 2}};
  // One egg has been opened, so the heap starts at the second of the four.
  set->SavedModelData().modelId = 1;
  const auto prize = WinOnTheWheel(*set);
  // The record of a wall that the collection no longer has.
  PlayerData::Instance()
      .savedModelSets.Value.emplace_back(set->setType, 7)
      .AddRewardedModel(prize->Name());
  LayOut(0);

  // Three unopened eggs and one prize. The stale record names the same toy and must add nothing.
  ASSERT_EQ(eggs().size(), 4u);
  // The second egg gets 20 + 1 and the third 30 + 2. The fourth is past the end of both lists and
  // takes their last values again, 32.
  EXPECT_THAT(std::vector({eggs()[0]->epicPercent, eggs()[1]->epicPercent, eggs()[2]->epicPercent}),
              ElementsAre(21, 32, 32));
  EXPECT_EQ(eggs()[2]->modelInfo, nullptr);
  EXPECT_EQ(eggs()[3]->modelInfo, prize);
  EXPECT_THAT(eggs()[3]->epicPercent, testing::AllOf(testing::Ge(30), testing::Le(69)));
}

TEST_F(ChoicePhaseTest, ANewSetFallsInOnceEvenIfTheHeapIsHiddenMeanwhile) {
  PlayerData::Instance().level.Value = Set(1)->achieveLevel;
  GameStash::Get().newSet = Set(1);
  GameStash::Get().newSetType = Set(1)->setType;
  const size_t old = Set(0)->levelModelInfos.size();
  LayOut(0.4f);
  // The new set is still waiting to fall, yet it has already been taken out of the stash, so a
  // later layout cannot drop it again.
  EXPECT_EQ(eggs().size(), old);
  EXPECT_EQ(GameStash::Get().newSet, nullptr);

  // Hidden in the middle of the drop: the rest must follow once the heap is shown, without
  // repeating what already fell.
  phase->HideContainer();
  RunFor(0.5f);
  phase->ShowContainer();
  RunFor(4);
  ASSERT_EQ(eggs().size(), old + Set(1)->levelModelInfos.size());
  EXPECT_EQ(eggs()[old]->epicPercent, Set(1)->epicChanceData.startChances[0]);
  // Compared with an old egg, so that whatever holds only during the fall does not stay on the new
  // ones.
  EXPECT_EQ(eggs()[old]->rigidBody()->angularDamping, eggs()[0]->rigidBody()->angularDamping);
  EXPECT_THAT(eggs()[old]->node()->localScale(), IsNear(kOne));
  for (const Egg* egg : eggs()) EXPECT_TRUE(IsInBasket(egg));
}

TEST_F(ChoicePhaseTest, AWheelPrizeIsDroppedInOnlyOnce) {
  LayOut();
  const size_t before = eggs().size();
  // Won after the layout; otherwise the heap would hold this egg from the start.
  const FortuneLoot loot(Set(0), WinOnTheWheel(*Set(0)));
  // The same prize twice and a loot without a toy: only the first may add an egg.
  for (const FortuneLoot& prize : {loot, loot, FortuneLoot(50, nullptr)}) {
    phase->choiceContainer->OnFortuneWheelCompleteHandler(prize);
    RunFor(1);
  }
  ASSERT_EQ(eggs().size(), before + 1);
  EXPECT_EQ(eggs().back()->modelInfo, loot.modelInfo);
}

TEST_F(ChoicePhaseTest, TheButtonAndTheBubbleFollowTheEggOnThePedestal) {
  LayOut();
  EXPECT_FALSE(CanTap(accept()));
  Egg* first = Choose(eggs()[0]);
  ASSERT_EQ(chosen(), first);
  EXPECT_TRUE(CanTap(accept()));
  EXPECT_TRUE(IsBubbleShown());
  EXPECT_EQ(phase->epicBubble->percentText->text, std::to_string(int(first->epicPercent)) + "%");
  // An egg drawn onto the pedestal pops its bubble in afresh.
  phase->itemChooser->OnDroppedEggSelected(first);
  RunFor(0.05f);
  // Still small after 0.05 seconds, which shows that the bubble started over instead of staying at
  // full size.
  EXPECT_LT(phase->epicBubble->scaleBody->localScale().x, 0.6f);
  RunFor(0.3f);
  EXPECT_TRUE(IsBubbleShown());

  // Leaving the screen and coming back must not forget the egg that is already on the pedestal.
  GoTo(TypeScreen::NONE);
  GoTo(TypeScreen::CHOICE_PHASE_SCREEN);
  EXPECT_TRUE(CanTap(accept()));

  // The finger may have taken eggs()[1] the first time, so this picks whichever of the two is
  // still in the heap.
  Egg* second = Choose(eggs()[first == eggs()[1] ? 0 : 1]);
  RunFor(2);
  EXPECT_EQ(chosen(), second);
  // The pedestal holds one egg; the newcomer sends the earlier one back to the basket.
  EXPECT_TRUE(IsInBasket(first));
  EXPECT_FALSE(first->originalModel->IsActiveSelf());

  Grab(second);
  MoveFinger(Basket());
  LetGo();
  EXPECT_EQ(chosen(), nullptr);
  EXPECT_FALSE(CanTap(accept()));
  EXPECT_FALSE(IsBubbleShown());
}

TEST_F(ChoicePhaseTest, AnEggLetGoJustShortOfThePedestalIsDrawnOntoIt) {
  LayOut();
  int drops = 0;
  phase->itemChooser->OnDroppedEggSelected.Subscribe(phase, [&](Egg*) { ++drops; });
  const ChoicePoint& point = *phase->choicePoint;
  const Egg* egg = Grab(eggs()[0]);
  // Stops 0.3 outside the choosing radius, so that the release has to do the drawing in, not the
  // carrying.
  MoveFinger(OnScreen(point.checkCenter->position() + kForward * (point.chooseRadius + 0.3f)));
  EXPECT_EQ(chosen(), nullptr);
  LetGo();
  EXPECT_EQ(chosen(), egg);
  EXPECT_EQ(drops, 1);
  EXPECT_TRUE(CanTap(accept()));
}

TEST_F(ChoicePhaseTest, TheAcceptedEggIsStashedOutlivesThePhaseAndLosesItsTitle) {
  // With all the level's eggs opened, only the prize is left in the heap and index 0 is sure to be
  // it.
  Set(0)->SavedModelData().modelId = Set(0)->levelModelInfos.size();
  const auto prize = WinOnTheWheel(*Set(0));
  LayOut();
  const Ref<Egg> egg = Choose(eggs().at(0));
  // Fetched before accepting, because the letter leaves the egg then and could not be found under
  // it any more.
  const Ref<RigidBody> letter = egg->titleSpot->GetInChildren<RigidBody>();
  Tap(accept());
  // A second click right after the first must not complete the phase again.
  Element<ChoicePhaseScreen>()->OnAcceptButtonClick();
  RunFor(1.1f);

  const GameStash& stash = GameStash::Get();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(stash.eggFromChoice, egg->node());
  EXPECT_EQ(stash.set, Set(0));
  EXPECT_EQ(stash.eggModelInfo, prize);
  EXPECT_TRUE(stash.isFortuneWheelEgg);
  EXPECT_FALSE(phase->IsActiveAndEnabled());
  EXPECT_TRUE(egg->IsActiveAndEnabled());
  EXPECT_THAT(egg->body->localScale(), IsNear(kOne));
  // Having no parent, the letter neither follows the egg nor shares its lifetime; two seconds
  // later it is gone.
  EXPECT_EQ(letter->node()->parent(), nullptr);
  RunFor(2);
  EXPECT_FALSE(letter);
}

TEST_F(ChoicePhaseTest, AnEggStillInTheAirDoesNotReplaceTheAcceptedOne) {
  LayOut();
  const Egg* first = Choose(eggs()[0]);
  const Egg* late = Grab(eggs()[first == eggs()[1] ? 0 : 1]);
  MoveFinger(Basket());
  LetGo();
  Tap(accept());
  // Puts the loose egg right on the pedestal after the choice is final. Neither the choice nor the
  // fixed body of the accepted egg may change.
  late->node()->SetPosition(phase->choicePoint->checkCenter->position());
  RunFor(0.3f);
  EXPECT_EQ(chosen(), first);
  EXPECT_TRUE(first->rigidBody()->isKinematic);
}

TEST_F(ChoicePhaseTest, AScreenOverTheHeapStopsGrabbingButLosesNoEgg) {
  LayOut();
  const Egg* egg = Grab(eggs()[0]);
  // Locked while an egg is in the grip: the release must still free it, although no new grab
  // succeeds.
  ItemChooserLock::Get().IsDisabled = true;
  LetGo();
  EXPECT_FALSE(egg->IsInGrip());
  EXPECT_EQ(Grab(egg), nullptr);
  LetGo();

  // The heap is hidden and shown while this egg is on its way back. With its collider left off, it
  // would take no part in collisions any more.
  eggs()[1]->UnChoose(true, 30);
  phase->HideContainer();
  phase->ShowContainer();
  EXPECT_TRUE(eggs()[1]->node()->Get<Collider>()->enabled());
}

TEST_F(ChoicePhaseTest, HoweverEggsAreThrownTheyEndUpInTheBasketAndAtRest) {
  PlayerData::Instance().level.Value = Set(2)->achieveLevel;
  // As tall a heap as a keen player of the wheel gets.
  Set(0)->levelModelInfos.resize(15, Set(0)->modelInfos[0]);
  LayOut();
  for (int i = 0; i < 40; ++i) {
    const Vec2 anywhere = Vec2{Random::Value(), Random::Value()} * kScreenSize;
    Drag(At(Random::Pick(eggs())), anywhere, Random::Range(2, 14));
    RunFor(0.2f);
    for (const Egg* egg : eggs()) {
      // Checked after every throw, so an egg that escapes is caught at that throw and not only at
      // the end.
      ASSERT_LT(glm::distance(egg->node()->position(), stage::kChoiceOrigin), 12);
    }
  }
  RunFor(6);
  for (const Egg* egg : eggs()) {
    // A throw may happen to land on the pedestal, which is as good as the basket.
    EXPECT_TRUE(egg->IsChoosed() || IsInBasket(egg));
    EXPECT_LT(glm::length(egg->rigidBody()->velocity), 0.3f);
  }
}

TEST_F(ChoicePhaseTest, TheHintPressesOnAnEgg) {
  LayOut(0);
  const Node* hand = Element<TutorialsScreen>()->GetTutorialScreen<ChoiceTutorialScreen>()->hand;
  const auto isOnAnEgg = [&] {
    // The hand lives on the canvas and the eggs in the scene, so both are compared as screen
    // points, within 5 pixels.
    const Vec2 finger = UIScreens::Instance().canvas->WorldToScreen(hand->position());
    const auto isUnder = [&](const Egg* egg) { return glm::distance(At(egg), finger) < 5; };
    return hand->IsActiveInHierarchy() && std::ranges::any_of(eggs(), isUnder);
  };
  RunFor(2);
  EXPECT_TRUE(RunUntil(isOnAnEgg, 2));
  Choose(eggs()[0]);
  EXPECT_FALSE(hand->IsActiveInHierarchy());
}

TEST_F(ChoicePhaseTest, TheTeamHintComesOnceWhenThereAreToysForATeam) {
  QuorKit::gameConfig().enableFight = 1;
  // Four toys are too few and five bring the hint. Six would be enough as well, but by then it has
  // been shown.
  for (const auto& [toys, isDue] : {std::pair{4, false}, {5, true}, {6, false}}) {
    PlayerData::Instance().items.Value.resize(toys);
    LayOut(0.5f);
    EXPECT_EQ(Element<ChoicePhaseScreen>()->handTeamTutorial->IsActiveSelf(), isDue) << toys;
    // Ends the round completely, so that the next LayOut starts a phase and opens its screen anew.
    phase->Clear();
    GoTo(TypeScreen::NONE);
  }
}

}  // namespace
}  // namespace eggshelf
