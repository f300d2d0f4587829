#pragma once

#include <memory>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/wheel/fortune_loot.h"

namespace eggshelf {

class FortuneCircleSegment;
class ParticleSystem;

using FortuneLoots = std::vector<std::shared_ptr<FortuneLoot>>;

/// The wheel that is seen to spin. The prize is fixed beforehand; the spin brings its slice to
/// `firstSegmentAngleOffset`, counter-clockwise from the top, where the pointer must stand.
class FortuneWheel : public Component {
 public:
  Event<FortuneCircleSegment*> OnFortuneWheelComplete;

  /// The part that turns; the slices are made under it.
  Ref<Node> wheelCenterSpot;
  Template circleSeggmentTemplate;
  std::vector<Color> segmentColors = {kWhite};
  float firstSegmentAngleOffset = 0;
  int totalMaxVertices = 50;
  Curve spinCurve = Curve::Linear();
  /// Seconds for the longest spin.
  float SpinDuration = 5;
  /// How many degrees it may stop from the middle of the slice.
  float endAngleError = 0;
  /// The share of the way between two pulses.
  float vibroDelayStep = 0.02f;
  Ref<ParticleSystem> mainFx;
  /// Two sparkles for the rim, the first placed at its top.
  Ref<Node> wheelFx, wheelFxOpposite;
  float speedOfFx = 5;   ///< Radians a second.
  float startAngle = 0;  ///< Radians from the top.

  /// `futureLoot` is one of the storables.
  void Initialize(FortuneLoots storables, std::shared_ptr<FortuneLoot> futureLoot);
  /// Builds the slices anew if it has been spun, else brings their prizes back into view.
  void UpdateSegments();
  void Show();
  void ShowLoots();
  void HideLoots();
  /// Ignored while it spins.
  void RotateWheel(bool byReward);
  /// Sends the sparkles down both sides of the rim.
  Sequence ShowWheelFx();

  /// The index of the prize's slice.
  int GetNumber() const;
  bool HaveRotated() const { return haveRotated_; }
  Ref<Node> WheelCenterSpot() const { return wheelCenterSpot; }
  const std::vector<Ref<FortuneCircleSegment>>& segments() const { return segments_; }

 private:
  void Created() override;
  void ShowSparkles(bool shown);
  Sequence Spinning(float to, float duration, bool byReward);

  FortuneLoots fortuneWheelStorables_;
  std::shared_ptr<FortuneLoot> futureLoot_;
  std::vector<Ref<FortuneCircleSegment>> segments_;
  SequenceHandle spin_;
  float anglePerItem_ = 0;
  float fxRadius_ = 0;
  bool haveRotated_ = true;
};

}  // namespace eggshelf
