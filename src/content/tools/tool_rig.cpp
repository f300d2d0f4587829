#include "content/tools/tool_rig.h"

#include "content/egg/breakable_egg.h"
#include "content/stage/stage.h"
#include "game/tools/finger_tool.h"

namespace eggshelf {
namespace {

// In world units, from the egg's middle.
constexpr float kDistance = 1.15f;
constexpr Vec2 kHalfBox{0.84f, 1.12f};
constexpr float kEggRadius = 0.76f;
constexpr float kAimBehind = 5;
constexpr Vec3 kOffstage{2.6f, -1.2f, 0};

// In the box's units. A tool of fixed depth stands here, and keeps its moving part drawn back.
constexpr float kDepth = 0.5f;

Vec3 LineOfSight() { return stage::kEggView.target - stage::kEggView.position; }

/// The length of one unit of the box: a hundred pixels, about where the tool meets the egg.
float Unit() {
  const float distance = glm::length(LineOfSight()) - kEggRadius;
  const float viewHeight = 2 * distance * std::tan(stage::kEggView.fieldOfView / 2 * kDegToRad);
  return viewHeight / kScreenSize.y * FingerTool::kPixelsPerUnit;
}

}  // namespace

ToolRig::ToolRig(Node* parent) {
  const Vec3 ahead = Normalized(LineOfSight());
  const Vec3 shown = stage::kEggCenter - ahead * (kDistance + kDepth * Unit());
  rail.hammerShowPoint = parent->AddChild("ToolShowPoint", shown);
  rail.hammerHidePoint = parent->AddChild("ToolHidePoint", shown + kOffstage);

  Node* container = rail.hammerContainer = parent->AddChild("ToolContainer", shown + kOffstage);
  container->SetLocalRotation(LookRotation(ahead));
  container->SetLocalScale(Unit());
  target_ = container->AddChild("Target", kForward * (kDistance + kAimBehind) / Unit());
  node = container->AddChild("Tool", {0, 0, kDepth});
  // The moving part's home is level with the egg's middle; the curves draw it back to the surface.
  slide_ = node->AddChild("Reach", kForward * kDistance / Unit())->AddChild("Slide");
  slide_->SetLocalPosition(kBack * kEggRadius / Unit());
  grip = slide_->AddChild("Body");
  grip->SetLocalScale(1 / Unit());
}

void ToolRig::Mount(FingerTool& tool, float clearance) const {
  constexpr float kAtOnce = 1000;
  tool.targetLook = target_;
  tool.moveablePart = slide_;
  tool.body = grip;
  tool.hitMask = kEggPartMask;
  tool.followSmooth = kAtOnce;
  tool.xBorder = kHalfBox.x / Unit();
  tool.maxYBorder = kHalfBox.y / Unit();
  tool.minYBorder = -tool.maxYBorder;
  const float front = kEggRadius + clearance;
  tool.zHammerCurve = {{0, -front}, {0.5f, 0.08f - front}, {1, 0.36f - front}};
  tool.yHammerCurve = {{0, 0}, {0.5f, 0.07f}, {1, 0.32f}};
  tool.zHammerScale = tool.yHammerScale = 1 / Unit();
}

}  // namespace eggshelf
