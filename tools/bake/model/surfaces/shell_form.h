#pragma once

#include <functional>
#include <vector>

#include "bake/model/call.h"

namespace eggshelf::modelling {

/// What a shell is made of, in the model's space: the egg if the call says `egg`, or else the
/// blended piece before it, which the shell then replaces.
class ShellForm {
 public:
  explicit ShellForm(Call& call);

  Vec3 centre() const { return (extent_.low + extent_.high) / 2.f; }
  const Extent& extent() const { return extent_; }
  bool Contains(Vec3 point) const { return level_(point) < 0; }

  /// Where a direction from the centre leaves the form, with the normal and the place in a picture
  /// that is wrapped around it. Directions are stretched as the form is, so even ones stay even.
  Skin::Vertex SurfaceToward(Vec3 direction) const;

  /// The colours given, or that of the piece. A cell takes one of them, or a paint that covers it.
  size_t colorCount() const { return coatings_.size(); }
  Coat CoatAt(Vec3 point, Vec3 cellMiddle, size_t color) const;

 private:
  std::function<float(Vec3)> level_;
  Extent extent_;
  std::vector<Coating> coatings_;
  std::vector<Solid> paints_;
};

}  // namespace eggshelf::modelling
