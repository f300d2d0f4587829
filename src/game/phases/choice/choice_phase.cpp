/*
 * Connects the item chooser, the pedestal and the screen's accept button. Initialize subscribes to
 * them and fills the heap, Play opens the screen, and End takes the handlers off the screen and
 * switches the phase off a second later. Between these, isButtonShowed_ keeps the button, the epic
 * bubble and the hint in step as eggs are grabbed and let go. Accepting locks the phase and asks
 * for an interstitial, whose callback raises OnComplete.
 */
#include "game/phases/choice/choice_phase.h"

#include "engine/core/log.h"
#include "game/ads/interstitial_creator.h"
#include "game/camera/eye.h"
#include "game/fights/fight_creator.h"
#include "game/fights/team_combiner.h"
#include "game/flow/runtime.h"
#include "game/phases/choice/choice_container.h"
#include "game/phases/choice/choice_point.h"
#include "game/phases/choice/egg.h"
#include "game/phases/choice/epic_bubble.h"
#include "game/phases/choice/item_chooser.h"
#include "game/save/game_stash.h"
#include "game/save/player_data.h"
#include "game/screens/phases/choice_phase_screen.h"
#include "game/screens/tutorials/tutorials_screen.h"
#include "game/screens/ui_screens.h"
#include "kit/quor_kit.h"
#include "kit/quor_kit_app.h"

namespace eggshelf {
namespace {

constexpr float kCameraSeconds = 1;
constexpr float kSecondsInViewAfterEnd = 1;

}  // namespace

void ChoicePhase::Initialize(const LevelPhase&) {
  hint.Setup<ChoiceTutorialScreen>(this, &saved::Tutorial::chooseEggShowed,
                                   [this] { return isCompleted_; });
  hint.aim = [this] { return AimHint(); };
  phaseScreen_ = UIScreens::Instance().GetElement<ChoicePhaseScreen>();
  phaseScreen_->OnAcceptButtonClick.Subscribe(this, &ChoicePhase::OnAccept);
  phaseScreen_->OnShow.Subscribe(this, &ChoicePhase::OnScreenShown);
  itemChooser->OnEggStartHold.Subscribe(this, [this](Egg*) { OnEggGrabbed(); });
  itemChooser->OnMouseUp.Subscribe(this, [this](Egg*) { OnEggLetGo(); });
  itemChooser->OnDroppedEggSelected.Subscribe(this, [this](Egg* egg) {
    Log("dropped select {}", egg->node()->name);
    epicBubble->Hide(true);
    Select(*egg);
  });

  Eye::Instance().DoCamera(phaseView, kCameraSeconds, Ease::Linear, Runtime::isFirstLaunch());
  epicBubble->Hide(true);
  choiceContainer->Initialize();
  // The combiner and the fight creator are both optional, and the phase works without them.
  if (auto* combiner = TeamCombiner::Find()) combiner->InitializeChoicePhase(this);
  if (auto* creator = FightCreator::Find()) creator->InitializeChoicePhase(this);
}

void ChoicePhase::Play() {
  UIScreens::Instance().GoToScreen(TypeScreen::CHOICE_PHASE_SCREEN);
  hint.SelectTutorialOnStart();
  OfferTeamHint();
}

void ChoicePhase::End() {
  // The screen comes from the shared UIScreens, so its handlers are taken off when this phase
  // ends.
  phaseScreen_->OnAcceptButtonClick.Unsubscribe(this);
  phaseScreen_->OnShow.Unsubscribe(this);
  // This phase's node is switched off a second later, and an egg still beneath it would vanish
  // too. The stash holds the egg because the pedestal writes it when OnComplete is raised.
  if (Node* egg = GameStash::Get().eggFromChoice) egg->SetParent(nullptr);
  hint.HideTutorial();
  epicBubble->Hide(false);
  tween::DelayedCall(this, kSecondsInViewAfterEnd, [this] { node()->SetActive(false); });
}

void ChoicePhase::ShowContainer() { choiceContainer->heap->SetActive(true); }

void ChoicePhase::HideContainer() { choiceContainer->heap->SetActive(false); }

void ChoicePhase::OfferTeamHint() {
  auto& tutorials = PlayerData::Instance().tutorials;
  if (!ChoicePhaseScreen::AreFightsOpen() || tutorials.Value.tapTeamShowed) return;
  // Marked and saved before the hint starts, so leaving in the middle of it does not bring it
  // back.
  tutorials.Value.tapTeamShowed = true;
  tutorials.Save();
  phaseScreen_->LaunchHandTeamCombineTutorial();
}

bool ChoicePhase::AimHint() {
  // The highest egg is never buried.
  Node* top = nullptr;
  for (const Ref<Egg>& egg : choiceContainer->eggs()) {
    // Skips eggs that are gone, the one on the pedestal and the one in the hand, since none of
    // them can be pointed at for dragging.
    if (!egg || egg->IsChoosed() || egg->IsInGrip()) continue;
    if (!top || egg->node()->position().y > top->position().y) top = egg->node();
  }
  if (!top) return false;
  auto* hints = UIScreens::Instance().GetElement<TutorialsScreen>();
  hints->GetTutorialScreen<ChoiceTutorialScreen>()->Follow(top, choicePoint->chooseCenter);
  return true;
}

void ChoicePhase::Select(const Egg& egg) {
  hint.HideTutorial();
  epicBubble->Show(egg.EpicPercent());
  // One choice can be reported by both the drop and the release. The exchange shows the button on
  // the first report only.
  if (!std::exchange(isButtonShowed_, true)) phaseScreen_->ShowButton();
}

void ChoicePhase::OnEggLetGo() {
  const auto* chosen = dynamic_cast<Egg*>(choicePoint->ChoosedItem());
  // Grabbing any egg hides the button, even if another sits on the pedestal. When the grabbed one
  // is let go elsewhere, the egg still sitting there is selected again here.
  if (chosen && !isButtonShowed_) Select(*chosen);
}

void ChoicePhase::OnEggGrabbed() {
  // With no button showing there is nothing to take back, and the delayed hint is not started
  // again.
  if (!std::exchange(isButtonShowed_, false)) return;
  hint.ShowDelayTutorial();
  epicBubble->Hide(false);
  phaseScreen_->HideButton();
}

void ChoicePhase::OnScreenShown() {
  if (!choicePoint->ChoosedItem()) return;
  // Unlike Select, this does not look at the flag first: the screen has just been shown, and its
  // button must match the egg already on the pedestal.
  phaseScreen_->ShowButton();
  isButtonShowed_ = true;
}

void ChoicePhase::OnAccept() {
  // A second finger can reach the button as it shrinks, while the first holds an egg.
  if (isCompleted_ || !choicePoint->ChoosedItem() || itemChooser->ChoosedItem()) return;
  // Set before the interstitial is requested, so a second tap returns at the check above while the
  // callback is pending.
  isCompleted_ = itemChooser->IsCompleted = true;
  const QuorKitGameConfig& config = QuorKit::gameConfig();
  InterstitialCreator::ShowInterstitial(
      QuorKitApp::kInterstitialEggChoosed, config.interAfterChooseEgg,
      [self = Ref<ChoicePhase>(this)] {
        // The phase may be gone by the time the callback runs, so it is reached through a Ref that
        // is tested first.
        if (self) self->OnComplete();
      },
      config.levelInterAfterChooseEgg - 1);
}

}  // namespace eggshelf
