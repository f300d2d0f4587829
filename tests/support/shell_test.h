#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/egg/egg_part.h"
#include "game/flow/level_phase.h"
#include "support/world_test.h"

namespace eggshelf {

/// A phase with a stand, on which the "egg" is a row of unit cubes along x, centred on the origin.
class ShellTest : public WorldTest {
 protected:
  struct IdlePhase : Component, ILevelPhase {
    void Initialize(const LevelPhase&) override {}
    void Play() override {}
    void End() override {}
  };

  /// Each part is held by those beside it, but none falls by itself until the test says so.
  template <class Shell>
  Shell* MakeRow(int count) {
    parts.clear();
    const auto build = [&](Node* root) {
      root->Add<Shell>()->destroyableCount = 0;
      for (int i = 0; i < count; ++i) {
        Node* node = root->AddChild("part" + std::to_string(i), kRight * (i - (count - 1) / 2.f));
        node->Add<BoxCollider>();
        node->Add<RigidBody>()->isKinematic = true;
        parts.push_back(node->Add<EggPart>());
        if (i == 0) continue;
        parts[i]->connectedEggs.push_back(parts[i - 1]);
        parts[i - 1]->connectedEggs.push_back(parts[i]);
      }
    };
    return Instantiate({"egg", build}, stand)->template Get<Shell>();
  }

  /// The row, with '#' for a live part and '.' for a killed one.
  std::string Standing() const {
    std::string row;
    for (const Ref<EggPart>& part : parts) row += part->IsKilled() ? '.' : '#';
    return row;
  }

  Node* phase = CreateNode("phase")->Add<IdlePhase>()->node();
  Node* stand = phase->AddChild("stand");
  EggPart::Parts parts;
};

}  // namespace eggshelf
