/*
 * Saves three sheets of the whole catalogue: wrapped eggs in full detail, wrapped eggs in light
 * detail, and the eggs without wrappers. All use the same columns, picture size and order of sets,
 * so an egg can be compared from sheet to sheet by its place.
 */
#include "content/catalogue/catalogue.h"
#include "content/egg/set_eggs.h"
#include "content/egg/wrapped_egg.h"
#include "engine/scene/world.h"
#include "gallery/contact_sheet.h"
#include "gallery/sheets.h"

namespace eggshelf {
namespace {

void DrawChocolates(Gallery& gallery) {
  ContactSheet sheet(10, {200, 250});
  for (const CatalogueText::Set& set : Service<Catalogue>().sets()) {
    const SetLook& look = set.look;
    // Sets whose crash is VoxelGuns have an egg of cubes, the others one of chocolate. Both
    // templates must keep the same signature, as the choice is between the functions themselves.
    const auto egg = look.crash == "VoxelGuns" ? VoxelEggTemplate : ChocolateEggTemplate;
    sheet.Add(look.name, egg(look).build, {.backdrop = look.palette.backdrop, .glow = kWhite});
  }
  sheet.Save(gallery, "chocolates");
}

}  // namespace

/// Every set's egg in its wrapper, as seen close up and as it lies in the heap, and unwrapped.
void DrawEggs(Gallery& gallery) {
  for (const WrapperDetail detail : {WrapperDetail::Detailed, WrapperDetail::Light}) {
    ContactSheet sheet(10, {200, 250});
    for (const CatalogueText::Set& set : Service<Catalogue>().sets()) {
      const SetLook& look = set.look;
      sheet.Add(look.name, [&](Node* root) { AddWrappedEgg(root, look, detail); },
                {.backdrop = look.palette.backdrop, .glow = kWhite});
    }
    // Detailed takes the plain name, so the two passes do not overwrite each other.
    sheet.Save(gallery, detail == WrapperDetail::Light ? "eggs_light" : "eggs");
  }
  DrawChocolates(gallery);
}

}  // namespace eggshelf
