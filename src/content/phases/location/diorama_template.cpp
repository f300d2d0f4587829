/*
 * Builds the diorama on which the finished toy is placed, choosing the model that matches the set
 * or a plain one. Pieces of the model whose names begin with "spot" only mark positions: for each,
 * a LocationSpot is made with a marker, a link point, an aim point and a magnet. The magnets are
 * worked out from the view and drag plane of the location stage, so they hold only while the
 * diorama stands at kGround.
 */
#include "content/catalogue/catalogue_parts.h"
#include "content/models/part_motion.h"
#include "content/models/tinted_model.h"
#include "content/phases/location/location_stage.h"
#include "engine/assets/assets.h"
#include "engine/core/error.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/animator.h"
#include "game/phases/location/location.h"
#include "game/phases/location/location_spot.h"

namespace eggshelf {
namespace {

using namespace location_stage;

constexpr const char* kMarkerModel = "props/diorama#marker";
constexpr const char* kPlainModel = "props/diorama#plain";
constexpr float kRadius = 4.2f * kScale;
constexpr float kHoverHeight = 0.45f * kScale;
constexpr float kMagnetRadius = 0.4f;
constexpr float kFacingPerUnit = 22;  // Degrees that a toy off the middle turns inward.

/// A set's diorama has the name of its toy file.
std::string ModelOf(const SetLook& set) {
  const std::string& toy = set.toys.front().model;
  const size_t slash = toy.find('/');
  // For a toy "x/duck#body" this gives "dioramas/duck". Without a '#' the rest of the name is
  // taken, as substr cuts an overlong count short; without a '/' substr throws.
  const std::string key = "dioramas" + toy.substr(slash, toy.find('#') - slash);
  return std::ranges::count(AssetKeysUnder("dioramas"), key) > 0 ? key : kPlainModel;
}

/// Where the toy's feet are when it is dragged so as to be seen over the point.
Vec3 MagnetFor(Vec3 point) {
  const Vec3 finger = kGround + point + 0.3f * kUp;
  const Ray sight{kView.position, Normalized(finger - kView.position)};
  // The held toy moves in a plane nearer the camera than the ground, about 7 units along the view
  // against 9.2 for the view's target. So the sight line to the point is cut with that plane, the
  // grip offset leads from finger to feet, and taking off kGround gives the diorama's own
  // coordinates.
  return DragPlane().Hit(sight).value() + kGripOffset - kGround;
}

void AddMarkerAnimator(Node* spot, Node* marker) {
  // "show" starts at the 0 where "hide" ends, and ends at the 1 where "idle" begins, so the marker
  // does not jump between them. "hide" names no next state, so the marker stays away until "show"
  // is triggered.
  spot->Add<Animator>()->states = {
      {.name = "idle",
       .clip = Clip(1.1f).Scale(marker, Curve{{0, 1}, {0.5f, 0.86f}, {1, 1}}),
       .loops = true},
      {.name = "hide",
       .clip = Clip(0.2f).Scale(marker, Curve{{0, 1}, {0.4f, 1.2f}, {1, 0}}),
       .trigger = "hide"},
      {.name = "show",
       .clip = Clip(0.25f).Scale(marker, Curve{{0, 0}, {0.7f, 1.15f}, {1, 1}}),
       .trigger = "show",
       .next = "idle"}};
}

void AddSpot(Node* root, Vec3 place) {
  Node* node = root->AddChild("Spot", place);
  LocationSpot* spot = node->Add<LocationSpot>();
  spot->body = AddModel(node, kMarkerModel);
  spot->body->SetLocalScale(kScale);
  spot->body->GetInChildren<MeshRenderer>()->castShadows = false;
  spot->linkPoint = node->AddChild("Link");
  spot->aimPoint = node->AddChild("Aim", kHoverHeight * kUp);
  // A spot at x = 1.5 turns its toy by 33 degrees, one at x = -1 by -22.
  spot->linkPoint->SetLocalEuler(kUp * kFacingPerUnit * place.x);
  spot->aimPoint->SetLocalRotation(spot->linkPoint->localRotation());
  // MagnetFor answers in the diorama's coordinates, while this node is a child of the spot, hence
  // the subtraction.
  spot->magniteCenter = node->AddChild("Magnet", MagnetFor(place) - place);
  spot->magniteRadius = kMagnetRadius;
  AddMarkerAnimator(node, spot->body);
}

void BuildDiorama(Node* root, const std::string& key, const Palette& palette) {
  Location* location = root->Add<Location>();
  location->radius = kRadius;
  Node* scenery = AddTintedModel(root, key, palette);
  // Has to come before the spots are read below, since their positions include this scale: a piece
  // modelled at x = 3 gives a spot at 1.5.
  scenery->SetLocalScale(kScale);
  location->locationViews = {{LocationStyle::Phase, {scenery}}};

  const auto model = Asset<Model>(key);
  AddPartMotions(scenery, *model);
  for (const ModelPiece& piece : model->pieces) {
    Node* part = scenery->Find(piece.name);
    if (piece.name.starts_with("spot")) {
      AddSpot(root, root->InverseTransformPoint(part->position()));
    } else if (piece.name == "ground") {
      part->Get<MeshRenderer>()->receiveShadows = true;
      part->Get<MeshRenderer>()->castShadows = false;
    }
  }
  // Stops the build here, as a diorama with no spot would leave the toy nowhere to go.
  if (!root->GetInChildren<LocationSpot>()) throw Error("the diorama {} has no spot", key);
}

}  // namespace

AssetRef<Template> DioramaTemplate(const SetLook& set) {
  const std::string key = ModelOf(set);
  // The key and palette are captured by value, because the template can be built after the
  // caller's set is gone.
  const auto build = [key, palette = set.palette](Node* root) { BuildDiorama(root, key, palette); };
  return {Template{"Diorama" + ToString(set.type), build}, {key, kMarkerModel}};
}

}  // namespace eggshelf
