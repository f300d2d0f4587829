/*
 * Puts a copy of the set's shelf before the canvas, turns it to its epic view and, after a short
 * wait, lights up the toy and lets it breathe. The panels around it fade on a timeline of their
 * own, held in panels_, while shelf_ and highlight_ belong to the copy and go together in
 * RemoveShelf. The shelf template has to be preloaded before SetupShelf, and hiding the screen
 * also gives up the shelf.
 */
#include "game/screens/finish/epic_toy_screen.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/interface_tweens.h"
#include "engine/ui/text.h"
#include "game/feedback/sound.h"
#include "game/loading/asset_load_utility.h"
#include "game/screens/before_canvas.h"
#include "game/screens/screen_fade.h"
#include "game/shelves/shelf.h"
#include "game/shelves/shelf_item.h"
#include "kit/texts/localization_text.h"

namespace eggshelf {
namespace {

constexpr float kFadeSeconds = ScreenFade::kSeconds;
// Start times in seconds, one for each panel of the screen's group, in the same order.
constexpr std::array kGroupTimes{1.2f, 1.4f, 1.7f};
constexpr float kBannerShrinkSeconds = 0.31f;
constexpr float kSecondsToHighlight = 0.6f;
constexpr float kBreathSeconds = 1.5f;
constexpr float kBreathHeight = 0.93f;

}  // namespace

void EpicSetView::UpdateTitle(const std::string& localiztionKey) {
  localizationText->SetKey(localiztionKey);
}

std::string EpicToyScreen::EpicToySet::LocalizationKey() const {
  // A throwaway set that carries nothing but the type, so that the key is built in one place, by
  // ModelSet.
  ModelSet set;
  set.setType = setType;
  return set.LocalizationKey();
}

void EpicToyScreen::Created() {
  if (okButton) okButton->OnClick.Subscribe(this, [this] { OnOkButtonClick(); });
}

void EpicToyScreen::Show(bool immediately) {
  Sound::Instance().EpicScreen();
  // A hide that is still fading would switch the node off at its end, in the middle of this show.
  panels_.Kill();
  node()->SetActive(true);
  shineRT->SetActive(false);
  SetPanels(immediately ? 1 : 0);
  if (immediately) return;

  panels_ = Timeline(this)
                .Insert(0, tween::Fade(topPanelImage, 1, kFadeSeconds))
                .Insert(0, tween::PopIn(topPanelInfo));
  for (size_t i = 0; i < group.size(); ++i) {
    panels_.Insert(kGroupTimes[i], tween::Fade(group[i], 1, kFadeSeconds));
  }
}

void EpicToyScreen::Hide(bool immediately) {
  panels_.Kill();
  RemoveShelf();
  if (immediately) {
    SetPanels(0);
    return node()->SetActive(false);
  }
  panels_ = Timeline(this)
                .Insert(0, tween::Fade(topPanelImage, 0, kFadeSeconds))
                .Insert(0, tween::Scale(topPanelInfo, 0, kBannerShrinkSeconds));
  for (CanvasGroup* panel : group) panels_.Insert(0, tween::Fade(panel, 0, kFadeSeconds));
  panels_.OnComplete(this, [this] { node()->SetActive(false); });
}

void EpicToyScreen::SetPanels(float shown) {
  topPanelImage->color = WithAlpha(kWhite, shown);
  topPanelInfo->SetLocalScale(shown);
  for (CanvasGroup* panel : group) panel->alpha = shown;
}

void EpicToyScreen::SetupShelf(std::shared_ptr<ModelSet> targetSet) {
  // A second call replaces the shelf, so the old copy and its highlight must go before shelf_ is
  // overwritten.
  RemoveShelf();
  const auto shelfTemplate = AssetLoadUtility::GetPreloadedAsset(targetSet->shelfTemplate);
  shelf_ = PlaceBeforeCanvas(*shelfTemplate, setPlaneOffset, setScale)->Get<Shelf>();
  setName->text = shelf_->SetName();
  OnShelfPlaced(shelf_);

  epicScreenData.epicModelName = targetSet->currentModelInfo->Name();
  const Ref<ShelfItem> epicItem = shelf_->ToEpicView(epicScreenData);
  const Ref<Node> toy = epicItem->node();
  toy->SetLocalScale(toy->localScale() * epicScreenData.epicModelScaleMultiplier);
  const Vec3 middle = epicItem->PorjectionRenderCenter();
  // The shine goes behind the toy's centre as it appears on screen but keeps its own depth. The
  // centre is read after the toy has been scaled.
  shineRT->SetPosition({middle.x, middle.y, shineRT->position().z});
  shelf_->ScaleUpItems();
  highlight_ = tween::DelayedCall(this, kSecondsToHighlight, [this, toy] { Highlight(toy); });
}

void EpicToyScreen::Highlight(Node* epicToy) {
  shineRT->SetActive(true);
  shineRT->SetLocalScale(0);
  tween::Scale(shineRT, 1, kFadeSeconds);
  // Takes over the handle of the delayed call, so that one Kill in RemoveShelf stops whichever is
  // pending. With the default curve, which returns to 0, a toy of height 2 sinks to 1.86 and is
  // back at 2 when each 1.5 second loop ends.
  highlight_ = tween::ScaleY(epicToy, kBreathHeight * epicToy->localScale().y, kBreathSeconds)
                   .Ease(epicItemScalingCurve)
                   .Loops(kForever);
}

void EpicToyScreen::RemoveShelf() {
  highlight_.Kill();
  // The member is emptied first, so a repeated call finds no shelf and does nothing more.
  if (Shelf* shelf = std::exchange(shelf_, nullptr)) {
    shelf->ScaleDownItems();
    shelf->Hide();
  }
}

void EpicToyScreen::InitializeSet(ModelSetType setType) {
  for (const EpicToySet& set : toySets) set.Hide();
  // The wanted type is tried first, and Monsters stands in for a set without a title of its own.
  // If neither is listed, all titles stay hidden.
  for (const ModelSetType wanted : {setType, ModelSetType::Monsters}) {
    const auto set = std::ranges::find(toySets, wanted, &EpicToySet::setType);
    if (set != toySets.end()) return set->Show();
  }
}

}  // namespace eggshelf
