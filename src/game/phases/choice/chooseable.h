#pragma once

#include "engine/core/math.h"

namespace eggshelf {

class Node;

/// Something that can be dragged onto the choice point.
class IChooseable {
 public:
  virtual Node* Transform() const = 0;
  /// It sits on the point.
  virtual bool IsChoosed() const = 0;
  virtual bool IsInGrip() const = 0;

  virtual void Grip() = 0;
  virtual void UnGrip() = 0;
  /// These two move it one step of the way.
  virtual void UpdateGripPosition(Vec3 position) = 0;
  virtual void Choose(const Node* point) = 0;
  virtual void UnChoose(bool withPunch, float punchForce) = 0;

 protected:
  ~IChooseable() = default;
};

}  // namespace eggshelf
