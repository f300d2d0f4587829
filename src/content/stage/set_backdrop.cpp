/*
 * Each update moves the shown colour a part of the way to the wanted one and derives the
 * backdrop's three colours from the result. The wanted colour is worked out anew each time, so a
 * change of set or phase needs no notice.
 */
#include "content/stage/set_backdrop.h"

#include "content/catalogue/catalogue.h"
#include "engine/render/backdrop.h"
#include "engine/scene/time.h"
#include "game/flow/command_invoker.h"
#include "game/flow/launch_level_command.h"
#include "game/save/game_stash.h"

namespace eggshelf {
namespace {

constexpr Color kLamplight = Rgb(0xFFF8E6);

}  // namespace

Color SetBackdrop::Wanted() const {
  const CommandInvoker* invoker = CommandInvoker::Find();
  const auto* driver = invoker ? invoker->GetCommand<LaunchLevelCommand>() : nullptr;
  // The phase is checked before its id is asked for. Without an invoker, a command or a current
  // phase this is false, and a stored set then decides the colour.
  const bool isChoosing = driver && driver->currentLevelPhase() && driver->PhaseId() == 0;
  const auto& set = GameStash::Get().set;
  return set && !isChoosing ? Service<Catalogue>().LookOf(set->setType).palette.backdrop : home;
}

void SetBackdrop::Update() {
  // At 60 frames a second and speed 4, a frame covers about a fifteenth of what remains.
  shown_ = Lerp(shown_, Wanted(), speed * Time::Delta());
  Backdrop* backdrop = node()->Get<Backdrop>();
  backdrop->top = shown_;
  // Multiplied by itself, a colour deepens without turning grey.
  backdrop->bottom = Lerp(shown_, shown_ * shown_, 0.35f);
  backdrop->glow = Lerp(shown_, kLamplight, 0.75f);
}

}  // namespace eggshelf
