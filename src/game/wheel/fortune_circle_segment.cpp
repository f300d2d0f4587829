/*
 * Draws one slice and its prize. Initialize picks the prize's look, then UpdateSegment lays out
 * the disc and places the icon along the slice's middle, using a point from Outline. The egg hangs
 * under the icon's node, so the scaling in Select, Show and Hide carries either kind of prize.
 */
#include "game/wheel/fortune_circle_segment.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/loading/asset_load_utility.h"
#include "game/screens/widgets/ui_progress_egg.h"
#include "game/wheel/fortune_loot.h"

namespace eggshelf {
namespace {

constexpr float kFullTurn = 360;
constexpr float kIconSeconds = 0.22f;
constexpr float kSelectScale = 1.15f;
constexpr float kSelectSeconds = 0.15f;

}  // namespace

void FortuneCircleSegment::Initialize(Color color, std::shared_ptr<const FortuneLoot> loot,
                                      int segments, float radius, float startAngle,
                                      float segmentAngle) {
  loot_ = std::move(loot);
  radius_ = radiusMultiplayer * radius;
  moneyText->node()->SetActive(loot_->IsMoney());
  if (loot_->IsModel()) {
    // The egg's template has to be loaded beforehand, as it is instantiated at once.
    const auto egg = AssetLoadUtility::GetPreloadedAsset(loot_->set->progressEggTemplate);
    eggObject_ = Instantiate(*egg, IconRT())->Get<UIProgressEgg>();
    // Eight of them, a finger wide.
    eggObject_->ShowLight();
    // Only the picture turns transparent; the icon's node stays as the egg's parent.
    icon->color.a = 0;
    ClearEggObject();
  } else {
    icon->sprite = loot_->moneyIcon;
    moneyText->text = std::to_string(loot_->moneyCount);
  }
  image->color = color;
  image->rectTransform()->SetSize(Vec2(2 * radius_));
  UpdateSegment(segments, startAngle, segmentAngle);
}

void FortuneCircleSegment::UpdateSegment(int segments, float startAngle, float segmentAngle) {
  // Sharing 50 vertices among 60 slices gives 0 by integer division; at least one piece keeps
  // Outline from dividing by that.
  segments_ = std::max(segments, 1);
  startAngle_ = startAngle;
  segmentAngle_ = segmentAngle;
  image->fillAmount = segmentAngle / kFullTurn;
  node()->SetLocalEuler({0, 0, startAngle});

  const std::vector<Vec2> outline = Outline();
  // Six pieces give 7 arc points and the centre twice, 9 in all; index 4 is then the fourth arc
  // point, halfway along.
  const Vec2 middle = outline[outline.size() / 2];
  // The disc fills clockwise, so the middle lies at a negative angle: -22.5 for a slice of 45
  // degrees.
  const Quat outward = Euler({0, 0, -segmentAngle / 2});
  IconRT()->SetLocalRotation(outward);
  IconRT()->SetLocalPosition(Vec3{middle / 2.f, 0} + outward * IconOffset());
  if (eggObject_) eggObject_->node()->SetLocalScale(eggScale);
}

std::vector<Vec2> FortuneCircleSegment::Outline() const {
  std::vector<Vec2> points;
  for (int k = 0; k <= segments_; ++k) {
    const float angle = glm::radians(k * segmentAngle_ / segments_);
    points.push_back(radius_ * Vec2{std::sin(angle), std::cos(angle)});
  }
  // A partial slice starts and ends at the centre; a full disc is arc alone.
  if (segmentAngle_ < kFullTurn) {
    points.insert(points.begin(), Vec2{0, 0});
    points.push_back({0, 0});
  }
  return points;
}

void FortuneCircleSegment::Select() {
  tween::Scale(IconRT(), kSelectScale, kSelectSeconds).Ease(selectScaleCurve);
}

void FortuneCircleSegment::Show() { tween::Scale(IconRT(), 1, kIconSeconds); }

void FortuneCircleSegment::Hide() { tween::Scale(IconRT(), 0, kIconSeconds); }

void FortuneCircleSegment::ClearEggObject() {
  if (eggObject_) eggObject_->DisableClip();
}

Node* FortuneCircleSegment::IconRT() const { return icon->node(); }

Vec3 FortuneCircleSegment::IconOffset() const {
  return loot_->IsModel() ? iconOffsetEgg : iconOffsetMoney;
}

}  // namespace eggshelf
