#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace eggshelf {

class Material;
class RectTransform;
struct Patch;

/// Something that a canvas draws in its node's rectangle: an `Image` or a `Text`.
class Graphic : public Component {
 public:
  Color color = kWhite;
  /// Stops touches from reaching what lies behind. A control does so without it.
  bool raycastTarget = false;
  /// Draws it in place of the canvas's own material; its "_MainTex" is set to the picture.
  std::shared_ptr<Material> material;

  RectTransform* rectTransform() const;

  /// Adds its shape, in the node's own space.
  virtual void Paint(const Rect& area, std::vector<Patch>& patches) const = 0;
  /// The picture that the patches are cut from; none for plain colour.
  virtual TexturePtr texture() const = 0;
  virtual bool IsLettering() const { return false; }
};

}  // namespace eggshelf
