#pragma once

#include "engine/render/texture.h"
#include "engine/tween/tween.h"

namespace eggshelf {

class Image;
class Text;

/// The bar of hit points that floats over a fighter.
class FighterDisplayInfo : public Component {
 public:
  Ref<Image> hpImage;
  /// Fills from the other end, over what the aimed hit would leave empty.
  Ref<Image> damageImage;
  Ref<Text> hpLabel;
  Ref<Image> starImage;
  Gradient hpColor;        ///< From empty to full.
  bool cameraView = true;  ///< It turns to the camera.

  void InitializeInfo(SpritePtr starSprite, float maxHp);
  void UpdateHP(float targetHp);
  void CheckForFutureHP(float futureHP);
  void UncheckFutureHP(bool immediate);

  void Show() { node()->SetActive(true); }
  void Hide() { node()->SetActive(false); }

 private:
  void Update() override;
  float ShareOf(float hp) const { return maxHp_ > 0 ? Clamp01(hp / maxHp_) : 0; }
  void ShowHP(float hp);

  float maxHp_ = 100;
  float currentHp_ = 100;
};

}  // namespace eggshelf
