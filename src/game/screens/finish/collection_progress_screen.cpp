/*
 * Works out how far the level brings the next set, then plays that as one sequence: an egg is
 * placed, its clip, percentage and sound run from the old share to the new, and a full share
 * unlocks the set. CheckForModelSet has to run before UpdateProgress, because it picks the target
 * and the shares and starts loading the egg that PlaceEgg takes as preloaded. The tap, the claim
 * button and a refused offer all leave through GoOn.
 */
#include "game/screens/finish/collection_progress_screen.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/collection/model_set_system.h"
#include "game/feedback/sound.h"
#include "game/feedback/vibration_initiator.h"
#include "game/loading/asset_load_utility.h"
#include "game/save/game_stash.h"
#include "game/save/player_data.h"
#include "game/screens/before_canvas.h"
#include "game/screens/controls/pointer_detecter.h"
#include "game/screens/controls/popping_button.h"
#include "game/screens/ui_screens.h"
#include "game/screens/widgets/ui_progress_egg.h"
#include "kit/quor_kit.h"
#include "kit/quor_kit_app.h"

namespace eggshelf {
namespace {

constexpr float kSecondsBeforeFill = 0.5f;
constexpr float kFillSeconds = 0.5f;
constexpr float kEggFadeSeconds = 0.25f;
constexpr float kShineSeconds = 0.3f;
/// Well above the egg's tip, so that the bright edge of the fill is gone too.
constexpr float kUncovered = 1.5f;

// Level 7 on the way from 5 to 10 gives 0.4. Equal ends would divide by zero and count as no
// progress; levels outside the range are held to 0 or 1.
float Share(int level, int from, int to) {
  if (from == to) return 0;
  return std::clamp(static_cast<float>(level - from) / static_cast<float>(to - from), 0.f, 1.f);
}

/// Swells quickly past the scale and settles on it.
Timeline Bounce(Node* node, float scale) {
  return Timeline(node)
      .Append(tween::Scale(node, 1.1f * scale, 0.1f))
      .Append(tween::Scale(node, scale, 0.2f));
}

}  // namespace

void CollectionProgressScreen::Created() {
  okButton->OnClick.Subscribe(this, &CollectionProgressScreen::GoOn);
  pointerDetecter->OnPointerDownAction.Subscribe(this, &CollectionProgressScreen::GoOn);
}

void CollectionProgressScreen::CheckForModelSet() {
  const int level = PlayerData::Instance().level.Value;
  const ModelSets& sets = ModelSetSystem::Instance().modelSetData.modelSetList;
  size_t reached = 0;
  // The last set is left out so that a next one remains to be the target. The last match wins, so
  // the list has to be in rising order of level. With sets at 0, 5 and 10, level 7 picks the one
  // at 5, aims at 10 and fills from 0.4 to 0.6; level 12 picks the same pair, and both shares are
  // 1.
  for (size_t i = 0; i + 1 < sets.size(); ++i) {
    if (level >= sets[i]->achieveLevel) reached = i;
  }
  targetSet_ = sets.at(reached + 1);
  const int from = sets[reached]->achieveLevel;
  const int to = targetSet_->achieveLevel;
  periods_ = {Share(level, from, to), Share(level + 1, from, to)};
  Log("{} -> {}", periods_.from, periods_.to);
  AssetLoadUtility::PreloadAssetAsync(targetSet_->progressEggTemplate);
}

void CollectionProgressScreen::UpdateProgress() {
  DismissEgg();
  filling_ = StartSequence(Filling());
}

void CollectionProgressScreen::Hide(bool immediately) {
  DismissEgg();
  FadingScreen::Hide(immediately);
}

Sequence CollectionProgressScreen::Filling() {
  const bool unlocks = periods_.to >= 1;
  shine->node()->SetActive(false);
  OfferTap(false);
  okButton->node()->SetActive(false);
  adsMediator->Disable();
  PlaceEgg();
  ingredientInfoRT->SetActive(true);
  ingredientProgressRT->SetActive(!unlocks);
  // Handed over before the animation starts, so hiding the screen halfway through the fill does
  // not lose the unlocked set.
  if (unlocks) {
    GameStash::Get().newSet = targetSet_;
    GameStash::Get().newSetType = targetSet_->setType;
  }
  ShowFill(periods_.from);
  co_await Seconds(kSecondsBeforeFill);

  VibrationInitiator::Instance().UpdateVibrationByType(VibrationPalleteType::CollectionProgress);
  fill_ = tween::Float(this, periods_.from, periods_.to, kFillSeconds,
                       [this](float fill) { ShowFill(fill); });
  co_await fill_;
  VibrationInitiator::Instance().StopVibration();
  if (unlocks) ShowUnlock();
  co_await Seconds(delayAfterFill);

  if (unlocks) {
    OfferNewSet();
  } else {
    OfferTap(true);
  }
}

void CollectionProgressScreen::PlaceEgg() {
  const auto egg = AssetLoadUtility::GetPreloadedAsset(targetSet_->progressEggTemplate);
  progressEgg_ = PlaceBeforeCanvas(*egg, eggPlaneOffset, eggScale)->Get<UIProgressEgg>();
  progressEgg_->InitializePositions(UIScreens::Instance().canvas->worldCamera);
}

void CollectionProgressScreen::DismissEgg() {
  // The sequence and the tween both draw on progressEgg_, so they have to end before it becomes
  // null below.
  filling_.Stop();
  // The usual stop comes in the sequence after the fill, and that sequence has just been ended, so
  // a running vibration would go on. Ask before Kill, while the tween can still tell that it was
  // running.
  if (fill_.IsActive()) VibrationInitiator::Instance().StopVibration();
  fill_.Kill();
  if (progressEgg_) progressEgg_->Hide(kEggFadeSeconds);
  progressEgg_ = nullptr;
}

void CollectionProgressScreen::ShowFill(float fill) {
  // Cut off, not rounded: two thirds reads 66%, and 100% appears only with a full share.
  openProgressText->text = std::to_string(static_cast<int>(fill * 100)) + "%";
  progressEgg_->UpdateClipPosition(fill);
  Sound::Instance().ProgressFill(fill);
  OnFill(fill);
}

void CollectionProgressScreen::ShowUnlock() {
  progressEgg_->UpdateClipPosition(kUncovered);
  Bounce(progressEgg_->node(), eggScale).OnComplete(this, [] {
    VibrationInitiator::Instance().QuickVibrate();
  });
  shine->node()->SetActive(true);
  shine->node()->SetLocalScale(0);
  tween::Scale(shine->node(), 1, kShineSeconds);
  Sound::Instance().NextEggReady();
  OnUnlock();
}

void CollectionProgressScreen::OfferNewSet() {
  // Without an advertisement to offer, the set can be claimed at once. Otherwise the claim button
  // appears only after a watched one.
  if (QuorKit::gameConfig().rewardNewCollection != 1 || GameStash::Get().isAdsOff) {
    return ShowClaimButton();
  }
  adsMediator->ShowOffer(QuorKitApp::kRewardedNewCollection);
  adsMediator->callbackResult = [this](ResultMediator result) {
    if (result != ResultMediator::AdsDone) return GoOn();
    adsMediator->Disable();
    ShowClaimButton();
  };
}

void CollectionProgressScreen::ShowClaimButton() {
  okButton->node()->SetLocalScale(0);
  okButton->node()->SetActive(true);
  Bounce(okButton->node(), 1);
}

void CollectionProgressScreen::OfferTap(bool offered) {
  pointerDetecter->node()->SetActive(offered);
  tapToContinueText->node()->SetActive(offered);
}

void CollectionProgressScreen::GoOn() {
  PlayContinueFeedback();
  OnOkButtonClick();
}

}  // namespace eggshelf
