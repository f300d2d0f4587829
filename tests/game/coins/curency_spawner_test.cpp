/*
 * Pays out currency in the full interface and follows the coins from the toy to the wallet. The
 * saved total changes at once, while the number shown catches up as coins land, so the tests read
 * both at several moments. The constructor puts stage, interface and money in place before it
 * opens the screen on which coins are earned.
 */
#include "game/coins/curency_spawner.h"

#include "content/stage/stage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/camera/eye.h"
#include "game/feedback/vibration_initiator.h"
#include "game/save/player_data.h"
#include "game/screens/widgets/dust_wallet_widget.h"
#include "support/interface_test.h"

namespace eggshelf {
namespace {

class CoinsTest : public InterfaceTest {
 protected:
  CoinsTest() {
    Instantiate({"Stage", BuildStage});
    BuildInterface();
    Money() = 10;
    GoTo(TypeScreen::CHOICE_PHASE_SCREEN);
    toy = CreateNode("Toy");
    // The position is given in the eye's own space, 6 units ahead, to keep the toy in view
    // wherever the eye stands.
    toy->SetPosition(Eye::Instance().node()->TransformPoint({0.5f, -1, 6}));
  }

  static int& Money() { return PlayerData::Instance().money.Value; }
  static std::string Shown() { return Element<DustWalletWidget>()->amountText->text; }
  static const std::vector<Node*>& Coins() { return CurencySpawner::Instance().node()->children(); }
  // The spawner takes the new total and not the gain: with 10 in hand, earning 100 passes 110.
  void Earn(int amount, int coins = 25) {
    CurencySpawner::Instance().SpawnCoinsToStash(CurrencyType::Recycle, toy, coins,
                                                 Money() + amount);
  }

  Ref<Node> toy;
};

TEST_F(CoinsTest, TheTotalIsSavedAtOnceAndCoinsFlyFromTheToyIntoTheWallet) {
  CurencySpawner::Instance().SetupOffset(kUp);
  int arrived = 0;
  CurencySpawner::Instance().OnCoinArrived.Subscribe(toy, [&] { ++arrived; });
  Earn(100);
  EXPECT_EQ(StoredValue<int>("money", 0).Value, 110);
  const Vec2 start = UIScreens::Instance().canvas->WorldToScreen(Coins().at(0)->position());
  // The coins have to start at the offset point above the toy, so the offset of kUp is added
  // before projecting.
  const Vec2 onToy = Eye::Instance().MainCamera()->WorldToScreenPoint(toy->position() + kUp);
  EXPECT_LT(glm::distance(start, onToy), 8);

  RunFor(0.4f);
  EXPECT_TRUE(IsShown<DustWalletWidget>()) << "although no fight has been won";
  EXPECT_EQ(Shown(), "10");
  RunFor(2);
  EXPECT_EQ(Shown(), "110");
  EXPECT_EQ(arrived, 25);
  EXPECT_TRUE(Coins().empty());
}

TEST_F(CoinsTest, OverlappingRewardsAndAPurchaseBetweenThemAllCount) {
  Earn(100);
  RunFor(0.7f);
  // Money is spent while coins are still flying. The total goes 110, 60, 90 and 40, and the wallet
  // must end there too instead of at a total that an earlier reward aimed for.
  Money() -= 50;
  Earn(30, 0);
  RunFor(0.7f);
  Money() -= 50;
  RunFor(2);
  EXPECT_EQ(Money(), 40);
  EXPECT_EQ(Shown(), "40");
  EXPECT_FALSE(VibrationInitiator::Instance().IsPulsing());
}

TEST(CurrencyPalleteTest, MoreCoinsComeCloserTogether) {
  const CurrencyPallete pallete;
  // A straight line through the first two values would fall below zero at 80 coins, where 0.01 s
  // is expected instead.
  for (const auto& [count, seconds] : {std::pair{1, 0.1f}, {25, 0.056f}, {80, 0.01f}}) {
    EXPECT_NEAR(pallete.DelayBetween(count), seconds, 1e-3f) << count;
  }
}

}  // namespace
}  // namespace eggshelf
