#pragma once

#include "engine/scene/template.h"

namespace eggshelf {

/// Carries a `Sticker`.
Template StickerTemplate();
/// Carries a `BakedSticker`, for `RecreateStickers`.
Template BakedStickerTemplate();

}  // namespace eggshelf
