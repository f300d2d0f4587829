/*
 * Keeps a bar's fill and colour, and a preview of coming damage, in step with the maximum that
 * InitializeInfo sets. Real changes run through ShowHP, while the preview tweens an image of its
 * own and leaves currentHp_ alone. Each frame the bar is also turned to the main camera if
 * cameraView is on.
 */
#include "game/fights/fighter_display_info.h"

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/interface_tweens.h"
#include "engine/ui/text.h"

namespace eggshelf {
namespace {

constexpr float kFillSeconds = 0.2f;

}  // namespace

void FighterDisplayInfo::InitializeInfo(SpritePtr starSprite, float maxHp) {
  starImage->sprite = std::move(starSprite);
  maxHp_ = maxHp;
  // The label names the fighter's strength; the bar shows what is left of it.
  hpLabel->text = fmt::format("{}/{}", maxHp, maxHp);
  ShowHP(maxHp);
  UncheckFutureHP(true);
}

void FighterDisplayInfo::UpdateHP(float targetHp) {
  // Starts from the value on show at this moment, which ShowHP records at each step of the tween.
  tween::Float(this, currentHp_, targetHp, kFillSeconds, [this](float hp) { ShowHP(hp); });
}

void FighterDisplayInfo::ShowHP(float hp) {
  currentHp_ = hp;
  hpImage->fillAmount = ShareOf(hp);
  hpImage->color = hpColor.Evaluate(hpImage->fillAmount);
}

void FighterDisplayInfo::CheckForFutureHP(float futureHP) {
  // With a maximum of 100 and 30 left after the hit, the preview fills to 0.7.
  tween::Fill(damageImage, 1 - ShareOf(futureHP), kFillSeconds);
}

void FighterDisplayInfo::UncheckFutureHP(bool immediate) {
  // A preview still growing would otherwise go on writing the fill after the reset.
  tween::KillAll(damageImage);
  if (immediate) {
    damageImage->fillAmount = 0;
  } else {
    tween::Fill(damageImage, 0, kFillSeconds);
  }
}

void FighterDisplayInfo::Update() {
  const Camera* camera = cameraView ? Camera::Main() : nullptr;
  if (!camera) return;
  const Node* eye = camera->node();
  node()->SetRotation(LookRotation(node()->position() - eye->position(), eye->up()));
}

}  // namespace eggshelf
