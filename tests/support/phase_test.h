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

  int completions = 0;
};

}  // namespace eggshelf
