/*
 * Hands both forms to the current world's scene; a null pose keeps the one that the template sets.
 */
#include "engine/scene/template.h"

#include "engine/scene/scene.h"

namespace eggshelf {

Node* Instantiate(const Template& source, Node* parent) {
  return World::Current().scene().Build(source, parent, nullptr);
}

Node* Instantiate(const Template& source, const Pose& pose, Node* parent) {
  return World::Current().scene().Build(source, parent, &pose);
}

}  // namespace eggshelf
