/*
 * Manages a diorama's spots, looks and removal. Initialization gives each spot its index in the
 * list, and saved toys use that number to find their place again. A style change switches whole
 * groups of objects on or off, and removal waits in a sequence until the diorama is empty and out
 * of the camera's sight.
 */
#include "game/phases/location/location.h"

#include "engine/render/renderer.h"
#include "game/camera/eye.h"
#include "game/phases/location/location_model.h"
#include "game/phases/location/location_spot.h"

namespace eggshelf {
namespace {

void DisableShadowsUnder(const Node* root) {
  for (Renderer* renderer : root->GetAllInChildren<Renderer>()) renderer->castShadows = false;
}

}  // namespace

void LocationView::Show() const {
  for (const Ref<Node>& object : viewObjects) object->SetActive(true);
}

void LocationView::Hide() const {
  for (const Ref<Node>& object : viewObjects) object->SetActive(false);
}

void LocationView::DisableShadows() const {
  for (const Ref<Node>& object : viewObjects) DisableShadowsUnder(object);
}

void Location::Initialize(ModelSetType type) {
  setType = type;
  // Starting from an empty list keeps numbers equal to indices when it is initialized again.
  locationSpots.clear();
  for (LocationSpot* spot : node()->GetAllInChildren<LocationSpot>()) {
    spot->Initialize(std::ssize(locationSpots));
    locationSpots.push_back(spot);
  }
}

void Location::InitializeSavedModels(const std::vector<Ref<LocationModel>>& models) {
  for (const Ref<LocationModel>& model : models) {
    // at() throws when a toy's number has no spot here.
    model->InitializeOnSpot(locationSpots.at(model->SpotNumber));
    modelsInLocation.push_back(model);
  }
}

void Location::SetViewAs(LocationStyle style) {
  // Hiding comes first, since two styles may share an object.
  for (const LocationView& view : locationViews) {
    if (view.locationStyle != style) view.Hide();
  }
  for (const LocationView& view : locationViews) {
    if (view.locationStyle == style) view.Show();
  }
}

void Location::DisableShadows() { DisableShadowsUnder(node()); }

void Location::HideSpots() {
  for (const Ref<LocationSpot>& spot : locationSpots) spot->node()->SetActive(false);
}

Sequence Location::Leaving() {
  // Toys that are switched off still count as standing on it.
  while (IsInView() || node()->GetInChildren<LocationModel>(Inactive::Include)) {
    co_await NextFrame();
  }
  Destroy(node());
}

bool Location::IsInView() const {
  const Camera* camera = Eye::Instance().MainCamera();
  const Vec3 middle = camera->node()->InverseTransformPoint(node()->position());
  const auto isWithin = [&](float aside, float slope) {
    // Tests the bounding ball against the slanted side planes of the view. hypot(1, slope) turns
    // the ball's radius into its reach measured sideways: with a 90-degree view the slope is 1, so
    // a ball of radius 1 at depth 10 is in view while its centre is less than about 11.41 aside.
    return std::abs(aside) - middle.z * slope < radius * std::hypot(1.f, slope);
  };
  const float slope = std::tan(camera->fieldOfView / 2 * kDegToRad);
  // The field of view is taken as the vertical one; the aspect widens the slope for the sideways
  // test.
  return isWithin(middle.y, slope) && isWithin(middle.x, slope * camera->aspect);
}

}  // namespace eggshelf
