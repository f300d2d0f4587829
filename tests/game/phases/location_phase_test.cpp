/*
 * Carries a finished toy around a diorama whose spots catch it when it is let go near them. The
 * fixture makes the toy first, starts the phase and then takes the diorama from the stash, where
 * the phase has put it. Later tests follow what outlasts the phase: saved toys, their stickers and
 * the diorama itself, which stays as long as the camera or the toy still needs it. The last ones
 * check the catalogue's dioramas and phases started without a toy of the level.
 */
#include "game/phases/location/location_phase.h"

#include "content/catalogue/catalogue_parts.h"
#include "engine/assets/assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "game/collection/model_set_system.h"
#include "game/loading/asset_load_utility.h"
#include "game/phases/location/location.h"
#include "game/phases/location/location_model.h"
#include "game/phases/location/location_spot.h"
#include "game/phases/location/object_dragger.h"
#include "game/phases/sticker/sticker_phase.h"
#include "game/save/player_data.h"
#include "game/screens/phases/phase_screen.h"
#include "game/screens/tutorials/tutorials_screen.h"
#include "game/stickers/sticker.h"
#include "game/stickers/sticker_model.h"
#include "game/toy/level_toy.h"
#include "game/toy/link_model.h"
#include "support/phase_test.h"

namespace eggshelf {
namespace {

class LocationPhaseTest : public PhaseTest {
 protected:
  // A screen point out of reach of the spots, so a toy let go here has to fly back.
  static constexpr Vec2 kNowhere{950, 300};

  LocationPhaseTest() {
    toy = MakeLevelToy(GameStash::Get().set->modelInfos.front())->node()->Get<LocationModel>();
    toy->linkModel->GroupAsCompleted(false);
    phase = Start<LocationPhase>(LocationPhaseTemplate());
    diorama = GameStash::Get().location;
    RunFor(1);
  }

  LocationSpot* Spot(int number) const { return diorama->locationSpots.at(number); }
  /// Where a child would aim: at the marker itself.
  Vec2 Marker(int number) const { return At(Spot(number)); }
  // Presses one unit above the toy's origin, measured in its own space, so the point follows the
  // toy to whichever spot it is in.
  void Grab() {
    pointers().Press(OnScreen(toy->node()->TransformPoint(kUp)));
    RunFrames();
  }
  // One whole drag. The default wait is enough for the toy to settle in a spot or fly back.
  void CarryTo(Vec2 point, float secondsAfter = 0.6f) {
    Grab();
    MoveFinger(point);
    pointers().Release();
    RunFor(secondsAfter);
  }
  static Button* next() { return Element<LocationPhaseScreen>()->nextButton; }
  static bool IsHintShown() {
    return Element<TutorialsScreen>()
        ->GetTutorialScreen<LocationTutorialScreen>()
        ->IsActiveAndEnabled();
  }

  Ref<LocationPhase> phase;
  Ref<LocationModel> toy;
  Ref<Location> diorama;
};

TEST_F(LocationPhaseTest, TheToyMovesFromSpotToSpotAndFreesEachAsItLeaves) {
  EXPECT_TRUE(IsHintShown());
  // Spot 1 comes twice, which works only if the toy freed it when it left.
  for (const int number : {1, 2, 0, 1}) {
    Grab();
    // Straight into the next spot's reach, with no step between.
    MoveFinger(Marker(number));
    // While the toy is in the hand it is in no spot, so the level cannot be finished.
    EXPECT_FALSE(CanTap(next()));
    pointers().Release();
    RunFor(0.6f);
    EXPECT_EQ(toy->SpotNumber, number);
    EXPECT_THAT(toy->node()->position(), IsNear(Spot(number)->linkPoint->position()));
    EXPECT_TRUE(CanTap(next()));
    for (const LocationSpot* spot : diorama->locationSpots) {
      EXPECT_EQ(spot->IsUsed(), spot == Spot(number));
      // The marker of the used spot shrinks away, and those of the others have to grow back.
      EXPECT_EQ(spot->body->localScale().x > 0.1f, spot != Spot(number));
    }
  }
  EXPECT_FALSE(IsHintShown());
}

TEST_F(LocationPhaseTest, LetGoElsewhereItFliesBackAndTheHintReturns) {
  CarryTo(Marker(1));
  CarryTo(kNowhere);
  EXPECT_THAT(toy->node()->position(), IsNear(phase->modelSpot->position()));
  EXPECT_LT(Angle(toy->node()->rotation(), kNoRotation), 0.1f);
  // Calls the handler directly, past the state of the button: with the toy in no spot it must
  // still not complete the phase.
  Element<LocationPhaseScreen>()->OnNextButtonClick();
  RunFor(3);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(IsHintShown());
}

TEST_F(LocationPhaseTest, AUsedSpotTakesNoSecondToy) {
  LocationModel* earlier =
      MakeLevelToy(GameStash::Get().set->modelInfos.back())->node()->Get<LocationModel>();
  // The number has to be set before the diorama places its saved toys, because it decides the
  // spot.
  earlier->SpotNumber = 2;
  earlier->DisableColliders();
  diorama->InitializeSavedModels({earlier});
  EXPECT_THAT(earlier->node()->position(), IsNear(Spot(2)->linkPoint->position()));
  CarryTo(Marker(2));
  EXPECT_FALSE(toy->IsInLinkSpot());
}

TEST_F(LocationPhaseTest, AToyTakesOnlyItsOwnSavedStickers) {
  Service<Catalogue>().AddManagers(CreateNode("Managers"));
  ModelSetSystem::Instance().PrepareStickerSet();
  const auto& picture = ModelSetSystem::Instance().stickersCollection.stickerSprites.at(0);
  // Both records name the same picture and differ just in their owner, so a single sticker on the
  // toy proves that the owner is compared.
  for (const std::string& owner : {std::string("another"), toy->node()->name}) {
    auto& record = PlayerData::Instance().savedStickers.Value.emplace_back();
    record.modelName = owner;
    record.stickerName = AssetLoadUtility::GetName(picture);
  }
  toy->InitializeStickers();
  RunFrames(3);
  const auto stickers = toy->linkModel->AnimatorBody()->GetAllInChildren<Sticker>();
  ASSERT_EQ(stickers.size(), 1u);
  const MaterialPtr flat = stickers[0]->stickerMeshRenderer->material();
  // Compares the texture and not the material, as it is the picture that has to match the record.
  EXPECT_EQ(flat->GetTexture(flat->mainTextureId()), Asset(picture)->texture);
}

TEST_F(LocationPhaseTest, TheDioramaGoesOnceTheToyAndTheCameraHaveLeft) {
  CarryTo(Marker(0));
  Tap(next());
  // A drag after the button must neither take the completion back nor add another.
  CarryTo(kNowhere);
  EXPECT_EQ(completions, 1);
  phase->Clear();

  Node* eye = Eye::Instance().node();
  const Vec3 watching = eye->position(), away = watching + 10.f * kRight;
  // Camera away, toy still in the diorama: it must stay.
  eye->SetPosition(away);
  RunFrames(3);
  ASSERT_TRUE(diorama && toy->node()->IsUnder(diorama->node()));
  // Now the other way round, with the toy taken out and the camera back: it must stay as well. It
  // may go when both have left, and the toy must survive it.
  eye->SetPosition(watching);
  toy->node()->SetParent(nullptr);
  RunFrames(3);
  EXPECT_TRUE(diorama);
  eye->SetPosition(away);
  RunFrames(3);
  EXPECT_FALSE(diorama);
  EXPECT_TRUE(toy);
}

TEST_F(LocationPhaseTest, ADiscardedLevelTakesItsDioramaAlong) {
  // No completion came before this Clear, so the diorama goes at once, although the camera is
  // still looking at it.
  phase->Clear();
  RunFrames();
  EXPECT_FALSE(diorama);
}

TEST_F(LocationPhaseTest, EveryDioramaKeepsItsBudgetAndHasSpotsThatAFingerCanTellApart) {
  for (const CatalogueText::Set& set : Service<Catalogue>().sets()) {
    SCOPED_TRACE(set.look.name);
    Node* root = Instantiate(*Asset(DioramaTemplate(set.look)), phase->locationShowSpot->pose());
    size_t triangles = 0;
    for (const MeshRenderer* renderer : root->GetAllInChildren<MeshRenderer>()) {
      // Counts a mesh again for each renderer that shows it, since each one is drawn.
      triangles += renderer->sharedMesh->TriangleCount();
    }
    EXPECT_LT(triangles, 26'000u);
    const auto spots = root->GetAllInChildren<LocationSpot>();
    for (const LocationSpot* spot : spots) {
      const Vec3 magnet = spot->magniteCenter->position();
      // The centre of a spot's reach must attract that spot alone. If a neighbour's reach covered
      // it, the count would be 2 and a toy dropped there could go to either.
      EXPECT_EQ(std::ranges::count_if(spots, [&](auto* other) { return other->Attracts(magnet); }),
                1);
    }
    Destroy(root);
  }
}

using OwnToyTest = PhaseTest;

TEST_F(OwnToyTest, WithoutALevelsToyTheLastPhasesPlayWithOneOfTheirOwn) {
  // Wraps a phase template so that its root also gets a toy of its own. The template is captured
  // by value, because the inner function runs after this parameter has gone.
  const auto withToy = [](Template phase) {
    return Template{phase.name, [phase](Node* root) {
                      phase.build(root);
                      const auto& look = GameStash::Get().set->modelInfos.front()->modelTemplate;
                      Node* toy = Instantiate(*AssetLoadUtility::GetPreloadedAsset(look), root);
                      // The toy starts switched off, so the phase has to wake it before it can be
                      // used.
                      toy->SetActive(false);
                      // Get gives null for the sticker phase, which finds the toy without this
                      // field being set.
                      if (auto* location = root->Get<LocationPhase>())
                        location->locationModel = toy->Get<LocationModel>();
                    }};
  };
  StickerPhase* stickers = Start<StickerPhase>(withToy(StickerPhaseTemplate()));
  RunFor(1);
  EXPECT_TRUE(stickers->stickerModel()->IsActiveAndEnabled());
  stickers->End();

  const LocationPhase* location = Start<LocationPhase>(withToy(LocationPhaseTemplate()));
  RunFor(1);
  EXPECT_THAT(location->locationModel->node()->position(), IsNear(location->modelSpot->position()));
}

}  // namespace
}  // namespace eggshelf
