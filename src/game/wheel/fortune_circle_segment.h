#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace eggshelf {

class Image;
class Text;
class UIProgressEgg;
struct FortuneLoot;

/// One slice of the wheel, with its prize: an egg for a toy, a picture and a number for dust.
class FortuneCircleSegment : public Component {
 public:
  /// The slice itself: a disc that is filled clockwise from the top.
  Ref<Image> image;
  Ref<Image> icon;
  Ref<Text> moneyText;
  float radiusMultiplayer = 1;
  /// From halfway out along the slice's middle; y points outward.
  Vec3 iconOffsetEgg = kZero;
  Vec3 iconOffsetMoney = kZero;
  float eggScale = 120;
  Curve selectScaleCurve = Curve::Linear();

  /// Angles are degrees; `segments` is the number of straight pieces in the outline's arc.
  void Initialize(Color color, std::shared_ptr<const FortuneLoot> loot, int segments, float radius,
                  float startAngle, float segmentAngle);
  void UpdateSegment(int segments, float startAngle, float segmentAngle);
  void UpdateSegment() { UpdateSegment(segments_, startAngle_, segmentAngle_); }

  // The prize's picture swells as the winner, comes and goes.
  void Select();
  void Show();
  void Hide();
  /// Shows the egg whole, with no fill.
  void ClearEggObject();

  const FortuneLoot& Loot() const { return *loot_; }
  /// Empty for dust.
  const Ref<UIProgressEgg>& EggObject() const { return eggObject_; }
  Node* IconRT() const;
  Vec3 IconOffset() const;

 private:
  std::vector<Vec2> Outline() const;

  std::shared_ptr<const FortuneLoot> loot_;
  Ref<UIProgressEgg> eggObject_;
  float radius_ = 0;
  int segments_ = 1;
  float startAngle_ = 0;
  float segmentAngle_ = 0;
};

}  // namespace eggshelf
