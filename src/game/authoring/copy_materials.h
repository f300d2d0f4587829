#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace eggshelf {

/// Dresses the renderers under it like their namesakes in another tree.
class CopyMaterials : public Component {
 public:
  Ref<Node> source;

  void Copy() const;

  /// The node of that name nearest to `parent`, which may be `parent` itself; or null.
  static Node* FindDeepChild(Node* parent, std::string_view name);
};

}  // namespace eggshelf
