#pragma once

#include "engine/ui/graphic.h"

namespace eggshelf {

/// A picture, or with no sprite a plain rectangle. A sprite with a border is sliced: its edges
/// keep their shape, and shrink together when the rectangle is too small for them.
class Image : public Graphic {
 public:
  /// How a part of it is shown: from the left, from the bottom, or clockwise from the top.
  enum class Fill { Horizontal, Vertical, Radial };

  SpritePtr sprite;
  /// Fits an unsliced sprite into the rectangle without stretching it.
  bool preserveAspect = false;
  Fill fill = Fill::Horizontal;
  float fillAmount = 1;

  void Paint(const Rect& area, std::vector<Patch>& patches) const override;
  TexturePtr texture() const override { return sprite ? sprite->texture : nullptr; }

 private:
  void PaintSliced(const Rect& area, std::vector<Patch>& patches) const;
  void AddFilledPart(Patch patch, const Rect& area, std::vector<Patch>& patches) const;
};

}  // namespace eggshelf
