#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/render/guides.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace eggshelf {

class LinkModel;
class LinkModelPart;
class LinkModelPartProjection;

/// Turns the primary pointer into grips, drags and releases of a toy's parts.
class PartLinker : public Component, public HasGuides {
 public:
  Event<> OnGrip;
  Event<> OnUngrip;

  LayerMask gripMask = MaskOf(Layer::Choose);
  /// The layers of the surface that a held part slides over.
  LayerMask rayMoveMask = 0;
  /// Optional: that surface's node. It is put through the held part's ghost, square to the eye, so
  /// that what looks close on the screen is close, however deep in the toy the ghost lies.
  Ref<Node> moveSurface;
  Vec3 gripOffset = kZero;  ///< From the finger to the held part.
  float gripRadius = 0.3f;  ///< Parts are looked for this far around the point touched.

  void Initialize(LinkModel* linkModel) { linkModel_ = linkModel; }

  void DrawGuides(Guides& guides) const override;

 private:
  void Update() override;

  LinkModelPart* NearestPart(Vec3 point) const;
  void Grip(Vec2 pointer);
  void Drag(Vec2 pointer);
  void Release();

  Ref<LinkModel> linkModel_;
  Ref<LinkModelPart> partInGrip_;
  Ref<LinkModelPartProjection> partInGripProjection_;
  std::optional<Vec3> lastTouch_;
};

}  // namespace eggshelf
