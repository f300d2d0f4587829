#pragma once

#include <memory>
#include <vector>

#include "engine/core/spline.h"
#include "engine/render/guides.h"
#include "engine/scene/component.h"

namespace eggshelf {

class Material;
class ParticleSystem;
struct Mesh;

/// A fuse that is shown up to a share of its length, with a spark that rides on its end.
class RocketWickController : public Component, public HasGuides {
 public:
  /// The spark rides this much of the length beyond the fill.
  static constexpr float kSparkLead = 0.1f;

  float fillAmount = 1;              ///< At the start; change it with `SetFillAmount`.
  Ref<ParticleSystem> wickParticle;  ///< Optional.
  /// In this node's space. Its vertices run from the root of the fuse to its tip.
  std::shared_ptr<const Mesh> mesh;
  std::shared_ptr<Material> wickMaterial;

  float FillAmount() const { return fillAmount; }
  /// The spark goes out while the fuse grows back.
  void SetFillAmount(float value);
  void UpdateFillAmount(bool interpolate);

  /// The mesh's vertices, without those that add nothing to the line through them.
  static std::vector<Vec3> GeneratePath(const Mesh& mesh);

  void DrawGuides(Guides& guides) const override;

 private:
  void Created() override;
  void Update() override;

  Quat SparkRotation() const;

  std::vector<Vec3> points_;  // In this node's space, so the spark keeps to a rocket that moves.
  Spline path_;
  Quat particleBaseRotation_ = kNoRotation;
  Quat targetRotationAngle_ = kNoRotation;
  float prevAmount_ = 0;
};

}  // namespace eggshelf
