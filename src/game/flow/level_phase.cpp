/*
 * Reaches a phase's node through its Component side and destroys it on Clear.
 */
#include "game/flow/level_phase.h"

#include "engine/scene/node.h"

namespace eggshelf {

// The cast throws std::bad_cast for a phase that is not also a Component.
Node* ILevelPhase::Transform() const { return dynamic_cast<const Component&>(*this).node(); }

void ILevelPhase::Clear() { Destroy(Transform()); }

}  // namespace eggshelf
