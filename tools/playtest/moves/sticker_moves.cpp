/*
 * Decorates the toy with up to three stickers, one action a run: stick a tile, take the offer on a
 * locked one, or go on to the next screen. FreeTile picks the tile and SpotOnToy the place, both
 * afresh in each run.
 */
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/phases/sticker/sticker_phase.h"
#include "game/screens/phases/phase_screen.h"
#include "game/screens/stickers/sticker_container_widget.h"
#include "game/stickers/sticker_model.h"
#include "playtest/moves/elements.h"
#include "playtest/playbook.h"

namespace eggshelf {
namespace {

constexpr int kStickersWanted = 3;

/// Some point of some part, seen from the front.
Vec2 SpotOnToy(Robot& robot, const StickerModel& toy) {
  const MeshCollider* part = toy.colliders[robot.random.Range(0, std::ssize(toy.colliders))];
  const std::vector<Vec3>& points = part->mesh->positions;
  const Vec3 point = points[robot.random.Range(0, std::ssize(points))];
  // Drawn towards the centre, so that the point falls within the outline and not on its edge: a
  // vertex 10 from the centre gives a point 6 from it.
  return Robot::ScreenPoint(
      part->node()->TransformPoint(Lerp(part->mesh->bounds.Center(), point, 0.6f)));
}

/// One that can be gripped and is on the screen, or null.
UISticker* FreeTile(bool epicOnly) {
  for (UISticker* tile : Element<StickerContainerWidget>()->ActiveUIStickers()) {
    const bool isInView =
        Rect{{0, 0}, kScreenSize}.Contains(tile->UiStickerImage()->ScreenPosition());
    // The epic search also accepts a tile that is not open yet; the other search takes open ones
    // only.
    if (isInView && !tile->IsUsed() && (epicOnly ? tile->stickerInfo().isFlipBook : tile->IsOpen()))
      return tile;
  }
  return nullptr;
}

Sequence StickOne(Robot& robot, Ref<StickerPhase> phase) {
  co_await Seconds(0.4f);
  if (!phase || phase->IsCompleted()) co_return;
  const StickerModel& toy = *phase->stickerModel();
  UISticker* tile = robot.plan.extras ? FreeTile(true) : nullptr;
  if (!tile) tile = FreeTile(false);
  // The count comes before the offer, so no advertisement is watched once three stickers are on.
  if (!tile || std::ssize(toy.stickers) >= kStickersWanted) {
    co_await robot.TapElement(Element<StickerPhaseScreen>()->nextButton->node());
  } else if (!tile->IsOpen()) {
    co_await robot.TapElement(tile->adsMediator->takeOffer->node());
  } else {
    const Vec2 from = tile->UiStickerImage()->ScreenPosition();
    // The sticker hangs at dragOffset from the finger, so that offset, converted to screen pixels,
    // is taken off the target.
    const Vec2 to =
        SpotOnToy(robot, toy) - Vec2(tile->UiStickerImage()->dragOffset) / Canvas::kUnitsPerPixel;
    co_await robot.Press(from);
    co_await robot.Slide(to, 0.6f);
    co_await Seconds(0.15f);
    co_await robot.Release();
  }
}

}  // namespace

void AddStickerMoves(Playbook& playbook) { playbook.OnPhase<StickerPhase>(StickOne); }

}  // namespace eggshelf
