/*
 * Lays out the loose parts in front of the camera and shows a dish behind each. Build makes all
 * the spots and dishes hidden in advance, Arrange places as many as the container asks for, and
 * Update watches the spots and swells or shrinks the dishes.
 */
#include "content/phases/link/part_tray.h"

#include "content/models/tinted_model.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/phases/link/model_parts_container.h"

namespace eggshelf {
namespace {

constexpr int kMostParts = 6;
constexpr int kMostInRow = 3;
// In pixels of the screen.
constexpr Vec2 kTrayMiddle{540, 305};
constexpr Vec2 kPitch{335, 288};
constexpr float kDishBehind = 0.45f;
constexpr float kDishScale = 0.76f;

/// One row, or two of which the upper is the longer.
Vec2 PlaceOnScreen(int index, int parts) {
  // With 5 parts the upper row takes 3 and the lower 2. Index 0 gets column -1 and row 0.5, so
  // pixel (205, 449); index 3 gets column -0.5 and row -0.5, so pixel (372.5, 161).
  const int upper = parts <= kMostInRow ? parts : (parts + 1) / 2;
  const bool isUpper = index < upper;
  const int inRow = isUpper ? upper : parts - upper;
  const float column = (isUpper ? index : index - upper) - (inRow - 1) / 2.f;
  const float row = upper == parts ? 0 : isUpper ? 0.5f : -0.5f;
  return kTrayMiddle + kPitch * Vec2(column, row);
}

}  // namespace

void PartTray::Build(Camera* view, ModelPartsContainer& container, const Palette& palette) {
  view_ = view;
  for (int i = 0; i < kMostParts; ++i) {
    Node* dish = AddTintedModel(view->node(), "props/assembly#dish", palette);
    for (MeshRenderer* piece : dish->GetAllInChildren<MeshRenderer>()) piece->castShadows = false;
    dish->SetLocalScale(0.f);
    dish->SetActive(false);
    places_.push_back({view->node()->AddChild("Spot"), dish});
    // Pushed in the order of places_, so an index means the same spot in both lists.
    container.spots.push_back(places_.back().spot);
  }
  container.OnLayOut.Subscribe(this, &PartTray::Arrange);
}

void PartTray::Arrange(int parts) {
  for (int i = 0; i < parts; ++i) {
    // A count above kMostParts makes at() throw.
    const Place& place = places_.at(i);
    const Vec2 point = PlaceOnScreen(i, parts);
    place.spot->SetPosition(view_->ScreenToWorldPoint({point, kDepth}));
    // The same pixel at a greater depth puts the dish straight behind its part as the camera sees
    // it.
    place.dish->SetPosition(view_->ScreenToWorldPoint({point, kDepth + kDishBehind}));
    place.dish->SetActive(true);
  }
}

void PartTray::Update() {
  for (Place& place : places_) {
    const bool isTaken = !place.spot->children().empty();
    // Stores the new state and compares the old one, so a tween starts only on a change and not in
    // every update.
    if (std::exchange(place.isShown, isTaken) == isTaken) continue;
    // A dish that is still swelling would otherwise be pulled two ways when its part leaves.
    tween::KillAll(place.dish);
    tween::Scale(place.dish, isTaken ? kDishScale : 0.f, 0.35f)
        .Ease(isTaken ? Ease::OutBack : Ease::InBack);
  }
}

}  // namespace eggshelf
