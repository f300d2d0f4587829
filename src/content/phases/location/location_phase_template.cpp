/*
 * Builds the phase in which the toy is dragged from its podium onto a spot of the diorama. The
 * builder sets out the view, the places where the diorama appears and comes to rest, the dragger
 * and the effects, and the podium then follows the toy through events. Positions come from the
 * location stage, which the diorama's magnets use as well.
 */
#include "content/catalogue/catalogue.h"
#include "content/catalogue/catalogue_parts.h"
#include "content/effects/effects.h"
#include "content/phases/location/location_stage.h"
#include "content/toy/toy_stand.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/phases/location/location_model.h"
#include "game/phases/location/location_phase.h"
#include "game/phases/location/object_dragger.h"

namespace eggshelf {
namespace {

using namespace location_stage;

constexpr Vec3 kOffToTheRight{4.4f, 1.2f, 0};
// Shrinks the podium so that its top, at the height of kToySpot when full size, comes down to
// kStand.y.
constexpr float kPodiumScale = kStand.y / stage::kToySpot.y;
constexpr float kPodiumPopSeconds = 0.25f;

ObjectDragger* AddDragger(Node* root) {
  const Plane plane = DragPlane();
  Node* surface = root->AddChild("DragSurface", plane.point);
  // Turns the thin side of the box along the plane's normal. With a thickness of 0.01 its faces
  // lie just 0.005 from the plane for which the magnets are computed.
  surface->SetLocalRotation(LookRotation(-plane.normal));
  BoxCollider* wall = surface->Add<BoxCollider>();
  wall->size = {30, 30, 0.01f};
  wall->isTrigger = true;

  ObjectDragger* dragger = root->Add<ObjectDragger>();
  dragger->gripOffset = kGripOffset;
  return dragger;
}

/// The podium of the steps before goes along with the toy, and gives way to the button once the
/// toy has found its place.
void AddPodium(LocationPhase* phase, const Palette& palette) {
  Node* podium = AddToyStand(phase->node(), palette);
  // The toy is known only once it is taken, so its own events are subscribed to from in here. The
  // podium uses the seconds it is handed, to travel in step with the toy.
  phase->OnToyTaken.Subscribe(podium, [podium](LocationModel* toy, float seconds) {
    tween::Scale(podium, kPodiumScale, seconds);
    // Drops the height of kStand, as the podium stands on the floor and its scale alone sets how
    // high its top is.
    tween::Move(podium, ProjectOnPlane(kStand, kUp), seconds).Ease(Ease::Linear);
    toy->OnModelPlaced.Subscribe(
        podium, [podium] { tween::Scale(podium, 0.f, kPodiumPopSeconds).Ease(Ease::InQuad); });
    // Brings the podium back when a toy that was already placed is picked up again.
    toy->OnModelGripped.Subscribe(
        podium, [podium] { tween::Scale(podium, kPodiumScale, kPodiumPopSeconds); });
  });
}

void BuildLocationPhase(Node* root) {
  using namespace effects;
  const SetLook& set = ChosenSetLook();
  LocationPhase* phase = root->Add<LocationPhase>();
  phase->phaseView = AddView(root, kView);
  phase->modelSpot = root->AddChild("ModelSpot", kStand);
  phase->modelTargetScale = kToyScale;
  phase->locationSpawnSpot = root->AddChild("SpawnSpot", kGround + kOffToTheRight);
  // The diorama has to come to rest at kGround exactly, since MagnetFor counts on it.
  phase->locationShowSpot = root->AddChild("ShowSpot", kGround);
  phase->locationItems = {{set.type, DioramaTemplate(set)}};
  // The same type as the only entry in locationItems, so the default has a diorama to go with it.
  phase->defaultModelSetType = set.type;
  phase->objectDragger = AddDragger(root);
  phase->selectZoneFx = AddEffect(root, Aura(), kGround, 0.35f);
  phase->placePoofFx = AddEffect(root, Together({Puff(), Sparkles()}), kGround, kScale);
  phase->completeFxes = {AddEffect(root, Confetti(), kGround + 0.5f * kUp, 0.7f)};
  AddPodium(phase, set.palette);
}

}  // namespace

Template LocationPhaseTemplate() { return {"LocationPhase", BuildLocationPhase}; }

}  // namespace eggshelf
