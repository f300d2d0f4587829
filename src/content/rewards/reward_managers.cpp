/*
 * Adds two child nodes, each with a component that is filled in by the callback given to `Add`.
 * The first gets the wheel's loot, money steps and icon; the second gets the sticker template,
 * effect, colours and timing of the duplicate choice.
 */
#include "content/rewards/reward_managers.h"

#include "content/effects/effects.h"
#include "content/stickers/sticker_templates.h"
#include "content/ui/kit.h"
#include "game/phases/duplicate/duplicate_system.h"
#include "game/wheel/fortune_wheel_content.h"

namespace eggshelf {

void AddRewardManagers(Node* parent) {
  parent->AddChild("FortuneWheelContent")->Add<FortuneWheelContent>([](FortuneWheelContent& wheel) {
    // Three spins cost more than their one dust prize brings, so toys are not free.
    wheel.lootLine = {1, 0, 1};
    wheel.moneyRandomSteps = {100, 75, 125};
    wheel.moneyIcon = ui::Skin("icon_coin");
  });
  parent->AddChild("DuplicateSystem")->Add<DuplicateSystem>([](DuplicateSystem& choice) {
    choice.stickerTemplate = BakedStickerTemplate();
    choice.recycleFx = effects::Together({effects::StarBurst(), effects::Sparkles()});
    choice.edgeColour1 = Rgb(0xfff6b0);
    choice.edgeColour2 = effects::kGold;
    choice.dissolveDuration = 0.5f;
    // One assignment serves both panels, so they cannot drift apart.
    choice.selectPanelOffset = choice.recyclePanelOffset = 1.2f * kUp;
  });
}

}  // namespace eggshelf
