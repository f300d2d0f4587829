#pragma once

#include <memory>

#include "engine/scene/node.h"
#include "game/collection/model_set.h"
#include "game/phases/phase_links_data.h"
#include "game/save/game_stash.h"

namespace eggshelf {

/// A phase that plays the chosen set's variant as its child and relays its first completion. The
/// foil, crash and capsule phases derive from it and add their reports around the calls:
///
///   void CrashPhase::Play() {
///     VariantHost::Play();
///     QuorKit::trackChunkStarted("Chocolate", 2);
///   }
template <class Variant>
class VariantHost : public Component, public ILevelPhase {
 public:
  std::shared_ptr<PhaseLinksData<Variant>> phaseData;
  ModelSetType defaultSetType;  ///< Played when no set has been chosen.

  void Initialize(const LevelPhase& levelPhase) override { CreateVariant(levelPhase); }
  void Play() override { activePhase_->Play(); }
  void End() override { activePhase_->End(); }

  /// Waits for the variant to load instead of stalling the frame.
  Sequence InitializeAsync(std::shared_ptr<const LevelPhase> levelPhase) {
    co_await phaseData->LoadPhase(SetType());
    CreateVariant(*levelPhase);
  }

  void HidePhases() {
    for (PhaseLink& link : phaseData->phases) link.HidePhase();
  }

  Ref<Variant> activePhase() const { return activePhase_; }

 protected:
  explicit VariantHost(ModelSetType defaultType) : defaultSetType(defaultType) {}

  /// A host that listens to further events of its variant lets go of them here.
  virtual void OnCompleteActivePhase() {
    activePhase_->OnComplete.Unsubscribe(this);
    OnComplete();
  }

  ModelSetType SetType() const {
    const auto& set = GameStash::Get().set;
    return set ? set->setType : defaultSetType;
  }

 private:
  void CreateVariant(const LevelPhase& levelPhase) {
    const Node* variant = Instantiate(phaseData->LinkOf(SetType()).PhaseObject(), node());
    activePhase_ = variant->Get<Variant>();
    if (!activePhase_) throw Error("{} has no {}", variant->Path(), TypeName(typeid(Variant)));
    activePhase_->Initialize(levelPhase);
    activePhase_->OnComplete.Subscribe(this, &VariantHost::OnCompleteActivePhase);
  }

  Ref<Variant> activePhase_;
};

}  // namespace eggshelf
