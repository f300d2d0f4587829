/*
 * Joins the step and the chosen set's variant into one name, which picks both picture and text.
 */
#include "content/ui/variant_banner.h"

#include "content/catalogue/catalogue.h"
#include "content/ui/kit.h"
#include "game/save/game_stash.h"
#include "kit/texts/localization_text.h"

namespace eggshelf {

void VariantBanner::Enabled() {
  if (!GameStash::Get().set) return;
  const std::string name = step + "_" + ChosenSetLook().*variant;
  // The first child must carry the banner's `Image`.
  node()->children().front()->Get<Image>()->sprite = ui::Skin("variants#" + name);
  // Finds the text even while its node is inactive.
  node()->GetInChildren<LocalizationText>(Inactive::Include)->SetKey("phase_" + name);
}

}  // namespace eggshelf
