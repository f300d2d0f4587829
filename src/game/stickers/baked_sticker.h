#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "game/save/saved_records.h"

namespace eggshelf {

class MeshRenderer;

/// Shows a saved sticker on a collected toy again, from its record and its stored mesh.
class BakedSticker : public Component {
 public:
  /// Where the first sticker of a toy is drawn: after the toy, before anything see-through.
  static constexpr int kRenderQueue = 2450;

  Ref<MeshRenderer> meshRenderer;
  Ref<Node> scalablePoint;  ///< Carries the sticker's own scale and turn.

  /// A sticker with a higher `id` covers those with lower ones. `sdfTexture` may be null.
  void Create(int id, const saved::SavedSticker& savedSticker, const Sprite& stickerSprite,
              TexturePtr sdfTexture);
};

}  // namespace eggshelf
