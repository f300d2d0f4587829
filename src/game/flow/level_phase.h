#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/template.h"

namespace eggshelf {

/// One entry of a level.
struct LevelPhase {
  virtual ~LevelPhase() = default;

  Template phase;          ///< Its root carries one `ILevelPhase`.
  bool isInWidget = true;  ///< Counts as a step of the progress widget.
};

struct ChoiceLevelPhase : LevelPhase {};
struct FoilLevelPhase : LevelPhase {};
struct CrashLevelPhase : LevelPhase {};
struct CapsuleLevelPhase : LevelPhase {};
struct LinkLevelPhase : LevelPhase {};
struct StickerLevelPhase : LevelPhase {};
struct LocationLevelPhase : LevelPhase {};

struct LevelData {
  std::vector<std::shared_ptr<const LevelPhase>> levelPhases;

  const std::vector<std::shared_ptr<const LevelPhase>>& LevelPhases() const { return levelPhases; }
};

/// What the level driver asks of a phase: `class LinkPhase : public Component, public ILevelPhase`.
/// It is initialized, played and, once it has raised `OnComplete`, ended; it then stays in the
/// scene until the level is over. A discarded level clears its running phase without ending it.
class ILevelPhase {
 public:
  static constexpr int kFullResult = 100;

  virtual ~ILevelPhase() = default;

  Event<> OnComplete;

  /// The phase's own node.
  Node* Transform() const;
  virtual void Initialize(const LevelPhase& levelPhase) = 0;
  virtual void Play() = 0;
  virtual void End() = 0;
  /// Destroys the node with all that is under it; nothing of it is called from then on.
  virtual void Clear();
  virtual int GetResult() const { return kFullResult; }
};

class IFoilPhase : public ILevelPhase {};

class ICrashPhase : public ILevelPhase {};

class ICapsulePhase : public ILevelPhase {
 public:
  Event<> OnEpicDiscard;
  Event<> OnCapsuleOpened;
};

}  // namespace eggshelf
