#pragma once

#include "content/catalogue/catalogue.h"
#include "engine/render/camera.h"
#include "game/camera/eye.h"
#include "game/save/game_stash.h"
#include "support/interface_test.h"

namespace eggshelf {

/// A camera and a chosen set, for playing one phase's real template on its own.
class PhaseTest : public InterfaceTest {
 protected:
  PhaseTest() {
    Node* eye = CreateNode("Eye");
    eye->Add<Camera>()->isMain = true;
    eye->Add<Eye>();
    GameStash::Get().set = Service<Catalogue>().BuildModelSetData().modelSetList.front();
  }

  /// Plays it as the level driver would, and ends it when it completes.
  template <class Phase>
  Phase* Start(const Template& source) {
    if (!UIScreens::Find()) BuildInterface();
    Phase* phase = Instantiate(source)->Get<Phase>();
    phase->Initialize({});
    phase->OnComplete.Subscribe(phase, [this, phase] {
      ++completions;
      phase->End();
    });
    phase->Play();
    return phase;
  }

  static Vec2 OnScreen(Vec3 point) { return Vec2(Camera::Main()->WorldToScreenPoint(point)); }
  static Vec2 At(const Component* thing) { return OnScreen(thing->node()->position()); }
  /// And waits for what it holds to follow.
  void MoveFinger(Vec2 point) {
    pointers().Move(point);
    RunFor(0.5f);
  }

  int completions = 0;
};

}  // namespace eggshelf
