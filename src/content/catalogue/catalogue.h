#pragma once

#include <vector>

#include "content/catalogue/catalogue_text.h"
#include "game/phases/phase_links_data.h"

namespace eggshelf {

/// The service that turns assets/sets into the game's data: `Service<Catalogue>()`.
class Catalogue {
 public:
  /// Reads the baked files.
  Catalogue();
  explicit Catalogue(CatalogueText text);

  const std::vector<CatalogueText::Set>& sets() const { return text_.sets; }
  const std::vector<WallLook>& walls() const { return text_.walls; }
  const std::vector<StickerSetData>& stickerPacks() const { return text_.stickerPacks; }
  /// Raises an error when there is no such set.
  const SetLook& LookOf(ModelSetType type) const;

  /// The collection in its authored order.
  ModelSetData BuildModelSetData() const;

  /// Puts `ModelSetSystem` and `Database`, filled in, under a node of the scene.
  void AddManagers(Node* parent) const;

  // The phases' hosts take these as their `phaseData`.
  const std::shared_ptr<FoilPhaseLinksData> foilLinks;
  const std::shared_ptr<CrashPhaseLinksData> crashLinks;
  const std::shared_ptr<CapsulePhaseLinksData> capsuleLinks;

 private:
  CatalogueText text_;
};

/// The look of the set being played; that of the first set before any has been chosen.
const SetLook& ChosenSetLook();

}  // namespace eggshelf
