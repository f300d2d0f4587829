#pragma once

#include <vector>

#include "engine/assets/asset_ref.h"
#include "engine/core/error.h"
#include "engine/scene/sequence.h"
#include "game/collection/model_set_type.h"
#include "game/flow/level_phase.h"

namespace eggshelf {

/// Links a set type to the variant of a phase that its eggs play.
class PhaseLink {
 public:
  PhaseLink(ModelSetType type, AssetRef<Template> reference)
      : setType(type), foilPhaseReference(std::move(reference)) {}

  ModelSetType setType;
  AssetRef<Template> foilPhaseReference;  ///< The variant, whichever phase it is for.

  Sequence LoadPhase() const;
  /// The variant's template, loaded on the spot if need be.
  Template PhaseObject() const;
  /// Copies made from now on start out inactive.
  void HidePhase() { isHidden_ = true; }

 private:
  bool isHidden_ = false;
};

/// A link whose template carries a `Variant`.
template <class Variant>
struct PhaseTyped : PhaseLink {
  using PhaseLink::PhaseLink;

  PhaseTyped Duplicate() const { return {setType, foilPhaseReference}; }
};

/// The variants of one phase: a link for every set type that can be played.
template <class Variant>
struct PhaseLinksData {
  std::vector<PhaseTyped<Variant>> phases;

  /// The first link of that type; raises an error when there is none.
  const PhaseTyped<Variant>& LinkOf(ModelSetType type) const {
    for (const PhaseTyped<Variant>& link : phases) {
      if (link.setType == type) return link;
    }
    throw Error("the set type {} has no {}", ToString(type), TypeName(typeid(Variant)));
  }
  Sequence LoadPhase(ModelSetType type) const { return LinkOf(type).LoadPhase(); }
};

using FoilPhaseLinksData = PhaseLinksData<IFoilPhase>;
using CrashPhaseLinksData = PhaseLinksData<ICrashPhase>;
using CapsulePhaseLinksData = PhaseLinksData<ICapsulePhase>;

}  // namespace eggshelf
