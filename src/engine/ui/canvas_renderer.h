#pragma once

#include <limits>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"

namespace eggshelf {

struct Patch;

/// Turns what a canvas shows into one mesh and as few draws as its overlaps allow.
class CanvasRenderer : public Renderer {
 public:
  Bounds bounds() const override;
  void CollectDraws(const Camera& camera, std::vector<Draw>& draws) override;

 private:
  struct Batch {
    std::shared_ptr<Material> material;
    TexturePtr texture;
    bool isForeground = false;
    std::vector<Bounds> covered;
    std::vector<uint32_t> indices;
    float texelsPerUnit = std::numeric_limits<float>::infinity();
  };

  void Rebuild(const Canvas& canvas);
  Batch& BatchFor(const Canvas::Item& item, const Bounds& covered);
  bool IsInView(const Camera& camera) const;

  std::vector<Batch> batches_;
  Mesh mesh_;
};

}  // namespace eggshelf
