#include "game/screens/tutorials/tutorials_screen.h"

#include "content/ui/hint_hand.h"
#include "content/ui/screens/screens.h"
#include "content/ui/target_seeker.h"
#include "engine/core/error.h"

namespace eggshelf {
namespace {

template <class Overlay>
Overlay* AddOverlay(Node* host) {
  return ui::AddScreen<Overlay>(host, TypeName(typeid(Overlay)));
}

/// The way is measured from the middle of the screen.
template <class Overlay>
void AddDragHint(Node* host, const std::vector<Vec2>& way, float seconds) {
  Overlay* overlay = AddOverlay<Overlay>(host);
  overlay->hand = ui::AddDraggingHand(overlay->node(), {}, way, seconds);
}

template <class Overlay>
Overlay* AddTapHint(Node* host, Vec2 position) {
  Overlay* overlay = AddOverlay<Overlay>(host);
  overlay->hand = ui::AddTappingHand(overlay->node(), {.position = position});
  return overlay;
}

/// Its owner tells it where to drag.
template <class Overlay>
Overlay* AddDrivenHint(Node* host) {
  Overlay* overlay = AddOverlay<Overlay>(host);
  overlay->hand = ui::AddDrivenHand(overlay->node(), overlay->handInValue);
  overlay->handMoveDuration = 0.7f;
  overlay->handOutDuration = 0.6f;
  return overlay;
}

}  // namespace

Node* AddTutorialsScreen(Node* canvas) {
  Node* host = ui::AddScreen<TutorialsScreen>(canvas, "Hints")->node();
  host->Add<Foreground>();

  AddDrivenHint<ChoiceTutorialScreen>(host)->handInDuration = 0.6f;
  AddDragHint<FoilTutorialScreen>(host, {{20, 260}, {20, -320}}, 1.6f);
  // A tool moves as the finger does, so the way begins where the tools wait: at the egg's middle.
  // It goes up and down, since the scraper cuts only downwards, and ends at a side, where a
  // held tool turns the stand.
  AddDragHint<CrashTutorialScreen>(
      host, {{0, 0}, {-190, -260}, {-130, 300}, {0, -320}, {110, 300}, {200, -240}, {200, 0}},
      4.5f);
  AddDragHint<LinkTutorialScreen>(host, {{-200, -520}, {-150, -180}, {0, 60}}, 2);
  AddDragHint<StickerTutorialScreen>(host, {{0, -580}, {70, -280}, {0, 20}}, 2);
  AddTapHint<TapTutorialScreen>(host, {0, 0})->hand->Add<TargetSeeker>();
  AddTapHint<TapDuplicateTutorialScreen>(host, {250, -60});
  AddTapHint<TapTeamCombineTutorialScreen>(host, {0, 0})->handOffset = 0.7f * kUp;

  auto* capsule = AddOverlay<CapsuleTutorialScreen>(host);
  capsule->hand = ui::AddHoldingHand(capsule->node(), {.position = {0, -80}});

  // Its place is set in screen pixels, at the toy's stand.
  auto* location = AddOverlay<LocationTutorialScreen>(host);
  location->hand = ui::AddDraggingHand(location->node(), {anchor::kBottomLeft, {540, 420}},
                                       {{0, 170}, {60, 440}, {205, 600}}, 2);

  AddDrivenHint<TapDragFightTutorialScreen>(host);
  return host;
}

}  // namespace eggshelf
