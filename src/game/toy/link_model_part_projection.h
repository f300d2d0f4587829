#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/render/guides.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace eggshelf {

class LinkModelPart;
class Material;
class MeshRenderer;
using MaterialPtr = std::shared_ptr<Material>;

/// The ghost at a part's place in the toy. It draws the part in, and pulses while that is held.
class LinkModelPartProjection : public Component, public HasGuides {
 public:
  // Which spheres the authoring guides draw.
  bool showMagniteRadius = true;
  bool showRotateRadius = false;
  /// Measures between the middles of the renderers instead of between the nodes.
  bool rendererCenter = true;
  float magniteRadius = 0.5f;
  float rotateRadius = 0.5f;
  Vec3 magniteOffset = kZero;
  Vec3 rotateCenterOffset = kZero;
  float highlightDuration = 0.5f;  ///< Half a pulse.

  void Initialize(MaterialPtr defaultMaterial, MaterialPtr highlightMaterial);

  Vec3 MagniteCenter() const { return Center() + magniteOffset; }
  Vec3 RotateCenter() const { return Center() + rotateCenterOffset; }
  bool IsPartInMagniteRange(const LinkModelPart& part) const;
  bool IsPartInRotateRange(const LinkModelPart& part) const;
  /// Always measures from the node.
  bool IsPointInMagniteRange(Vec3 point) const;

  void Show();
  void Hide();
  bool IsHided() const { return isHided_; }

  void Highlight(bool asCorrect = true);
  void UnHightlight();

  void DrawGuides(Guides& guides) const override;

 private:
  Vec3 Center() const;
  Vec3 CenterOf(const LinkModelPart& part) const;
  Tween BlendTowards(const MaterialPtr& look, float duration);

  Ref<MeshRenderer> renderer_;
  MaterialPtr defaultQKMaterial_;
  MaterialPtr highlightQKMaterial_;
  MaterialPtr blendedMat_;
  Tween animationS_;
  bool isHighlighting_ = false;
  bool isHided_ = false;
};

}  // namespace eggshelf
