// The buttons of rewarded offers. They stay hidden until `ShowOffer`.
#pragma once

#include "content/ui/kit.h"
#include "game/ads/ad_button_sticker.h"
#include "game/ads/ads_mediator.h"

namespace eggshelf::ui {

/// Leaves room below it for the no-thanks button.
inline constexpr Place kOfferPlace{anchor::kBottom, {0, 320}, {600, 190}};

enum class NoThanks { Offered, Absent };

/// A yellow button with the video sign and a text; with no text and a square place, a badge for a
/// tile. The no-thanks button takes the 160 pixels below.
AdsMediator* AddOffer(Node* parent, const Place& place, const std::string& text,
                      NoThanks noThanks = NoThanks::Offered);
/// Marks a button that an advertisement may follow.
void AddAdBadge(Button* button, AdButtonSticker::AdButtonType type);

}  // namespace eggshelf::ui
