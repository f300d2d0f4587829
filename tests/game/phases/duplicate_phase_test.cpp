/*
 * Plays until a toy comes up a second time and checks both ways out of the choice between the two
 * copies. The fixture makes the toy repeat; the tests then compare the sticker records in the
 * player data, the stored sticker meshes and the toys in the scene, which must agree whichever
 * copy stays. The twin is told apart by not being the toy in the stash, so it has to be looked up
 * while the choice is still open.
 */
#include "game/phases/duplicate/duplicate_phase.h"

#include "content/stage/stage.h"
#include "engine/ui/button.h"
#include "game/collection/model_set_system.h"
#include "game/flow/command_invoker.h"
#include "game/flow/launch_level_command.h"
#include "game/phases/duplicate/duplicate_choice_screen.h"
#include "game/phases/duplicate/duplicate_system.h"
#include "game/phases/location/location_phase.h"
#include "game/save/game_stash.h"
#include "game/save/player_data.h"
#include "game/screens/controls/choice_panel.h"
#include "game/screens/ui_screens.h"
#include "game/stickers/baked_sticker.h"
#include "game/stickers/stickers_mesh_manager.h"
#include "game/toy/link_model.h"
#include "support/game_test.h"

namespace eggshelf {
namespace {

/// The first set's eggs all hold the same toy, and the first of them has been played.
class DuplicateTest : public GameTest {
 protected:
  DuplicateTest() {
    const ModelSetType type = ModelSetType::Heroes;
    Launch({.favouriteSet = type});
    GameStash::Get().isAdsOff = true;
    ModelInfos& order = ModelSetSystem::Instance().GetModelSetByType(type, 0)->levelModelInfos;
    // The first element is copied into a temporary, because assign must not be given a reference
    // into the vector it overwrites.
    order.assign(order.size(), ModelInfos::value_type(order[0]));
    PlayLevels(1);
  }

  static DuplicateChoiceScreen& screen() {
    return *UIScreens::Instance().GetElement<DuplicateChoiceScreen>();
  }
  static const SavedStickers& Stickers() { return PlayerData::Instance().savedStickers.Value; }
  // Splits the saved stickers by copy, in saved order: false gives the meshes of the owned toy,
  // true those of the new one.
  static std::vector<int> MeshesOf(bool isDuplicate) {
    std::vector<int> meshes;
    for (const auto& record : Stickers()) {
      if (record.isDuplicate == isDuplicate) meshes.push_back(record.stickerMeshIndex);
    }
    return meshes;
  }
  // Returns the first toy that the stash does not hold, or null when there is no other.
  static Ref<LinkModel> Twin() {
    for (LinkModel* toy : Scene::Current().FindAll<LinkModel>()) {
      if (toy != GameStash::Get().linkModel.get()) return toy;
    }
    return nullptr;
  }
  // Card 0 stands for the owned toy and card 1 for the new one, so a bool can serve as the id;
  // at() throws if the cards are not there.
  void TapCard(int id) {
    Do(robot().TapElement(screen().node()->GetAllInChildren<ChoicePanel>().at(id)->node()));
  }
};

TEST_F(DuplicateTest, TheKeptCopyGoesOnWithItsStickersAndTheOtherPaysAHundred) {
  EXPECT_EQ(PlayerData::Instance().money.Value, 0) << "a new toy brings no choice";
  for (const bool keepsNew : {true, false}) {
    PlayUntilScreen(TypeScreen::DUPLICATE_SCREEN);
    // The hint shows at once for the first choice; in the second round it is absent at first and
    // appears within the 3.2 seconds waited below.
    const bool isFirstChoice = keepsNew;
    EXPECT_EQ(DuplicateSystem::Instance().hint.isTutorialActive(), isFirstChoice);
    RunFor(3.2f);
    EXPECT_TRUE(DuplicateSystem::Instance().hint.isTutorialActive());
    EXPECT_FALSE(Robot::CanTap(screen().okButton->node()));

    const Ref<LinkModel> made = GameStash::Get().linkModel, twin = Twin();
    EXPECT_EQ(twin->node()->GetAllInChildren<BakedSticker>().size(), MeshesOf(false).size());
    // Read before the choice, since afterwards the kept records count as owned ones whichever copy
    // they came from.
    const std::vector<int> kept = MeshesOf(keepsNew);
    ASSERT_FALSE(kept.empty() || MeshesOf(!keepsNew).empty());
    const int money = PlayerData::Instance().money.Value;
    // The other card is tapped first, so the last tap before the button has to decide; the tap
    // after the button must change nothing.
    TapCard(!keepsNew);
    TapCard(keepsNew);
    Do(robot().TapElement(screen().okButton->node()));
    TapCard(!keepsNew);

    PlayUntilPhase<LocationPhase>();
    EXPECT_EQ(GameStash::Get().linkModel, keepsNew ? made : twin);
    // The reference to the toy that was turned down must have become empty, which shows that the
    // toy is destroyed and not just hidden.
    EXPECT_FALSE(keepsNew ? twin : made);
    EXPECT_THAT(GameStash::Get().linkModel->node()->position(), IsNear(stage::kToySpot, 0.1f));
    EXPECT_EQ(MeshesOf(false), kept);
    EXPECT_EQ(Stickers().size(), kept.size());
    EXPECT_EQ(StickersMeshManager::StoredIndexes(), std::set<int>(kept.begin(), kept.end()))
        << "the meshes of the other copy are deleted";
    EXPECT_EQ(PlayerData::Instance().money.Value, money + 100);
    PlayLevels(1);
  }
}

TEST_F(DuplicateTest, SkippingTheChoiceLeavesNoTwinBehind) {
  PlayUntilScreen(TypeScreen::DUPLICATE_SCREEN);
  const Ref<LinkModel> twin = Twin();
  ASSERT_TRUE(twin);
  const std::vector<int> owned = MeshesOf(false);
  // Moves on through the command and not through the screen, so no card has been picked and no
  // button pressed.
  CommandInvoker::Instance().GetCommand<LaunchLevelCommand>()->ToNextPhase();
  RunFrames(2);
  EXPECT_FALSE(twin || DuplicateSystem::Instance().hint.isTutorialActive());
  EXPECT_EQ(MeshesOf(false), owned) << "unchosen, the owned toy stays as it was";
  EXPECT_THAT(MeshesOf(true), testing::IsEmpty());
  EXPECT_EQ(StickersMeshManager::StoredIndexes(), std::set<int>(owned.begin(), owned.end()));
  PlayLevels(1);
}

}  // namespace
}  // namespace eggshelf
