#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/input/pointer_event.h"

namespace eggshelf {

/// The first finger down (or the mouse), for code that polls.
struct PrimaryPointer {
  bool pressed = false;  ///< Went down this frame.
  bool held = false;     ///< Is down; true in the frame of the press, false in that of the release.
  bool released = false;  ///< Went up this frame; never in the frame of its press.
  Vec2 position{0.f};
};

/// Fingers and the mouse. The window, tests and the robot queue what happens; the queue is
/// delivered at the start of the next frame. Positions are pixels of the game's portrait screen.
class Pointers {
 public:
  static constexpr int kMouse = 0;
  static constexpr float kDragThreshold = 10.f;  // pixels

  Pointers();

  void Press(Vec2 position, int id = kMouse);
  void Move(Vec2 position, int id = kMouse);
  /// Lifts the pointer where it last was.
  void Release(int id = kMouse);
  /// Lifts every pointer, as `cancelled`: the window lost the focus.
  void CancelAll();

  const PrimaryPointer& primary() const { return primary_; }
  int heldCount() const { return static_cast<int>(held_.size()); }
  /// Nothing is waiting to be delivered.
  bool idle() const { return queue_.empty(); }

  /// A gesture is Down, then BeginDrag, at most one Drag a frame, Up, and EndDrag if it dragged.
  Event<const PointerEvent&> OnDown, OnBeginDrag, OnDrag, OnUp, OnEndDrag;

  /// While set, new presses raise their events but are hidden from those who poll `primary()`.
  bool modal = false;

  /// A gesture that begins where this answers true belongs to the developer overlay alone.
  std::function<bool(Vec2)> overlayCovers;
  /// The pointer as the overlay sees it: every gesture, covered or not, and the hovering mouse.
  const PrimaryPointer& overlayPointer() const { return overlay_; }

 private:
  enum class Kind { Press, Move, Release, Cancel };
  struct Report {
    Kind kind = Kind::Move;
    int id = kMouse;
    Vec2 position{0.f};
  };
  struct Held {
    int id = kMouse;
    Vec2 pressPosition{0.f};
    Vec2 position{0.f};
    Vec2 reportedPosition{0.f};
    bool dragging = false;
    bool covered = false;
  };

  void Deliver();
  void DeliverPress(const Report& report);
  void DeliverMove(const Report& report);
  void DeliverRelease(const Report& report);
  void DeliverDrag(Held& pointer);
  Held* Find(int id);

  std::vector<Report> queue_;
  std::vector<Held> held_;
  PrimaryPointer primary_;
  PrimaryPointer overlay_;
  std::optional<int> primaryId_;
  std::optional<int> overlayId_;
};

}  // namespace eggshelf
