/*
 * Checks the small widgets laid over the game: the row of level markers, the wallet, the progress
 * egg and the star wipe before fights. Some are driven by going to a screen, others directly
 * through their own calls, with time run in between. Beyond how they look, the tests check what
 * they leave behind: nodes in the scene, values on a shared material and the settings of the
 * world's camera.
 */
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/flow/launch_level_command.h"
#include "game/save/player_data.h"
#include "game/screens/fights/fight_transition_screen.h"
#include "game/screens/widgets/dust_wallet_widget.h"
#include "game/screens/widgets/level_progress_widget.h"
#include "game/screens/widgets/level_widget_step.h"
#include "game/screens/widgets/progress_widget.h"
#include "game/screens/widgets/ui_progress_egg.h"
#include "support/interface_test.h"

namespace eggshelf {
namespace {

class WidgetsTest : public InterfaceTest {
 protected:
  WidgetsTest() { BuildInterface(); }

  /// A letter for each marker: clear, active or done.
  static std::string Row() {
    std::string row;
    for (const auto& step : Element<LevelProgressWidget>()->progressWidget->steps()) {
      // The state's number picks the letter, 1 to 3 giving c, a and d. A marker in state 0 shows
      // up as a question mark.
      row += "?cad"[static_cast<int>(step->CurrentState())];
    }
    return row;
  }
};

TEST_F(WidgetsTest, TheRowFollowsTheLevelEvenWhileHiddenAndLeavesNothingBehind) {
  // Asked for before the nodes are counted, so that anything its first use adds isn't taken for a
  // leftover of the row.
  PlayerData::Instance();
  const size_t emptyScene = Scene::Current().NodeCount();
  // Four markers with the first active, set up while the row is still hidden. Step 3 then makes
  // the last one active, and step 4 lies past the end, so all are done.
  LaunchLevelCommand::OnInitializeWidget(4, 0);
  EXPECT_EQ(Row(), "accc");
  GoTo(TypeScreen::FOIL_PHASE_SCREEN);
  LaunchLevelCommand::OnUpdateWidget(3);
  EXPECT_EQ(Row(), "ddda");

  const Node* gift =
      Element<LevelProgressWidget>()->progressWidget->steps()[3]->uniqueImage->node();
  RunFor(0.75f);
  // The active gift pulses above its normal size. Once done it must come to rest at exactly one,
  // not wherever the pulse was.
  EXPECT_GT(gift->localScale().x, 1.1f);
  LaunchLevelCommand::OnUpdateWidget(4);
  RunFor(1);
  EXPECT_EQ(Row(), "dddd");
  EXPECT_THAT(gift->localScale(), IsNear(kOne));

  // A row of no markers has to remove the earlier ones, which the node count confirms.
  LaunchLevelCommand::OnInitializeWidget(0, 0);
  RunFrames();
  EXPECT_EQ(Scene::Current().NodeCount(), emptyScene);
}

TEST_F(WidgetsTest, TheWalletAppearsAfterTheFirstWonFight) {
  PlayerData::Instance().money.Value = 75;
  for (const bool hasWon : {false, true}) {
    PlayerData::Instance().wasFirstWinFight.Value = hasWon;
    // Going through NONE shows the screen anew, so the changed flag is taken into account.
    GoTo(TypeScreen::NONE);
    GoTo(TypeScreen::CHOICE_PHASE_SCREEN);
    EXPECT_EQ(IsShown<DustWalletWidget>(), hasWon);
  }
  EXPECT_EQ(Element<DustWalletWidget>()->amountText->text, "75");
}

TEST_F(WidgetsTest, TheProgressEggFillsBetweenItsBoundsAndLeavesItsMaterialOpaque) {
  const Canvas* canvas = UIScreens::Instance().canvas;
  const auto material = Material::Create("ProgressEgg");
  Node* node = CreateNode("Egg");
  // Shared, so the egg writes to this very material and the test can read the values back.
  node->Add<MeshRenderer>()->sharedMaterials = {material};
  node->AddChild("BotBound", canvas->ScreenToWorld({540, 480}));
  node->AddChild("TopBound", canvas->ScreenToWorld({540, 960}));
  const Ref<UIProgressEgg> egg = node->Add<UIProgressEgg>();
  egg->FindBounds();
  egg->InitializePositions(canvas->worldCamera);
  egg->UpdateClipPosition(1.5f);
  // With the bounds at 0.25 and 0.5 of the height, 1.5 gives 0.25 + 1.5 * 0.25 = 0.625, so a share
  // above 1 runs on past the top bound.
  EXPECT_NEAR(material->GetVector("_ClipPosition").y, 0.625f, 1e-3f);

  egg->Hide(0.25f);
  RunFor(0.1f);
  EXPECT_LT(material->GetFloat("_Alpha"), 1);
  RunFor(0.3f);
  EXPECT_FALSE(egg);
  // The material outlives the egg. Left faded, it would make the next egg that uses it start out
  // transparent.
  EXPECT_EQ(material->GetFloat("_Alpha"), 1);
}

TEST_F(WidgetsTest, TheFightWipeLeavesTheWorldOnlyWhatShowsThroughItsStar) {
  Graphics& graphics = Service<Graphics>();
  graphics.OpenOffscreen(54, 96);
  // Smoothed edges would blend neighbouring colours and blur the line between a pixel that shows
  // the world and one that doesn't.
  graphics.edgeSmoothing = EdgeSmoothing::Off;
  Camera* world = CreateNode("World")->Add<Camera>();
  world->depth = -100;
  FightTransitionScreen* wipe = Element<FightTransitionScreen>();
  wipe->Show(true);
  wipe->StartSequence(wipe->FadeIn());
  int opened = 0;
  int blinded = 0;
  for (int frame = 0; frame < 40; ++frame) {
    RunFrames();
    blinded += world->cullingMask == 0;
    // A frame without a rectangle has no opening to examine, so it counts at most as blinded.
    if (!world->shownRect) continue;
    // Where the world does not show, its colour makes no difference.
    world->backgroundColor = Rgb(0xff0000);
    // The same frame is drawn twice with a different background for the world. A pixel that
    // changes lets the world through, one that doesn't hides it.
    const Picture red = graphics.Capture();
    world->backgroundColor = Rgb(0x00ff00);
    const Picture green = graphics.Capture();
    int open = 0;
    for (int y = 0; y < red.height; ++y) {
      for (int x = 0; x < red.width; ++x) {
        // Takes the centre of the pixel as a share of the picture: column 0 of 54 gives 0.5 / 54,
        // about 0.009.
        const Vec2 place = (Vec2(x, y) + 0.5f) / Vec2(red.width, red.height);
        if (world->shownRect->Contains(place)) {
          // The rectangle encloses a star, so pixels inside it may be covered too. They are
          // counted, not required to differ.
          open += red.At(x, y) != green.At(x, y);
          continue;
        }
        ASSERT_EQ(red.At(x, y), green.At(x, y)) << "at " << x << ", " << y << " in frame " << frame;
      }
    }
    opened += open > 0;
  }
  // Guards against a loop that passes because the wipe never opened, or never blanked the world
  // completely.
  EXPECT_GT(opened, 5);
  EXPECT_GT(blinded, 0);
  wipe->Hide(true);
  RunFrames();
  // Hiding at once must give the camera back its full view, even in the middle of the wipe.
  EXPECT_FALSE(world->shownRect);
  EXPECT_EQ(world->cullingMask, kAllLayers);
}

}  // namespace
}  // namespace eggshelf
