/*
 * Turns the look of a toy into a template that builds its nodes on demand. The link model is added
 * first, because `AddToyParts` fills it and gives back the joints that the animator then moves.
 * The sticker pack is assigned before `PopulateLinks` is called.
 */
#include "content/catalogue/catalogue.h"
#include "content/catalogue/catalogue_parts.h"
#include "content/stickers/sticker_templates.h"
#include "content/toy/toy_animator.h"
#include "content/toy/toy_parts.h"
#include "engine/assets/assets.h"
#include "engine/assets/model.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/animator.h"
#include "game/phases/location/location_model.h"
#include "game/stickers/sticker_model.h"
#include "game/toy/link_model.h"

namespace eggshelf {
namespace {

constexpr float kGripRadius = 1.35f;

/// The toys take the packs in turn, so that no two of a set share one.
std::shared_ptr<const StickerSetData> PackOf(const SetLook& set, const ToyLook& toy) {
  const std::vector<StickerSetData>& packs = Service<Catalogue>().stickerPacks();
  const size_t place = std::ranges::find(set.toys, toy.name, &ToyLook::name) - set.toys.begin();
  // Toys of a set get consecutive numbers, and so different packs as long as there are at least as
  // many packs as toys in the set. For type 1 with 5 toys, the toy at place 2 gets number 7, which
  // among 4 packs is pack 3. There must be at least one pack.
  const size_t number = static_cast<size_t>(set.type) * set.toys.size() + place;
  return std::make_shared<StickerSetData>(packs.at(number % packs.size()));
}

// root (LinkModel) > Scaleable > Rig (Animator) > Body > a joint for each part > its ghost
void BuildToy(Node* root, const SetLook& set, const ToyLook& look) {
  const auto model = Asset<Model>(look.model);
  LinkModel* toy = root->Add<LinkModel>();
  toy->scaleablePart = root->AddChild("Scaleable");
  Node* rig = toy->scaleablePart->AddChild("Rig");
  const ToyRig joints = AddToyParts(*toy, rig->AddChild("Body"), *model, set.palette);
  toy->projectionAnimator = AddToyAnimator(rig, joints, model->properties.Text("idle"));
  StickerModel* stickers = root->Add<StickerModel>();
  stickers->stickerSetData = PackOf(set, look);
  stickers->PopulateLinks();
  root->Add<LocationModel>()->stickerTemplate = StickerTemplate();
  SphereCollider* grip = root->Add<SphereCollider>();
  // The sphere is centred a unit above the root, so it reaches from 0.35 below the root to 2.35
  // above it.
  grip->center = kUp;
  grip->radius = kGripRadius;
}

}  // namespace

AssetRef<Template> ToyTemplate(const SetLook& set, const ToyLook& toy) {
  // The lambda holds copies of both looks, since it may run after the caller's references have
  // gone.
  return {Template{toy.name, [set, toy](Node* root) { BuildToy(root, set, toy); }}, {toy.model}};
}

}  // namespace eggshelf
