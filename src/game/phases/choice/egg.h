#pragma once

#include <memory>

#include "engine/tween/tween.h"
#include "game/collection/model_set_type.h"
#include "game/phases/choice/chooseable.h"

namespace eggshelf {

class RigidBody;
struct ModelInfo;

/// An egg of the heap. Its node has the rigid body and the collider, with the long axis along +z.
class Egg : public Component, public IChooseable {
 public:
  ModelSetType setType = ModelSetType::Unknown;
  /// All that is seen of it; grows on the choice point.
  Ref<Node> body;
  /// The look on the choice point and the light one for the heap; optional as a pair.
  Ref<Node> originalModel;
  Ref<Node> optimizedModel;

  /// Optional. Each letter below it has a rigid body, and its picture as the first child.
  Ref<Node> titleSpot;
  float titleForceMultiplier = 2;
  Vec3 titleAddForceDirection = kUp;
  float titleTorqueMultiplier = 2;
  /// Neighbouring letters spin opposite ways.
  bool uniqueTorque = false;

  int shelfId = 0;
  /// The toy inside, if it was won on the wheel.
  std::shared_ptr<ModelInfo> modelInfo;
  /// Only shown; the capsule decides by rules of its own.
  float epicPercent = 0;

  void Initialize(int id, std::shared_ptr<ModelInfo> model);
  void InitializeEpicPercent(float percent) { epicPercent = percent; }
  float EpicPercent() const { return epicPercent; }
  RigidBody* rigidBody() const;

  Node* Transform() const override { return node(); }
  bool IsChoosed() const override { return isChoosed_; }
  bool IsInGrip() const override { return isInGrip_; }
  void Grip() override;
  void UnGrip() override;
  void UpdateGripPosition(Vec3 position) override;
  void Choose(const Node* point) override;
  void UnChoose(bool withPunch, float punchForce) override;

  /// It is chosen for good: the choice point moves it no more.
  void FinishScaleDownBody();
  void HideTitlePoint(float delay);

 private:
  void Enabled() override;

  void ShowDetail(bool isDetailed);
  Sequence Punching(float force);
  Sequence DroppingTitle(float delay);
  void DropLetter(RigidBody* letter, float spin) const;

  Vec3 lastDirection_ = kZero;
  Tween shrinking_;
  SequenceHandle punchCor_;
  bool finishScaleDown_ = false;
  bool isChoosed_ = false;
  bool isInGrip_ = false;
};

}  // namespace eggshelf
