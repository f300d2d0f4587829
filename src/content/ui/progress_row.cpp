/*
 * Furnishes a progress widget with two recipes for its markers, one for a plain step and one for
 * the last step with its icon. AddProgressRow builds no marker itself: it hands the recipes over
 * as templates, and both begin with AddStep, which gives the marker its size and its lines.
 */
#include "content/ui/progress_row.h"

#include "content/effects/effects.h"
#include "engine/ui/layout.h"
#include "game/screens/widgets/level_widget_step.h"

namespace eggshelf::ui {
namespace {

// Sizes are shares of the pitch.
constexpr float kLineThickness = 0.16f;
constexpr float kRing = 0.66f;
constexpr float kDisc = 0.5f;
constexpr float kFinalIcon = 1.05f;

LevelWidgetStep* AddStep(Node* root, float pitch) {
  RectTransform::Of(root)->SetSize(Vec2(pitch));
  const auto addLine = [&](float side) {
    // Each half runs from the middle of the marker to its edge: at a pitch of 96 it is 48 wide,
    // 15.36 thick and centred 24 to the side. Markers set one pitch apart therefore join into an
    // unbroken line.
    const Place half{anchor::kCenter, {side * pitch / 4, 0}, Vec2{0.5f, kLineThickness} * pitch};
    return AddBox(root, "Line", half)->Add<Image>()->node();
  };
  LevelWidgetStep* step = root->Add<LevelWidgetStep>();
  step->leftLine = addLine(-1);
  step->rightLine = addLine(1);
  return step;
}

void BuildStep(Node* root, float pitch) {
  LevelWidgetStep* step = AddStep(root, pitch);
  step->outCircleImage = AddImage(root, "circle", Square(kRing * pitch));
  // The disc is a child of the ring and moves with it; at a pitch of 96 they measure 48 and 63.36,
  // which leaves a rim of 7.68.
  step->inCircleImage = AddImage(step->outCircleImage->node(), "bead", Square(kDisc * pitch));
  step->clearStepColor = Rgb(0xb9aee0);
  step->activeStepColor = kGold;
  step->completedStepColor = kLeaf;
}

void BuildFinalStep(Node* root, float pitch, const std::string& icon) {
  LevelWidgetStep* step = AddStep(root, pitch);
  step->isUniqueLastStep = true;
  step->uniqueImage = AddIcon(root, icon, Square(kFinalIcon * pitch, {0, 0.06f * pitch}));
  Node* tick =
      AddImage(root, "round_green", Square(0.62f * pitch, Vec2{0.3f, -0.28f} * pitch))->node();
  // A child of the green disc, so that the one node given to the step carries the whole tick.
  AddIcon(tick, "check", Square(0.36f * pitch, {0, 0.03f * pitch}));
  step->completeCrossTransform = tick;
}

}  // namespace

ProgressWidget* AddProgressRow(Node* parent, const Place& place, const std::string& finalIcon,
                               float pitch) {
  Node* node = AddBox(parent, "Progress", place);
  ProgressWidget* widget = node->Add<ProgressWidget>();
  widget->stepsContainer = AddBox(node, "Steps", {.size = place.size});
  widget->stepsContainer->Add<HorizontalLayout>();
  // The pitch is captured by value, since the recipe may run after this function has returned.
  widget->stepTemplate = {"Step", [=](Node* root) { BuildStep(root, pitch); }};
  widget->finalStepTemplate = {"Final step",
                               [=](Node* root) { BuildFinalStep(root, pitch, finalIcon); }};
  widget->isUniqueLastStep = true;
  widget->activeFx = AddInterfaceEffect(node, effects::StarBurst(), 0.6f * pitch);
  return widget;
}

}  // namespace eggshelf::ui
