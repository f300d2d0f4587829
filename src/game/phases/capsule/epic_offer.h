// An epic toy is kept only by watching an advertisement.
#pragma once

#include <memory>

#include "game/ads/ads_mediator.h"

namespace eggshelf {

class ModelSet;
struct ModelInfo;

/// What the offer needs of the element of `EPIC_SCREEN` that presents the toy.
class IEpicToyScreen {
 public:
  virtual ~IEpicToyScreen() = default;

  Ref<AdsMediator> adsMediator;

  virtual void SetupShelf(std::shared_ptr<ModelSet> targetSet) = 0;
  virtual void Hide(bool immediately) = 0;
};

/// By its own mark, or because the remote configuration makes this level's toy epic.
bool IsEpicNow(const ModelInfo& toy);

/// Presents the chosen set's toy and makes the offer. `onResult` hears how that ends.
Sequence ShowEpicOffer(Ref<IEpicToyScreen> screen, AdsMediator::ResultHandler onResult);

/// Tells the analytics that the player gained or lost the toy.
void ReportEpicToy(const ModelInfo& toy, bool isGained);

}  // namespace eggshelf
