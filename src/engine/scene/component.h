#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/sequence.h"

namespace eggshelf {

class Node;

/// A piece of behaviour on a node. Derive, and override the hooks that you need.
class Component : public Object {
 public:
  ~Component() override;

  Node* node() const { return node_; }

  /// A disabled component gets no per-frame or per-step hooks; its sequences run on.
  void SetEnabled(bool enabled);
  bool enabled() const { return enabled_; }
  /// Enabled, and on a node that is active all the way up.
  bool IsActiveAndEnabled() const { return running_; }

  /// Runs the sequence at once, up to its first wait. It stops when the node is deactivated or
  /// destroyed; on an inactive node it does not start.
  SequenceHandle StartSequence(Sequence sequence);
  void StopSequences();

  bool IsDoomed() const override;
  std::string Path() const override;

 private:
  friend class Node;
  friend class Scene;
  friend class SequenceRunner;

  enum Hook : uint8_t { kStep, kStart, kUpdate, kLateUpdate, kHookCount };

  /// Once, when its node is first active and the whole template is wired.
  virtual void Created() {}
  virtual void Enabled() {}
  virtual void Disabled() {}
  /// Once, if it was created, while the nodes around it still exist.
  virtual void Destroyed() {}
  /// Once, before its first `Update`.
  virtual void Started() {}
  // These defaults take the component off their list, so an idle component costs nothing.
  virtual void PhysicsStep() { unwanted_[kStep] = true; }
  virtual void Update() { unwanted_[kUpdate] = true; }
  virtual void LateUpdate() { unwanted_[kLateUpdate] = true; }

  /// Calls the hooks that bring it in line with its node's activity and its own switch.
  void Refresh();

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool doomed_ = false;
  bool unwanted_[kHookCount] = {};
  bool listed_[kHookCount] = {};
  std::vector<SequenceHandle> sequences_;
};

}  // namespace eggshelf
