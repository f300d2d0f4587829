/*
 * Draws the same phase twice, at level 1 and at level 9, with the egg templates of all sets
 * requested beforehand.
 */
#include "content/catalogue/catalogue.h"
#include "content/catalogue/catalogue_parts.h"
#include "engine/scene/world.h"
#include "gallery/contact_sheet.h"
#include "gallery/sheets.h"
#include "game/collection/model_set_system.h"
#include "game/loading/asset_load_utility.h"
#include "game/phases/choice/choice_container.h"
#include "game/phases/choice/epic_bubble.h"
#include "game/save/player_data.h"

namespace eggshelf {

/// The basket with the first heap and with a full one.
void DrawChoice(Gallery& gallery) {
  Service<Catalogue>().AddManagers(CreateNode("Managers"));
  for (const auto& set : ModelSetSystem::Instance().modelSetData.modelSetList) {
    AssetLoadUtility::PreloadAssetAsync(set->eggTemplate);
  }
  // A frame of no length lets the world turn over once between the preloading requests and the
  // first build, without moving any clock.
  World::Current().RunFrame(0);

  ContactSheet sheet(2, {800, 1000});
  for (const int level : {1, 9}) {
    // Set before the sheet gets the builder, since the builder itself does not carry the level.
    PlayerData::Instance().level.Value = level;
    const auto build = [](Node* root) {
      ChoicePhaseTemplate().build(root);
      // The template may have placed the root elsewhere; at the origin it fits the fixed frame
      // given below.
      root->SetLocalPosition(kZero);
      root->GetInChildren<EpicBubble>()->Hide(true);
      root->Get<ChoiceContainer>()->Initialize();
    };
    sheet.Add("Level " + std::to_string(level), build,
              {.tilt = 45, .frame = {{-3, 0, -7}, {3, 4, 3}}, .seconds = 3, .hasShadow = false});
  }
  sheet.Save(gallery, "choice");
}

}  // namespace eggshelf
