#include "content/tools/hammer_template.h"

#include "content/effects/effects.h"
#include "content/models/model_nodes.h"
#include "engine/scene/time.h"
#include "engine/tween/animator.h"
#include "game/tools/hammer.h"
#include "game/tools/voxel_hammer.h"

namespace eggshelf {
namespace {

constexpr float kSize = 0.52f;
constexpr Vec3 kWrist{0, 0.2f, 0};  // In the model: what the swing turns about.
constexpr float kLean = 22;         // Degrees that the handle slants to the lower right.
// Degrees that the face turns from pointing left to pointing into the screen.
constexpr float kYawAtRight = 62;
constexpr float kYawAtLeft = 42;

/// Hangs the model so that its face is at the grip's origin at the moment of impact. Gives the
/// wrist.
Node* AddMallet(Node* grip, const std::string& modelKey) {
  Node* arm = grip->AddChild("Arm");
  Node* wrist = arm->AddChild("Wrist");
  Node* model = AddModel(wrist, modelKey);
  model->SetLocalPosition(-kWrist);
  wrist->SetLocalPosition(-arm->InverseTransformPoint(model->Find("face")->position()));
  arm->SetLocalScale(kSize);
  arm->SetLocalEuler({kLean / 2, 0, kLean});
  return wrist;
}

/// Hovers, draws far back and comes down hard.
Clip Swing(Node* wrist) {
  return Clip()
      .Turn(wrist, {{0, {0, 0, -12}}, {0.55f, {0, 0, -46}}, {0.8f, {0, 0, -28}}, {1, {0, 0, 2}}})
      .Scale(wrist, {{0, kOne}, {0.55f, {0.96f, 1.05f, 1}}, {0.85f, kOne}, {1, {0.9f, 1, 1.1f}}});
}

void SetUp(SwingTool* hammer, const ToolRig& rig, const Template& hitFx,
           const std::string& modelKey) {
  rig.Mount(*hammer);
  hammer->animationSpeed = 6;
  // No pause after a strike, so every part falls to a blow that is seen and heard.
  hammer->animationFreeze = 2 / Time::kStep;
  hammer->destroyConnectedCount = 3;
  hammer->useDifferentFriendsSearchMethod = true;

  rig.node->SetLocalPosition(rig.node->localPosition() + Vec3(0.65f * hammer->xBorder, 0.6f, 0));
  hammer->reverseLimitX = true;
  hammer->additionSmooth = true;
  hammer->rotateOffsetCurve = {{-1, 1}, {1, 0}};
  hammer->maxAngleOffset = kYawAtLeft - kYawAtRight;
  Node* wrist = AddMallet(rig.grip, modelKey);
  rig.grip->SetLocalEuler({0, kYawAtRight, 0});
  hammer->hammerAnimator = wrist->Add<Animator>();
  hammer->hammerAnimator->states = {
      {.name = "swing", .clip = Swing(wrist), .timeParameter = "hitTime"}};

  Node* phase = rig.rail.hammerContainer->parent();
  hammer->hitFx = AddEffect(phase, hitFx);
  hammer->aimFx = AddRunningEffect(phase, effects::Aim());
  hammer->aimFx->node()->SetActive(false);
}

}  // namespace

Hammer* AddHammer(const ToolRig& rig, const Template& hitFx, const std::string& modelKey) {
  auto* hammer = rig.node->Add<Hammer>();
  SetUp(hammer, rig, hitFx, modelKey);
  hammer->clampZPosition = true;
  hammer->ignoreRaycastZDifference = true;
  return hammer;
}

VoxelHammer* AddVoxelHammer(const ToolRig& rig, const Template& hitFx) {
  auto* hammer = rig.node->Add<VoxelHammer>();
  SetUp(hammer, rig, hitFx, kMallet);
  hammer->animationTimeLimit = 0.9f;
  hammer->destroyConnectedCount = 6;
  return hammer;
}

}  // namespace eggshelf
