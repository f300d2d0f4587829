/*
 * Sets up the walls of shelves and the rooms as two sibling trees at the same origin. Most child
 * nodes here are bare marks for places, handed as pointers to the component that moves things
 * between them. The first keeper is built straight into the scene and others can be made from the
 * stored template; both go through `BuildKeeper`, so their spots are alike.
 */
#include "content/shelves/shelves_scene.h"

#include "content/effects/effects.h"
#include "content/stage/stage.h"
#include "engine/render/camera.h"
#include "game/shelves/set_room_creator.h"
#include "game/shelves/shelf_keeper_name.h"
#include "game/shelves/shelves_container.h"

namespace eggshelf {
namespace {

constexpr int kRows = 5;
constexpr float kRowHeight = 2.8f;
constexpr float kLowestBoard = 0.95f;
constexpr float kColumnOffset = 2.62f;
// A long lens, so that no board hides the heads below it or the feet on it.
constexpr View kWallView{{0, 9.5f, -41.5f}, {0, 6.8f, 0}, 26};
// The panes of a wall's two columns reach from -5.22 to 5.22, so walls this far apart leave a gap
// of 2.76 between them.
constexpr float kSlideDistance = 13.2f;
constexpr float kBeyondTheRoom = 20.5f;
// With this the seam of the rooms crosses the screen together with the gap between the walls.
constexpr float kSweepSeconds = 1.25f;

// The shelves are read like a page.
void BuildKeeper(Node* root) {
  ShelvesKeeper* keeper = root->Add<ShelvesKeeper>();
  // The index of a spot depends on this order: top row first, and left before right. Spots 0 and 1
  // are at height 12.15, spots 8 and 9 at 0.95.
  for (int row = kRows - 1; row >= 0; --row) {
    for (const float x : {-kColumnOffset, kColumnOffset}) {
      keeper->shelfSpots.push_back(root->AddChild("Spot", {x, kLowestBoard + row * kRowHeight, 0}));
    }
  }
}

void BuildContainer(Node* root) {
  ShelvesContainer* shelves = root->Add<ShelvesContainer>();
  shelves->viewCamera = AddView(root, kWallView);
  shelves->placeItemFxTemplate = effects::Together(
      {effects::Scaled(effects::Puff(), 0.55f), effects::StarBurst(), effects::Sparkles()});
  shelves->placeItemFx = AddEffect(root, shelves->placeItemFxTemplate);
  // Between the wall and the view camera, 12.5 units from the camera along z.
  shelves->locationViewSpot = root->AddChild("Waiting toy", {0, 7.4f, -29});
  shelves->leftSpot = root->AddChild("Left", -kSlideDistance * kRight);
  shelves->middleSpot = root->AddChild("Middle");
  shelves->rightSpot = root->AddChild("Right", kSlideDistance * kRight);
  shelves->shelfKeepersContainer = root->AddChild("Keepers");
  // Stores the builder without running it; a keeper appears when the template is instantiated.
  shelves->shelfKeeperTemplate = {"ShelvesKeeper", BuildKeeper};

  Node* first = shelves->shelfKeepersContainer->AddChild(ShelfKeeperName(0));
  BuildKeeper(first);
  // The component exists only once `BuildKeeper` has run. The flag is set here and not in the
  // builder, so keepers from the template do not get it.
  first->Get<ShelvesKeeper>()->addToSaved = true;
}

void BuildRoomCreator(Node* root) {
  SetRoomCreator* rooms = root->Add<SetRoomCreator>();
  rooms->hidePoint = root->AddChild("Seam");
  rooms->leftPoint = root->AddChild("Left", -kBeyondTheRoom * kRight);
  rooms->rightPoint = root->AddChild("Right", kBeyondTheRoom * kRight);
  rooms->translateDuration = kSweepSeconds;
}

}  // namespace

void AddShelves(Node* parent) {
  BuildContainer(parent->AddChild("Shelves", stage::kRoomOrigin));
  BuildRoomCreator(parent->AddChild("Rooms", stage::kRoomOrigin));
}

}  // namespace eggshelf
