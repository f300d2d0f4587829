#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace eggshelf {

class Camera;

/// One mesh with one material. What it points to must live until the frame is drawn.
/// A camera draws by rising `sortingOrder`, then render queue, then distance (far to near for
/// see-through things), then in the order handed over; but a run of solid things that test depth
/// goes by shader and material first.
struct Draw {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  Mat4 transform{1.f};
  int subMesh = 0;
  /// A stretch of the sub-mesh's indices; all of them when the count is empty.
  std::size_t firstIndex = 0;
  std::optional<std::size_t> indexCount{};
  /// Stands in for the material's main texture.
  const Texture* texture = nullptr;
  /// For a draw whose mesh lies flat at z = 0: the fewest texels of that texture that a unit of the
  /// mesh spans, along the axis where the texture is squeezed most. Zero where that is not known.
  float texelsPerUnit = 0;
  Color tint = kWhite;
  /// Nothing is drawn outside this rectangle of the 1080 x 1920 screen.
  std::optional<Rect> clip{};
  int sortingOrder = 0;
  /// Cameras draw only the layers of their mask.
  Layer layer = Layer::Default;
  /// The point whose distance from the camera sorts the draw.
  Vec3 sortPoint{0.f};
  bool castsShadows = false;
  bool receivesShadows = false;
};

/// Something that cameras draw while it is enabled and its node is active.
class Renderer : public Component {
 public:
  Renderer();

  /// Every renderer of the world, inactive ones included.
  static std::vector<Renderer*> All();

  /// One for each sub-mesh; further ones draw the last sub-mesh again.
  std::vector<MaterialPtr> sharedMaterials;
  bool castShadows = true;
  /// Costs a shadow pass, so it is meant for floors, stands and boards.
  bool receiveShadows = false;
  int sortingOrder = 0;
  /// Multiplies the material's colour without copying the material.
  Color tint = kWhite;
  std::optional<Rect> clip;

  /// The first of the shared materials, or null.
  MaterialPtr sharedMaterial() const;
  void SetSharedMaterial(MaterialPtr material);

  /// This renderer's own materials: shared ones are replaced by copies when first asked for.
  const std::vector<MaterialPtr>& materials();
  MaterialPtr material();

  /// In world space.
  virtual Bounds bounds() const;

  /// Adds what `camera` should draw. Called only when the camera's mask holds the node's layer;
  /// draws whose mesh lies outside the view are dropped afterwards.
  virtual void CollectDraws(const Camera& camera, std::vector<Draw>& draws) = 0;

 protected:
  /// A draw that carries this renderer's settings, with the node's pose as its transform.
  Draw MakeDraw(const Mesh& mesh, const Material& material) const;
  /// The same for a mesh whose vertices are in world space.
  Draw MakeWorldDraw(const Mesh& mesh, const Material& material) const;

 private:
  std::vector<std::weak_ptr<Material>> ownMaterials_;
};

}  // namespace eggshelf
