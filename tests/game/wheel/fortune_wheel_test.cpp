/*
 * Plays the fortune wheel through its screen and its content: which prizes are on offer, how a
 * spin is paid for, where it stops and what is saved. The fixture loads a prepared collection.
 * Stock() rebuilds the prize list without opening the screen, whereas Tap goes through the robot
 * and fails if an element cannot be reached. Many expectations rest on position, the index of a
 * set in the model list, because toys are offered and won in that order.
 */
#include "engine/platform/application.h"
#include "engine/ui/button.h"
#include "game/collection/model_set_system.h"
#include "game/input/item_chooser_lock.h"
#include "game/save/player_data.h"
#include "game/screens/controls/pointer_detecter.h"
#include "game/screens/phases/choice_phase_screen.h"
#include "game/screens/widgets/ui_progress_egg.h"
#include "game/wheel/eggs_wheel_screen.h"
#include "game/wheel/fortune_circle_segment.h"
#include "game/wheel/fortune_wheel_content.h"
#include "kit/ads/house_card.h"
#include "kit/qk_manager.h"
#include "support/collection_test.h"

namespace eggshelf {
namespace {

using testing::Contains;

class WheelTest : public CollectionTest {
 protected:
  WheelTest() {
    Prepare();
    Load();
    RunFor(1);
  }

  static PlayerData& player() { return PlayerData::Instance(); }
  static FortuneWheelContent& content() { return FortuneWheelContent::Instance(); }
  static EggsWheelScreen& screen() { return Screen<EggsWheelScreen>(); }
  static Button* wheelButton() { return Screen<ChoicePhaseScreen>().wheelButton; }
  // Reads the stored value instead of the live one, so a check also proves that the change was
  // saved.
  static int Saved(const char* key) { return StoredValue<int>(key, 0).Value; }
  static void WinSpareToyOf(int position) {
    // Takes the first toy the set does not use; at() throws if there is none.
    SetAt(position).SaveRewardedModel(SetAt(position).GetNotUsedModelInfos().at(0)->Name());
  }

  void Tap(const Component* element) {
    // A failed ASSERT only leaves this function; the calling test goes on.
    ASSERT_TRUE(CanTap(element));
    Do(robot().TapElement(element->node()));
    RunFor(0.4f);
  }

  /// The wheel's prizes before they are shuffled: a set's position for a toy, -1 for dust.
  static std::vector<int> Stock() {
    content().UpdateDynamicFortuneLoot();
    content().UpdateWheelData();
    const ModelSets& sets = ModelSetSystem::Instance().modelSetData.modelSetList;
    std::vector<int> stock;
    for (const auto& loot : content().fortuneWheelStorables()) {
      // The position is found by comparing pointers, so the loot must refer to the very set held
      // in the list.
      stock.push_back(loot->IsMoney() ? -1 : std::ranges::find(sets, loot->set) - sets.begin());
    }
    return stock;
  }

  /// Degrees between a slice's picture and the pointer at the top.
  static float FromPointer(const FortuneCircleSegment& slice) {
    const Vec3 way = slice.IconRT()->position() - screen().fortuneWheel->node()->position();
    // With x as the first argument the angle is measured from straight up: (0, 1) gives 0 degrees
    // and (1, 0) gives 90. The sign is dropped, so left and right count alike.
    return std::abs(glm::degrees(std::atan2(way.x, way.y)));
  }
};

TEST_F(WheelTest, OffersOnlyToysThatAreNeitherOwnedNorWonAndHaveAShelf) {
  EXPECT_EQ(Stock(), (std::vector{0, 1, 2, 3, 4, 5, -1, -1}));
  Own(0, 5);
  WinSpareToyOf(2);
  // Set 0 is owned and set 2 has a toy already won. Both drop out, and sets 6 and 7 move up to
  // keep six toys beside two helpings of dust.
  EXPECT_EQ(Stock(), (std::vector{1, 3, 4, 5, 6, 7, -1, -1}));
  EXPECT_TRUE(content().dynamicFortuneLoots()[0]->IsMoney());
  player().fortuneStep.Value = 2;
  Stock();
  EXPECT_EQ(content().dynamicFortuneLoots()[0]->set.get(), &SetAt(1)) << "that dust is spent";

  // Two walls are built: the unlocked one and the next.
  for (int position = 0; position < 18; ++position) Own(position, 5);
  // Only two sets are left, so dust fills the remaining six of the eight slices.
  EXPECT_EQ(Stock(), (std::vector{18, 19, -1, -1, -1, -1, -1, -1}));
  player().skippedWheelMoney.Value = 1;
  // With dust skipped nothing fills the gaps, and the wheel shrinks to two slices.
  EXPECT_EQ(Stock(), (std::vector{18, 19}));
}

TEST_F(WheelTest, EverySpinStopsWithItsPrizeUnderThePointerUntilNoneIsLeft) {
  // Toys only, so that the wheel shrinks from eight slices to one.
  player().skippedWheelMoney.Value = 1;
  player().money.Value = 10 * content().spinPrice;
  // Takes the upper ten sets out of the running, which leaves exactly ten prizes, sets 0 to 9, for
  // ten paid spins.
  for (int position = 10; position < 20; ++position) WinSpareToyOf(position);
  for (int position = 0; position < 10; ++position) {
    Tap(wheelButton());
    Tap(screen().spinButton);
    // While the wheel turns, the player can neither spin again nor leave.
    EXPECT_FALSE(CanTap(screen().spinButton) || CanTap(screen().closeButton));
    ASSERT_TRUE(RunUntil([&] { return !SetAt(position).RewardedModelInfos().empty(); }));
    // The price is already deducted and saved when the prize arrives: after the first spin nine
    // prices are left, after the last none.
    EXPECT_EQ(Saved("money"), (9 - position) * content().spinPrice);

    const FortuneWheel& wheel = *screen().fortuneWheel;
    // Eight slices for the first three spins, then one fewer each time: seven at position 3 and a
    // single one at position 9.
    ASSERT_EQ(std::ssize(wheel.segments()), std::min(8, 10 - position));
    const FortuneCircleSegment& won = *wheel.segments()[wheel.GetNumber()];
    EXPECT_EQ(won.Loot().set.get(), &SetAt(position));
    // The wheel may stop off centre by endAngleError; one more degree is allowed for the
    // measurement.
    EXPECT_LT(FromPointer(won), wheel.endAngleError + 1);

    // Held as a Ref so that it turns false when the egg is destroyed, as checked after the tap.
    const Ref<UIProgressEgg> egg = won.EggObject();
    EXPECT_TRUE(egg->lightLook->IsActiveSelf() && !egg->detailedLook->IsActiveSelf());
    RunFor(4);
    Tap(screen().pointerDetecter);
    EXPECT_FALSE(egg);
  }
  EXPECT_EQ(Saved("fortuneStep"), 10);
  // With no prizes left the button disappears from the choice screen.
  EXPECT_FALSE(wheelButton()->node()->IsActiveSelf());
}

TEST_F(WheelTest, AWatchedAdvertisementSpinsForFreeAndDustCollectsItself) {
  // With the first set owned, the first prize in line is dust, as the stock test shows.
  Own(0, 5);
  Tap(wheelButton());
  Tap(screen().boostButton);
  // Closing the card at once earns no reward, so the wheel must not have turned.
  Ref<HouseCard>(Scene::Current().Find<HouseCard>())->Close();
  RunFor(1);
  EXPECT_FALSE(screen().fortuneWheel->HaveRotated());

  Tap(screen().boostButton);
  ASSERT_TRUE(RunUntil([] { return player().fortuneStep.Value == 1; }, 15));
  // Nothing is tapped after the spin: dust is credited and the screen closes by itself.
  EXPECT_EQ(UIScreens::Instance().CurrentScreen, TypeScreen::CHOICE_PHASE_SCREEN);
  EXPECT_EQ(Saved("money"), 100);
  EXPECT_THAT(messages, Contains("ads - money: 100"));
  EXPECT_THAT(messages, testing::Not(Contains(testing::StartsWith("soft_outcome"))));
}

TEST_F(WheelTest, ANewcomerCanLeaveExactlyWhenThereIsNoWayToSpin) {
  Tap(wheelButton());
  const struct {
    int money;
    // A price of 50 can just be met in the first row. In the others 49 falls short, and only being
    // online with an advertisement available offers another way to spin, which keeps the close
    // button locked.
    bool isOnline, hasAd, canLeave;
  } cases[] = {{50, false, false, false},
               {49, true, true, false},
               {49, false, true, true},
               {49, true, false, true}};
  for (const auto& row : cases) {
    player().money.Value = row.money;
    Service<Application>().isInternetReachable = row.isOnline;
    QKManager::Instance().config.rewardedAvailable = row.hasAd;
    // Gives the open screen time to notice the new conditions.
    RunFor(1);
    EXPECT_EQ(CanTap(screen().closeButton), row.canLeave) << &row - cases;
  }
}

TEST_F(WheelTest, LeavingWithoutASpinCostsNothingAndKeepsThePrizes) {
  // A player who has already spun; the newcomer above, at step 0, could not simply leave.
  player().fortuneStep.Value = 1;
  player().money.Value = 49;
  Tap(wheelButton());
  EXPECT_TRUE(ItemChooserLock::Get().IsDisabled);
  // A copy of the slices, compared after reopening to show that the wheel was not rebuilt.
  const auto slices = screen().fortuneWheel->segments();
  Tap(screen().spinButton);
  EXPECT_EQ(screen().notEnoughMoneyGroup->alpha, 1);
  RunFor(2.5f);
  EXPECT_EQ(screen().notEnoughMoneyGroup->alpha, 0);

  // Clicked directly because Tap would let 0.4 s pass, and the next check concerns the moment the
  // fade begins.
  screen().closeButton->OnClick();
  EXPECT_FALSE(CanTap(screen().spinButton)) << "while the screen fades";
  RunFor(1);
  EXPECT_FALSE(ItemChooserLock::Get().IsDisabled);
  Tap(wheelButton());
  EXPECT_EQ(screen().fortuneWheel->segments(), slices);
  EXPECT_EQ(slices[0]->IconRT()->localScale(), kOne);
  EXPECT_EQ(player().money.Value, 49);
  EXPECT_EQ(player().fortuneStep.Value, 1);
}

TEST_F(WheelTest, TheListCanBeExtendedToFurtherWallsAndMended) {
  ModelSets& sets = ModelSetSystem::Instance().modelSetData.modelSetList;
  const size_t authored = content().fortuneLoots.size();
  sets.push_back(sets[0]->Clone(1));
  sets.push_back(sets[1]->Clone(1));
  // Run twice to show that a second pass adds nothing: the list is three entries longer, not six.
  for (int again = 0; again < 2; ++again) content().InitializeByModelSetData();
  ASSERT_EQ(content().fortuneLoots.size(), authored + 3);
  EXPECT_EQ(content().fortuneLoots.back()->set, sets.back());

  // Puts a different model into the loot. The update must bring it back to the first toy its set
  // does not use.
  content().fortuneLoots[0]->modelInfo = sets[0]->modelInfos[0];
  content().UpdateModelInfos(sets[0]->setType);
  EXPECT_EQ(content().fortuneLoots[0]->modelInfo, sets[0]->GetNotUsedModelInfos()[0]);
}

TEST_F(GameTest, TheRobotWinsAnEggOnTheWheelAndShelvesItsToy) {
  // Unlike the tests above, this one launches the whole game and leaves the choice to visit the
  // wheel to the robot.
  Launch({.extras = true});
  PlayLevels(4);
  EXPECT_EQ(robot().tally.spins, 1);
  const ModelSet& first = *ModelSetSystem::Instance().modelSetData.modelSetList[0];
  EXPECT_TRUE(first.IsModelAlreadyGetted(*first.GetNotUsedModelInfos().at(0)));
}

}  // namespace
}  // namespace eggshelf
