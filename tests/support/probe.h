/*
 * Records the life of a node by turning each hook of a component into a line of text and an event,
 * so that a test can compare the order of hooks.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace eggshelf {

/// A component that tells of its hooks.
class Probe : public Component {
 public:
  Event<std::string> OnHook;

  /// Adds a probe that writes "node:hook" into `story`.
  static Probe* Tell(Node* node, std::vector<std::string>& story) {
    // The probe keeps just the address, so `story` must outlive it: it is written to even on
    // destruction.
    return node->Add<Probe>([&](Probe& probe) { probe.story_ = &story; });
  }

 private:
  void Note(const std::string& hook) {
    // Without a story the event is still raised.
    if (story_) story_->push_back(node()->name + ":" + hook);
    OnHook(hook);
  }
  void Created() override { Note("created"); }
  void Enabled() override { Note("enabled"); }
  void Started() override { Note("started"); }
  void PhysicsStep() override { Note("step"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void Disabled() override { Note("disabled"); }
  void Destroyed() override { Note("destroyed"); }

  std::vector<std::string>* story_ = nullptr;
};

}  // namespace eggshelf
