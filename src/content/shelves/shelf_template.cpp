/*
 * Assembles the shelf of one toy set: name plate, decoration, five toys, the effect for a complete
 * set and a pane for picking. `ShelfTemplate` chooses the decoration before anything is built, so
 * that the key it lists for loading is the one the builder uses. `BuildShelf` then puts everything
 * on one `Shelf` component, whose items keep the order of `kPlaces`.
 */
#include <fmt/format.h>

#include "content/catalogue/catalogue_parts.h"
#include "content/effects/effects.h"
#include "content/models/tinted_model.h"
#include "content/shelves/shelf_toy.h"
#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "game/shelves/shelf.h"
#include "game/shelves/shelf_environment.h"
#include "game/shelves/shelf_item.h"
#include "kit/texts/localization_text.h"

namespace eggshelf {
namespace {

constexpr const char* kCard = "props/shelf#card";
constexpr const char* kPlainDecoration = "props/shelf#plain";
/// Three in front and two on the board's podiums; the epic toy has the middle.
constexpr Vec3 kPlaces[] = {{-1.68f, 0, -0.35f},
                            {-0.86f, 0.5f, 0.3f},
                            {0.86f, 0.5f, 0.3f},
                            {1.68f, 0, -0.35f},
                            {0, 0, -0.35f}};
constexpr Vec3 kMiddle{0, 1.1f, 0};
constexpr float kPopInterval = 0.15f;  // seconds

/// Matte, so that flat pieces keep their colours.
ModelLook CutOutLook() { return {.material = SharedMaterial("Lit"), .castsShadows = false}; }

/// The model of assets/shelves that is named as the set's toy file, if there is one.
std::string DecorationOf(const SetLook& set) {
  for (const std::string& key : AssetKeysUnder("shelves")) {
    // The key "shelves/cat" becomes "toys/cat#", which matches a first toy "toys/cat#body". The
    // closing "#" keeps it from also matching "toys/cats#body". The set must have at least one
    // toy, and the first key that matches wins.
    if (set.toys.front().model.starts_with("toys" + key.substr(key.find('/')) + "#")) return key;
  }
  return kPlainDecoration;
}

void AddNamePlate(Shelf& shelf, const SetLook& set) {
  shelf.nameObject = AddTintedModel(shelf.node(), kCard, set.palette, CutOutLook());
  shelf.nameLabel = Text::AddToWorld(shelf.nameObject, set.name, 0.4f, {3.05f, 0.54f});
  shelf.nameLabel->wraps = false;
  shelf.nameLabel->node()->SetLocalPosition({0, -0.2f, -1.02f});
  shelf.localizationText = shelf.nameLabel->node()->Add<LocalizationText>();
  // The label already shows the set's name, so the localization starts switched off, while the
  // shelf keeps a pointer to it.
  shelf.localizationText->SetEnabled(false);
  shelf.closeColor = Rgb(0xe4def2);
}

ShelfEnvironment* AddDecoration(Node* root, const std::string& key, const Palette& palette) {
  Node* decoration = AddTintedModel(root, key, palette, CutOutLook());
  float delay = 0;
  for (Node* piece : decoration->children()) {
    auto* item = piece->Add<ShelfEnvironmentItemScale>();
    // `exchange` returns the old delay and stores the next, so the pieces get 0, 0.15, 0.3 seconds
    // and so on, in child order.
    item->delayToShowUp = std::exchange(delay, delay + kPopInterval);
    item->useSpawnFx = true;
    item->spawnFx = effects::Sparkles(palette.accent);
    // Pieces start hidden, each with its delay and effect already set for its appearance.
    piece->SetActive(false);
  }
  return decoration->Add<ShelfEnvironment>();
}

Template CompleteSetEffect(const Palette& palette) {
  return {
      "CompleteSet", [palette](Node* root) {
        // One step back along forward is towards the viewer, which puts the effect in front of the
        // toys.
        root->SetLocalPosition(kMiddle - kForward);
        const Template confetti = effects::Confetti({palette.main, palette.second, palette.accent});
        Instantiate(effects::Scaled(confetti, 1.8f), root);
        Instantiate(effects::Scaled(effects::StarBurst(), 2), root);
        AddRunningEffect(root, effects::Glitter())->node()->SetLocalScale({1.8f, 1, 1});
      }};
}

void BuildShelf(Node* root, const SetLook& set, const std::string& decoration) {
  Shelf* shelf = root->Add<Shelf>();
  shelf->setType = set.type;
  shelf->setName = set.name;
  shelf->shelfObject = root->AddChild("Board");
  AddNamePlate(*shelf, set);
  shelf->shelfEnvironment = AddDecoration(root, decoration, set.palette);
  shelf->fullOpenFx = CompleteSetEffect(set.palette);
  // The set needs at least five toys, in the order of the places; a sixth would be left out. The
  // last index, 4, is the epic toy and gets the middle place.
  for (size_t i = 0; i < std::size(kPlaces); ++i) {
    ShelfItem* item = AddShelfToy(root, set.toys.at(i), i + 1 == std::size(kPlaces));
    item->node()->SetLocalPosition(kPlaces[i]);
    shelf->shelfItems.push_back(item);
  }
  // A pane through the toys, by which a team is picked.
  root->Add<BoxCollider>([](BoxCollider& pane) {
    pane.center = kMiddle;
    // The pane spans heights from -0.3 to 2.5. That is 2.8, the distance between the rows of a
    // wall, so panes of neighbouring rows meet without overlapping.
    pane.size = {5.2f, 2.8f, 0.02f};
  });
}

}  // namespace

AssetRef<Template> ShelfTemplate(const SetLook& set, int position) {
  const std::string decoration = DecorationOf(set);
  // The position is padded to two digits: 3 gives "Shelf03", followed by the set's type.
  return {Template{fmt::format("Shelf{:02}{}", position, ToString(set.type)),
                   [=](Node* root) { BuildShelf(root, set, decoration); }},
          {set.toys.front().model, kCard, decoration}};
}

}  // namespace eggshelf
