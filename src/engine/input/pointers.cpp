/*
 * Turns queued pointer reports into gesture events and into two polled views, one for the game and
 * one for the overlay. Deliver runs at the Pointers stage, applies presses and releases one by
 * one, and gathers moves into a single drag per pointer at the end. `held_` has an entry for each
 * pointer that is down, from its press to its release. A press on the overlay is marked as
 * covered, which silences its events until it lifts.
 */
#include "engine/input/pointers.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/scene/world.h"

namespace eggshelf {
namespace {

void BeginFrame(PrimaryPointer& pointer) { pointer.pressed = pointer.released = false; }

void GoDown(PrimaryPointer& pointer, Vec2 position) {
  pointer = {.pressed = true, .held = true, .position = position};
}

void GoUp(PrimaryPointer& pointer) {
  pointer.held = false;
  pointer.released = true;
}

}  // namespace

Pointers::Pointers() {
  World::Current().Schedule(Stage::Pointers, [this] { Deliver(); });
}

void Pointers::Press(Vec2 position, int id) { queue_.push_back({Kind::Press, id, position}); }

void Pointers::Move(Vec2 position, int id) { queue_.push_back({Kind::Move, id, position}); }

void Pointers::Release(int id) { queue_.push_back({Kind::Release, id}); }

void Pointers::CancelAll() {
  // Includes pointers whose press is still queued, as they would otherwise go down later and stay
  // down. The set gives each pointer one cancel; for one that is not held it does nothing.
  std::set<int> ids;
  for (const Held& pointer : held_) ids.insert(pointer.id);
  for (const Report& report : queue_) ids.insert(report.id);
  for (int id : ids) queue_.push_back({Kind::Cancel, id});
}

void Pointers::Deliver() {
  BeginFrame(primary_);
  BeginFrame(overlay_);

  // A pointer goes down or up at most once a frame and the rest of its reports wait, so that those
  // who poll see every press at its own position and every release, however quick the tap.
  std::set<int> settled;
  std::vector<Report> waiting;
  // The queue is emptied first, so reports that handlers add during delivery are left for a later
  // frame.
  for (const Report& report : std::exchange(queue_, {})) {
    const bool isPress = report.kind == Kind::Press;
    // GoDown would wipe the `released` flag of this frame, so the press waits, and so do the later
    // reports of its pointer. A press and release queued together likewise take two frames.
    if (isPress && (primary_.released || overlay_.released)) settled.insert(report.id);
    if (settled.contains(report.id)) {
      waiting.push_back(report);
    } else if (report.kind == Kind::Move) {
      DeliverMove(report);
    } else {
      isPress ? DeliverPress(report) : DeliverRelease(report);
      settled.insert(report.id);
    }
  }
  for (Held& pointer : held_) DeliverDrag(pointer);
  // Delayed reports are older than those handlers have just queued, so they go in front.
  queue_.insert(queue_.begin(), waiting.begin(), waiting.end());
}

void Pointers::DeliverPress(const Report& report) {
  if (Find(report.id)) return;
  const Vec2 at = report.position;
  const bool covered = overlayCovers && overlayCovers(at);
  held_.push_back({report.id, at, at, at, false, covered});
  // Done before the covered check, since the overlay follows covered gestures too.
  if (!overlayId_) {
    overlayId_ = report.id;
    GoDown(overlay_, at);
  }
  if (covered) return;
  if (!primaryId_ && !modal) {
    primaryId_ = report.id;
    GoDown(primary_, at);
  }
  OnDown({.pointerId = report.id, .position = at, .pressPosition = at});
}

void Pointers::DeliverMove(const Report& report) {
  if (Held* pointer = Find(report.id)) pointer->position = report.position;
  if (primaryId_ == report.id) primary_.position = report.position;
  // In the frame of a release the position stays where the pointer went up.
  const bool hovers = !overlayId_ && !overlay_.released;
  if (overlayId_ == report.id || hovers) overlay_.position = report.position;
}

void Pointers::DeliverRelease(const Report& report) {
  Held* found = Find(report.id);
  if (!found) return;
  // Reports any pending movement first, so that the last drag comes before the Up.
  DeliverDrag(*found);
  // A copy, because erasing the entry invalidates `found`. The pointer is no longer held when OnUp
  // is raised.
  const Held pointer = *found;
  std::erase_if(held_, [&](const Held& other) { return other.id == pointer.id; });
  if (overlayId_ == pointer.id) {
    overlayId_.reset();
    GoUp(overlay_);
  }
  if (primaryId_ == pointer.id) {
    primaryId_.reset();
    GoUp(primary_);
  }
  if (pointer.covered) return;

  const PointerEvent event{.pointerId = pointer.id,
                           .position = pointer.position,
                           .delta = pointer.position - pointer.reportedPosition,
                           .pressPosition = pointer.pressPosition,
                           .dragging = pointer.dragging,
                           .cancelled = report.kind == Kind::Cancel};
  // After a drag `delta` is zero here, as DeliverDrag has just caught up. A tap pressed at (100,
  // 100) and lifted at (104, 103) moved only 5 pixels, never dragged, and reports (4, 3).
  OnUp(event);
  if (pointer.dragging) OnEndDrag(event);
}

void Pointers::DeliverDrag(Held& pointer) {
  if (pointer.covered || pointer.position == pointer.reportedPosition) return;
  const bool begins = !pointer.dragging;
  // The skipped movement is not lost: `reportedPosition` stays at the press. Moving 6 and then 12
  // pixels away gives nothing at first, then a drag with a delta of 12.
  if (begins && glm::distance(pointer.position, pointer.pressPosition) < kDragThreshold) return;

  const PointerEvent event{.pointerId = pointer.id,
                           .position = pointer.position,
                           .delta = pointer.position - pointer.reportedPosition,
                           .pressPosition = pointer.pressPosition,
                           .dragging = true};
  pointer.dragging = true;
  pointer.reportedPosition = pointer.position;
  if (begins) OnBeginDrag(event);
  OnDrag(event);
}

Pointers::Held* Pointers::Find(int id) {
  const auto found = std::ranges::find(held_, id, &Held::id);
  return found == held_.end() ? nullptr : &*found;
}

}  // namespace eggshelf
