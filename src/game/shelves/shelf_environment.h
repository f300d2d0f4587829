#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "engine/tween/tween.h"

namespace eggshelf {

/// One piece of a shelf's decoration.
class IShelfEnvironmentItem {
 public:
  virtual void Initialize() = 0;
  virtual void Show(bool immediate) = 0;
  virtual void Hide(bool immediate) = 0;

 protected:
  ~IShelfEnvironmentItem() = default;
};

/// A piece that pops up and shrinks away.
class ShelfEnvironmentItemScale : public Component, public IShelfEnvironmentItem {
 public:
  float delayToShowUp = 0;  // seconds
  bool useSpawnFx = false;
  Template spawnFx;

  void Initialize() override {}
  void Show(bool immediate) override;
  void Hide(bool immediate) override;

 private:
  void Rest(bool isShown);
};

/// The decoration that a shelf earns with its fifth toy: all the pieces below it.
class ShelfEnvironment : public Component {
 public:
  void Show(bool immediate);
  void Hide(bool immediate);

 private:
  std::vector<IShelfEnvironmentItem*> Items() const;
};

}  // namespace eggshelf
