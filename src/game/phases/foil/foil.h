#pragma once

#include "engine/tween/tween.h"

namespace eggshelf {

class Animator;
class Renderer;

/// How peeling feels, for all sheets; a service, so that the developer's sliders reach it.
struct FoilTuning {
  float deltaLimit = 0.0032f;  // The most of one drag that counts, in screen heights.
  float deltaSmooth = 300;     // From that to peel time a second.
  float InerciaDuration = 0;   // Seconds that a sheet peels on after the finger has let go.
};

/// One sheet of foil. Its animator's float "time" peels it: 0 is on the egg and 1 is off.
class Foil : public Component {
 public:
  Ref<Renderer> skinnedMeshOutside;
  Event<Foil*> OnComplete;

  Ref<Renderer> OutsideRenderer() const { return skinnedMeshOutside; }
  /// It is coming off, or has.
  bool IsComplete() const { return isComplete_; }
  float currentAnimationTime() const { return currentAnimationTime_; }

  void UpdateTargetAnimationTime(float addTime);
  void UnGrip();
  /// Tears off what is left; a whole sheet would take `bigSwipeDuration`.
  void OnBigSwipe(float bigSwipeDuration);

 private:
  void Created() override;
  void Update() override;

  void Fall();
  void Rustle();
  void LetGo();
  void ComeOff();
  void EaseToTarget();
  void Show(float time);

  Ref<Animator> animator_;
  float currentAnimationTime_ = 0;
  float targetAnimationTime_ = 0;
  float lastAddTime_ = 0;
  float timeRef_ = 0;  // Where it last counted as moving.
  bool isComplete_ = false;
  Tween inerciaTweener_;
};

}  // namespace eggshelf
