/*
 * Writes a wall's name on its label and fades both labels in or out together.
 */
#include "game/shelves/shelf_keeper_title.h"

#include "engine/ui/interface_tweens.h"
#include "engine/ui/text.h"
#include "game/collection/shelf_keeper_view.h"
#include "kit/texts/localization_text.h"

namespace eggshelf {

void ShelfKeeperTitle::Show(const ShelfKeeperView& keeperView, bool isOpen) {
  nameLabel->text = keeperView.keeperName;
  // Keeps the label's present alpha, so a hidden name takes its new colour unseen and Fade brings
  // it in.
  nameLabel->color = WithAlpha(isOpen ? openColor : closeColor, nameLabel->color.a);
  if (localizationTitle) localizationTitle->SetKey(keeperView.LocalozationKeyKeeper());
  Fade(1, false);
}

void ShelfKeeperTitle::Hide(bool immediate) { Fade(0, immediate); }

void ShelfKeeperTitle::Fade(float alpha, bool immediate) {
  for (Text* label : {nameLabel, secondLabel}) {
    // An earlier fade would otherwise go on towards its own alpha.
    tween::KillAll(label);
    const Tween fade = tween::Fade(label, alpha, 0.3f);
    if (immediate) fade.Complete();
  }
}

}  // namespace eggshelf
