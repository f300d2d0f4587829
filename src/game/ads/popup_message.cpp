/*
 * Fades a message in and out; ShowMessage pairs a Show with a delayed Hide.
 */
#include "game/ads/popup_message.h"

namespace eggshelf {

void PopupMessage::Show(bool immediately) {
  // Cancels a pending HidingSoon. Otherwise a message shown again after 1.5 seconds would vanish
  // 0.5 seconds later.
  StopSequences();
  node()->SetAsLastSibling();
  group->alpha = 0;
  fade_.Show(group, immediately, {}, 0.2f);
}

void PopupMessage::Hide(bool immediately) {
  StopSequences();
  fade_.Hide(group, immediately);
}

void PopupMessage::ShowMessage() {
  Show(false);
  StartSequence(HidingSoon());
}

Sequence PopupMessage::HidingSoon() {
  co_await RealSeconds(2);
  Hide(false);
}

}  // namespace eggshelf
