#pragma once

#include "engine/ui/rect_transform.h"

namespace eggshelf {

/// The smallest box that the publisher accepts.
inline constexpr Vec2 kPromoBoxSize{474, 474};

/// The box that `QuorPromoManager::Show` fills, about a point of a screen. It stays hidden, and
/// takes no touches, unless there is something to promote.
Node* AddPromoBox(Node* parent, Vec2 anchor, Vec2 position);

}  // namespace eggshelf
