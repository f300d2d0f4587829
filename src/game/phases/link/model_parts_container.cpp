/*
 * Sends each loose part to its spot and, once they have had time to arrive, sets their scale every
 * frame by their distance from it.
 */
#include "game/phases/link/model_parts_container.h"

#include "engine/scene/node.h"
#include "game/toy/link_model_part.h"

namespace eggshelf {
namespace {

constexpr float kFlightSeconds = 1;
constexpr float kFullSizeDistance = 1.5f;

}  // namespace

void ModelPartsContainer::InitializeParts(const std::vector<Ref<LinkModelPart>>& linkParts,
                                          bool immediate) {
  for (const Ref<Node>& spot : spots) {
    // Clears the first child left on each spot before new parts move in.
    if (!spot->children().empty()) Destroy(spot->children().front());
  }
  linkParts_ = linkParts;
  OnLayOut(static_cast<int>(linkParts_.size()));
  for (size_t i = 0; i < linkParts_.size(); ++i) {
    // at() throws if there are more parts than spots.
    linkParts_[i]->SetupTransform(spots.at(i), immediate);
  }
  isInitialized_ = immediate;
  if (!immediate) StartSequence(WaitingForParts());
}

Sequence ModelPartsContainer::WaitingForParts() {
  co_await Seconds(kFlightSeconds);
  isInitialized_ = true;
}

void ModelPartsContainer::Update() {
  // Holds scaling back during the one-second flight, when parts are still far from their spots.
  if (!isInitialized_) return;
  for (size_t i = 0; i < linkParts_.size(); ++i) {
    LinkModelPart& part = *linkParts_[i];
    if (part.IsConnected() || part.IsInAim()) continue;
    const float distance = glm::distance(spots[i]->position(), part.node()->position());
    // A part 0.75 from its spot gets 0.75 / 1.5 = 0.5.
    part.UpdateScale(distance / kFullSizeDistance);
  }
}

}  // namespace eggshelf
