#pragma once

#include "game/collection/model_set.h"
#include "game/screens/ui_screens.h"
#include "support/game_test.h"

namespace eggshelf {

/// The whole game for tests of what comes after a level. Every set holds the first set's toys
/// under names of its own, so that little has to be loaded.
class CollectionTest : public GameTest {
 protected:
  /// Starts the game with this many walls unlocked and one of them in view. The save can be
  /// edited further until `Load`.
  void Prepare(int unlockedWalls = 1, int wallInView = 0);
  /// Runs up to the first level's heap.
  void Load();

  static ModelSet& SetAt(int position);
  /// The first `count` toys of a set.
  static void Own(int position, int count);
  /// Saves stickers for a toy, each a fine patch on its front.
  static void Stick(const std::string& toyName, int count, int shelfId = 0);

  /// As if a level had just been played for that toy; runs until its finish screen shows.
  void FinishLevel(int position, int toy);
  /// Raises an error if it does not come.
  void AwaitScreen(TypeScreen screen);
  /// From the finish screen on, until the toy stands on its shelf.
  void Shelve();

  template <class T>
  static T& Screen() {
    return *UIScreens::Instance().GetElement<T>();
  }
};

}  // namespace eggshelf
