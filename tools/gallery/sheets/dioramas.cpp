/*
 * Walks through the catalogue's sets in blocks of ten and saves a numbered sheet for each block. A
 * set that the gallery is not asked for is passed over, but it still counts towards its block, so
 * a set's sheet number does not depend on the choice.
 */
#include "content/catalogue/catalogue.h"
#include "content/catalogue/catalogue_parts.h"
#include "content/models/model_nodes.h"
#include "content/phases/location/location_stage.h"
#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "gallery/contact_sheet.h"
#include "gallery/sheets.h"
#include "game/phases/location/location_spot.h"

namespace eggshelf {

/// Each set's diorama with its first toy on a spot, a wall's sets to a sheet. The picture holds
/// what the game's screen does.
void DrawDioramas(Gallery& gallery) {
  constexpr size_t kSetsPerSheet = 10;
  // Scaled by the same factor as the stage, so the framing holds if kScale changes.
  const Bounds frame{Vec3(-2.55f, -0.5f, -1.2f) * location_stage::kScale,
                     Vec3(2.55f, 3.8f, 1.2f) * location_stage::kScale};
  const auto& sets = Service<Catalogue>().sets();
  for (size_t first = 0; first < sets.size(); first += kSetsPerSheet) {
    // With one set chosen there is a single, larger picture instead of five columns of small ones.
    ContactSheet sheet(gallery.set.empty() ? 5 : 1, glm::ivec2(gallery.set.empty() ? 480 : 800));
    for (size_t i = first; i < std::min(first + kSetsPerSheet, sets.size()); ++i) {
      const SetLook& set = sets[i].look;
      if (!gallery.IsAskedFor(ToString(set.type))) continue;
      const auto build = [&](Node* root) {
        const Node* diorama = Instantiate(*Asset(DioramaTemplate(set)), root);
        // The toy hangs from the link point of the last spot found, so the diorama needs at least
        // one.
        Node* spot = diorama->GetAllInChildren<LocationSpot>().back()->LinkPoint();
        AddModel(spot, set.toys.front().model)->SetLocalScale(location_stage::kToyScale);
      };
      sheet.Add(set.name, build, {.tilt = 24, .frame = frame, .backdrop = set.palette.backdrop});
    }
    // Numbers start at 1: the block that begins with set 10 gives 10 / 10 + 1 = 2.
    sheet.Save(gallery, "dioramas_" + std::to_string(first / kSetsPerSheet + 1));
  }
}

}  // namespace eggshelf
