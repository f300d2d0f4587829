/*
 * Sets the stand's node on the floor under the toy's spot and raises the model by the same height,
 * so that the model's origin lies at the spot itself; the top receives shadows, while the three
 * named pieces cast none.
 */
#include "content/toy/toy_stand.h"

#include "content/models/tinted_model.h"
#include "content/stage/stage.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace eggshelf {

Node* AddToyStand(Node* parent, const Palette& palette) {
  const Vec3 height = kUp * stage::kToySpot.y;
  Node* stand = parent->AddChild("Stand", stage::kToySpot - height);
  AddTintedModel(stand, "props/assembly#stand", palette)->SetLocalPosition(height);
  stand->Find("top")->Get<MeshRenderer>()->receiveShadows = true;
  for (const char* piece : {"top", "rim", "studs"}) {
    stand->Find(piece)->Get<MeshRenderer>()->castShadows = false;
  }
  return stand;
}

}  // namespace eggshelf
