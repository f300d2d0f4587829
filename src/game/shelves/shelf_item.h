#pragma once

#include <memory>
#include <vector>

#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace eggshelf {

class Material;
class MeshRenderer;
class ShelfItemStar;

enum class ShelfItemState { Close, Open };

/// A toy on a shelf: itself with its stickers once it is owned, and a silhouette until then. It is
/// known by its node's name, which is the toy's, and its shelf id.
class ShelfItem : public Component {
 public:
  /// Carries the stickers, and shakes. Without it the stickers go on the toy's own node.
  Ref<Node> scaleBody;
  std::vector<Ref<Node>> modelParts;
  Ref<Node> projection;  ///< The silhouette.
  Ref<MeshRenderer> projectionRenderer;
  bool isEpic = false;  ///< Its silhouette keeps its own material on every wall.
  int ShelfId = 0;

  /// Whether the save lists it; `IsOpen` tells whether it is shown so.
  bool IsOwned() const;
  bool IsOpen() const { return isOpen_; }
  /// The middle of the toy in the world.
  Vec3 PorjectionRenderCenter() const;

  // On a wall.
  void Show();
  void Hide(bool showProjectionInsted);
  void UpdateProjectionMaterial(std::shared_ptr<Material> projectionMaterial);

  // In the epic view.
  void ShowOriginal();
  void ShowSiluete(std::shared_ptr<Material> silueteMaterial);
  ShelfItemState ItemState() const { return itemState_; }
  void ScaleUp(float delay);
  void ScaleDown();

  /// Puts the saved stickers on, unless it wears them already.
  void InitializeStickers();
  /// The same once their pictures have been loaded in the background.
  Sequence InitializeStickersAsync();
  void ClearActiveStickers();
  /// Takes them off, and has the next `Show` read the save again.
  void ResetStickers();

  // In team building.
  void InitializeItemStar(ShelfItemStar* star);
  void ShowItemStar();
  void HideItemStar();
  void SpotIn() { isInTeamSpot_ = true; }
  void SpotOut() { isInTeamSpot_ = false; }
  bool IsInTeamSpot() const { return isInTeamSpot_; }
  /// The body is at rest where the curve is 0.5, and `shakeDirection` away from that at 1.
  void Shake(Curve shakeCurve, Vec3 shakeDirection, float duration);

  // For templates: these fill the fields in from the nodes below.
  void FindParts();
  /// Takes only the first renderer.
  void UpdateModelParts();
  void FindProjectionRenderer();

 private:
  void Created() override;
  void ShowLook(bool isReal);

  ShelfItemState itemState_ = ShelfItemState::Close;
  bool isOpen_ = false;
  bool isInTeamSpot_ = false;
  bool stickerInitialized_ = false;
  Ref<Node> stickers_;
  Ref<ShelfItemStar> itemStar_;
  Vec3 startScaleBodyPos_ = kZero;
};

}  // namespace eggshelf
