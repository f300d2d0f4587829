/*
 * Builds the row of team spots and passes toys between them and the shelves. Each spot keeps its
 * own toy and record; this class finds the spot for a toy and turns any spot's change into one
 * event that tells whether the row is full. CreateSpots has to run first, as the other methods
 * walk the list it fills.
 */
#include "game/fights/team_container.h"

#include "game/fights/team_spot.h"
#include "game/shelves/shelf_item.h"

namespace eggshelf {

int TeamContainer::CountOfFreeSpots() const {
  return std::ranges::count(spots_, nullptr, &TeamSpot::shelfItem);
}

void TeamContainer::CreateSpots() {
  for (int id = 0; id < spotsCount; ++id) {
    TeamSpot* spot = spots_.emplace_back(Instantiate(teamSpotTemplate, node())->Get<TeamSpot>());
    spot->Initialize(id);
    // Centres the row on this node: with 5 spots and a range of 5, id 0 stands at -2.5, id 2 at 0
    // and id 4 at 2.5.
    const float offset = spawnRange * (id / (spotsCount - 1.f) - 0.5f);
    spot->node()->SetPosition(node()->position() + offset * kRight);
    spot->OnSpotStateChanged.Subscribe(this, &TeamContainer::OnTeamSpotChanged);
  }
}

void TeamContainer::ShowSpots() {
  for (TeamSpot* spot : spots_) spot->Show();
}

void TeamContainer::HideSpots() {
  for (TeamSpot* spot : spots_) spot->Hide();
}

void TeamContainer::InitializeModelsOnSpots(const std::vector<Ref<ShelfItem>>& shelfItems) {
  for (TeamSpot* spot : spots_) {
    const saved::TeamMember& member = spot->TeamMember();
    // Taking a toy marks it as in a spot at once, so two records with the same name and shelf are
    // given two different toys.
    const auto toy = std::ranges::find_if(shelfItems, [&](const ShelfItem* item) {
      return item->node()->name == member.memberName && item->ShelfId == member.shelfId &&
             item->IsOpen() && !item->IsInTeamSpot();
    });
    toy == shelfItems.end() ? spot->FreeSpot() : spot->TakeShelfItem(*toy);
  }
  // Freeing a spot whose record is already free raises no event, so an empty team would otherwise
  // go unreported.
  OnTeamSpotChanged();
}

void TeamContainer::MoveModelsToSpots(bool immediate) {
  for (TeamSpot* spot : spots_) spot->MoveModelToSpotTransform(immediate);
}

void TeamContainer::MoveModelsToShelves(bool immediate) {
  for (TeamSpot* spot : spots_) spot->MoveModelToShelfTransform(immediate);
}

void TeamContainer::TakeShelfItem(ShelfItem* toy) {
  if (toy->IsInTeamSpot()) return;
  // The toy is taken before it is moved, because taking records the shelf place that the flight's
  // scale and the way home are based on.
  const auto free = std::ranges::find(spots_, nullptr, &TeamSpot::shelfItem);
  if (free == spots_.end()) return ShakeShelfItem(toy);
  (*free)->TakeShelfItem(toy);
  (*free)->MoveModelToSpotTransform(false);
}

void TeamContainer::ShakeShelfItem(ShelfItem* toy) const {
  toy->Shake(shakeItemCurve, shakeDirection, shakeDuration);
}

}  // namespace eggshelf
